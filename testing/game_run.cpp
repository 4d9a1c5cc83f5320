/*
 * Drives the real game scene from test code by writing saved settings, loading the scene and
 * stepping fixed frames, so that a run depends on frame counts and not on real time. The
 * constructor prepares the engine and services. Level helpers then reach the scene's objects
 * through their static instances, which means a level has to be started before they are used.
 */
#include "testing/game_run.hpp"

#include <cstdlib>
#include <sstream>

#include "engine/core/probes.hpp"
#include "engine/resources/resources.hpp"
#include "engine/world/pick.hpp"
#include "game/core/game_manager.hpp"
#include "game/modes/resource_loader.hpp"
#include "game/modes/simple_levels_level_manager.hpp"
#include "game/play/area_holder.hpp"
#include "game/play/level_manager_trove.hpp"
#include "game/play/ui_manager_trove.hpp"
#include "game/scenes/scene_registry.hpp"
#include "game/services/firebase_manager.hpp"
#include "sdk/core/probes_install.hpp"

namespace game_support {

std::filesystem::path source_dir() {
  // A variable that is set but empty counts as unset. The fallback climbs two levels from this
  // source file, out of its folder to the root.
  if (const char* dir = std::getenv("FINDABLES_SOURCE_DIR"); dir && *dir) return dir;
  return std::filesystem::path(__FILE__).parent_path().parent_path();
}

std::filesystem::path fixture_content() { return source_dir() / "tests/game/fixtures"; }

std::filesystem::path game_content() { return source_dir() / "content"; }

// Positions count from 0 and names must match exactly: "blocky" gives 2.
int level_position(const std::string& level_name) {
  std::istringstream order(default_level_order);
  std::string name;
  for (int position = 0; std::getline(order, name, ','); ++position)
    if (name == level_name) return position;
  return -1;
}

GameRun::GameRun(const std::filesystem::path& content,
                 const std::optional<std::filesystem::path>& store_file) {
  // Added first, so the log lines of the setup below are kept too.
  engine::log::add_sink(ring);
  engine.screen().set_size(1080, 1920);
  if (store_file) store().open(*store_file);
  engine.service<engine::Resources>().set_root(content);
  // A static outlives the engine, so a value left by an earlier run in the same process is reset
  // here.
  GameManager::firstOpen = false;
  register_game_scenes(engine);
  sdk::install_probes(engine);
  // Analytics reach the event log once remote configuration has its defaults.
  FirebaseManager::Instance().InitializeFirebase();
  run(2);
}

GameRun::~GameRun() { engine::log::remove_sink(ring); }

void GameRun::run(double seconds) {
  for (double t = 0; t < seconds - 1e-9; t += frame) engine.step(frame);
}

void GameRun::step_frames(int frames) {
  for (int i = 0; i < frames; ++i) engine.step(frame);
}

void GameRun::load_game_play() {
  engine.scenes().load("GamePlay");
  step_frames(2);
}

void GameRun::start_regular_level(int position, int open_areas) {
  // The settings are written before the scene loads, so that it starts from them.
  store().set_string("LevelOrderPrefs", default_level_order);
  store().set_int("TutorialPlayed", 1);
  store().set_int("Level_Unlocked_", position);
  // The stored number is one less than the count: three open areas at position 1 store 2 under
  // "Level1LatestUnlockedArea". One open area writes nothing.
  if (open_areas > 1)
    store().set_int("Level" + std::to_string(position) + "LatestUnlockedArea", open_areas - 1);
  load_game_play();
  SimpleLevels_LevelManager::Instance->SetlevelByCountSimple(position);
  run(3.5);
}

LevelManagerTrove& GameRun::level() { return *LevelManagerTrove::instance; }

AreaHolder& GameRun::holder() { return *level().AreaHolderObj; }

UIManagerTrove& GameRun::bar() { return *UIManagerTrove::instance; }

engine::GameObject* GameRun::item(std::size_t index) { return holder().HiddenObjectList.at(index).get(); }

// Goes straight to the level's pick handler, with no touch input or hit test in between.
void GameRun::tap(engine::GameObject* item) {
  engine::world::PickHit hit;
  hit.game_object = item;
  hit.point = item->transform().position();
  level().OnPickItemLM(hit);
}

bool GameRun::event_sent(const std::string& name) {
  // Searches from the start of the event log; set_mark narrows only logged().
  for (const auto& e : engine.service<engine::Probes>().events_since(0))
    if (e.name == name) return true;
  return false;
}

}  // namespace game_support
