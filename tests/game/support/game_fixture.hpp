#pragma once
// A run of the game's "GamePlay" scene on an in-memory store, with the level resources of a
// content folder and every log line kept for checks.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/probes.hpp"
#include "engine/resources/resources.hpp"
#include "engine/store/settings_store.hpp"
#include "game/core/game_manager.hpp"
#include "game/modes/resource_loader.hpp"
#include "game/modes/simple_levels_level_manager.hpp"
#include "game/play/area_holder.hpp"
#include "game/play/level_manager_trove.hpp"
#include "game/play/ui_manager_trove.hpp"
#include "game/scenes/scene_registry.hpp"
#include "game/services/firebase_manager.hpp"
#include "sdk/core/probes_install.hpp"

namespace game_test {

inline std::filesystem::path source_dir() {
  if (const char* dir = std::getenv("FINDABLES_SOURCE_DIR"); dir && *dir) return dir;
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
}

// The small three-area level "cutie_pie" (areas of 3, 2 and 2 items; thresholds 2, 4, 6) and a
// "blocky" that does not parse.
inline std::filesystem::path fixture_content() { return source_dir() / "tests/game/fixtures"; }

class GameTest : public ::testing::Test {
 protected:
  static constexpr double frame = 1.0 / 60;
  static constexpr const char* default_order =
      "Plush_Pals,cutie_pie,blocky,islands,mice_world,beach,city_park";

  GameTest() {
    engine::log::add_sink(ring);
    engine.screen().set_size(1080, 1920);
    engine.service<engine::Resources>().set_root(fixture_content());
    register_game_scenes(engine);
    sdk::install_probes(engine);
    // Analytics reach the event log once remote configuration has its defaults.
    FirebaseManager::Instance().InitializeFirebase();
    run(2);
  }
  ~GameTest() override { engine::log::remove_sink(ring); }

  engine::store::SettingsStore& store() { return engine.service<engine::store::SettingsStore>(); }
  void run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += frame) engine.step(frame);
  }
  void load_game_play() {
    engine.scenes().load("GamePlay");
    engine.step(frame);
    engine.step(frame);
  }
  // Starts the fixture level at configured position 1 from the home screen and waits for the
  // setup and the camera flight that follows it.
  void play_cutie_pie() {
    store().set_string("LevelOrderPrefs", default_order);
    store().set_int("TutorialPlayed", 1);
    store().set_int("Level_Unlocked_", 1);
    load_game_play();
    SimpleLevels_LevelManager::Instance->SetlevelByCountSimple(1);
    run(3.5);
  }
  LevelManagerTrove& level() { return *LevelManagerTrove::instance; }
  AreaHolder& holder() { return *level().AreaHolderObj; }
  UIManagerTrove& bar() { return *UIManagerTrove::instance; }
  // The items of the opened areas, in list order.
  engine::GameObject* item(std::size_t index) { return holder().HiddenObjectList.at(index).get(); }
  void tap(engine::GameObject* item) {
    engine::world::PickHit hit;
    hit.game_object = item;
    hit.point = item->transform().position();
    level().OnPickItemLM(hit);
  }
  bool logged(const std::string& text) const { return ring->contains_since(mark, text); }
  // Analytics events as the services' event log holds them.
  bool event_sent(const std::string& name) {
    for (const auto& e : engine.service<engine::Probes>().events_since(0))
      if (e.name == name) return true;
    return false;
  }
  void set_mark() { mark = ring->last_seq(); }

  std::shared_ptr<engine::log::RingSink> ring = std::make_shared<engine::log::RingSink>();
  std::uint64_t mark = 0;
  engine::Engine engine;
};

}  // namespace game_test
