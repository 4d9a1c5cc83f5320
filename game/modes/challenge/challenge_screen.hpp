#pragma once
// The challenge screen on the home screen: the special and hard level buttons behind their two
// tabs. Whatever hosts the screen opens and closes it; it opens on the special tab.

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "game/modes/challenge/ch_button.hpp"
#include "game/modes/challenge/challenge_tabs.hpp"

class ChallengeScreen : public engine::Component {
 public:
  engine::Ref<ChallengeTabs> tabs;
  // Button i starts level i of its mode.
  std::vector<engine::Ref<Ch_Button>> specialButtons, hardButtons;

  void open();
  void close();
  void toggle();
  bool is_open() const;
};
