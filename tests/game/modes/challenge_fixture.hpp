#pragma once
// The challenge modes on the fixture catalogue: three special levels (20 s, 30 s and one whose
// file is missing) and two hard ones (the second missing), all but the missing ones the two-find
// fixture level; a returning player with the ad facade in front of the simulated networks.

#include <string>

#include "engine/core/probes.hpp"
#include "engine/ui/button.hpp"
#include "game/ads/orvanta.hpp"
#include "game/modes/challenge/ch_hard_mode_levelmanager.hpp"
#include "game/modes/challenge/ch_special_level_manager.hpp"
#include "game/powerups/timer_manager.hpp"
#include "tests/game/support/game_fixture.hpp"

namespace game_test {

class ChallengeTest : public GameTest {
 protected:
  static constexpr const char* special_panel = "*/Ch_SpecialPanel/List/Content";
  static constexpr const char* hard_panel = "*/Ch_HardPanel/List/Content";

  void open_home() {
    store().set_int("TutorialPlayed", 1);
    store().set_int("CompassTutorialPlayed", 1);
    start_ad_framework();
    load_game_play();
  }
  Ch_SpecialLevelManager& special() { return *Ch_SpecialLevelManager::Instance; }
  Ch_HardModeLevelmanager& hard() { return *Ch_HardModeLevelmanager::Instance; }
  TimerManager& timer() { return *TimerManager::instance; }

  engine::GameObject* at(const std::string& path) { return engine.find_path(path); }
  bool shown(const std::string& path) {
    auto* o = at(path);
    return o && o->active_in_hierarchy();
  }
  // Button i of a mode's panel: two to a row.
  static std::string button(const char* panel, int i) {
    return std::string(panel) + "/Row" + std::to_string(i / 2) + "/Level" + std::to_string(i);
  }
  bool unlocked(const char* panel, int i) {
    auto* o = at(button(panel, i));
    auto* b = o ? o->get_component<engine::ui::Button>() : nullptr;
    return b && b->interactable;
  }
  void press(const std::string& path) {
    auto* o = at(path);
    ASSERT_TRUE(o) << path;
    auto* b = o->get_component<engine::ui::Button>();
    ASSERT_TRUE(b && b->is_pressable()) << path << " is not pressable";
    b->on_click.invoke(o->name());
  }
  // From the challenge screen into play: the button, the loading road, the brief and its start.
  void play_special(int level) {
    open_challenge_screen();
    press(button(special_panel, level));
    run(7.1);
    press("*/Ch_SpInfoPanel/Card/StartButton");
    step_frames(1);
  }
  void play_hard(int level) {
    open_challenge_screen();
    press("*/ChallengeScreen/Ch_UperbtnHrd");
    press(button(hard_panel, level));
    run(1.1);
    press("*/Ch_SpInfoPanel/Card/StartButton");
    step_frames(1);
  }
  void open_challenge_screen() {
    if (!shown("*/ChallengeScreen")) press("GamePlay/Canvas/lowerBar_Buttons/challengeModeButton");
  }
  // Lets the countdown run out.
  void run_out_of_time() {
    timer().timerRemaining = static_cast<float>(frame / 2);
    step_frames(1);
  }
  int lines_with(const std::string& text) const {
    int n = 0;
    for (const auto& line : ring->since(mark))
      if (line.text.find(text) != std::string::npos) ++n;
    return n;
  }
  bool ad_showing() { return engine.service<engine::Probes>().ad_showing(); }
  void finish_ad() { EXPECT_EQ(engine.service<engine::Probes>().ad_action("finish"), ""); }
  void close_ad() { EXPECT_EQ(engine.service<engine::Probes>().ad_action("close"), ""); }
};

}  // namespace game_test
