#pragma once
// The challenge screen's two tabs, special and hard. Each tab is a pressable button with a
// non-pressable twin that gives it its selected look; opening a tab the first time after the
// first level is done clears its new-content marker.

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/rect_transform.hpp"

class ChallengeTabs : public engine::Component {
 public:
  engine::Ref<engine::GameObject> Ch_SpecialPanel, Ch_HardPanel;
  engine::Ref<engine::GameObject> Ch_UperbtnSpecial, Ch_UperbtnSpecialDummy, Ch_UperbtnHrd, Ch_UperbtnHardDummy;
  engine::Ref<engine::ui::RectTransform> specialContent, hardContent;

  void Ch_SwitchToSpecial();
  void Ch_SwitchToHard();
  // Shows one tab's panel and selected look, nothing more (the screen's look as it is built).
  void show_tab(bool special);
};
