#pragma once
// A returning player in the three-area fixture level with the power-ups taught, the ad facade in
// front of the simulated networks, and the power-up screens at hand.

#include "engine/core/probes.hpp"
#include "engine/ui/button.hpp"
#include "game/ads/orvanta.hpp"
#include "game/powerups/in_app_panel_manager.hpp"
#include "game/powerups/rewarded_offer_panel.hpp"
#include "game/powerups/timer_compass.hpp"
#include "game/powerups/timer_manager.hpp"
#include "tests/game/support/game_fixture.hpp"

namespace game_test {

class PowerUpTest : public GameTest {
 protected:
  void play_with(int compasses, int magnifiers) {
    store().set_int("CompassTutorialPlayed", 1);
    store().set_int("COMPASS", compasses);
    store().set_int("MAGNIFIER", magnifiers);
    // The facade lives for the whole run, started as the boot starts it, and has its first rewarded video loaded by the level.
    start_ad_framework();
    play_cutie_pie();
  }
  TimerCompass& compass() { return *TimerCompass::instance; }
  inAppPanelManager& panel() { return *inAppPanelManager::instance; }
  RewardedOfferPanel& offer() { return *compass().RewOffScript; }
  static bool shown(const engine::Ref<engine::GameObject>& o) { return o && o->active_in_hierarchy(); }
  static bool pressable(const engine::Ref<engine::ui::Button>& b) { return b && b->is_pressable(); }
  bool ad_showing() { return engine.service<engine::Probes>().ad_showing(); }
  void finish_ad() { EXPECT_EQ(engine.service<engine::Probes>().ad_action("finish"), ""); }
  void close_ad() { EXPECT_EQ(engine.service<engine::Probes>().ad_action("close"), ""); }
};

}  // namespace game_test
