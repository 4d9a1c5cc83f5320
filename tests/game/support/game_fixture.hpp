#pragma once
// The game tests' fixture: the shared game run on an in-memory store with the test levels.

#include <gtest/gtest.h>

// The game's controllers that every game test reaches through the run.
#include "engine/core/probes.hpp"
#include "engine/resources/resources.hpp"
#include "game/ads/orvanta.hpp"
#include "game/core/game_manager.hpp"
#include "game/modes/resource_loader.hpp"
#include "game/modes/simple_levels_level_manager.hpp"
#include "game/play/area_holder.hpp"
#include "game/play/level_manager_trove.hpp"
#include "game/play/ui_manager_trove.hpp"
#include "game/scenes/scene_registry.hpp"
#include "game/services/firebase_manager.hpp"
#include "testing/game_run.hpp"

namespace game_test {

using game_support::fixture_content;
using game_support::source_dir;

class GameTest : public ::testing::Test, protected game_support::GameRun {
 protected:
  static constexpr const char* default_order = game_support::default_level_order;

  GameTest() : GameRun(fixture_content()) {}

  // The fixture level sits at position 1 of the order.
  void play_cutie_pie() { start_regular_level(1); }
  // The ad framework as the boot leaves it: made, through its first frame, then given the boot's
  // one initialisation call; its start-up then starts the networks on later frames.
  void start_ad_framework() {
    Orvanta::Instance();
    engine.step(frame);
    Orvanta::Instance().initOrvanta(Orvanta::AdmobAdPosition::Bottom, Orvanta::MaxBannerPosition::BottomCenter, false);
  }
};

}  // namespace game_test
