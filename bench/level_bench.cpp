// Level play costs: one tap from the pick to the stored find, and a frame of a level with every
// area open and every item on show.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/resources/resources.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/pick.hpp"
#include "game/modes/simple_levels_level_manager.hpp"
#include "game/play/area_holder.hpp"
#include "game/play/env_object_to_find.hpp"
#include "game/play/level_manager_trove.hpp"
#include "game/scenes/scene_registry.hpp"

namespace {

constexpr double frame = 1.0 / 60;
constexpr const char* order = "Plush_Pals,cutie_pie,blocky,islands,mice_world,beach,city_park";

std::filesystem::path content_dir() {
  return std::filesystem::path(__FILE__).parent_path().parent_path() / "content";
}

// The game scene with one regular level loaded, set up and its camera landed. The store is a real
// settings file, so a find pays for its commit.
class LevelRun {
 public:
  LevelRun(const std::string& level_name, int open_areas) {
    folder_ = std::filesystem::temp_directory_path() / ("findables_level_bench_" + level_name);
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    engine_.screen().set_size(1080, 1920);
    auto& store = engine_.service<engine::store::SettingsStore>();
    store.open(folder_ / "settings.db");
    engine_.service<engine::Resources>().set_root(content_dir());
    register_game_scenes(engine_);
    store.set_int("TutorialPlayed", 1);
    store.set_string("LevelOrderPrefs", order);
    engine_.scenes().load("GamePlay");
    step(2);
    auto& starter = *SimpleLevels_LevelManager::Instance;
    int index = 0;
    for (std::size_t i = 0; i < starter.withCloudsLevels.size(); ++i)
      if (starter.withCloudsLevels[i].levelName == level_name) index = static_cast<int>(i);
    // The stored order is the path list's order, so the level number is the base index.
    store.set_int("Level" + std::to_string(index) + "LatestUnlockedArea", open_areas - 1);
    starter.SetlevelByCountSimple(index);
    step(static_cast<int>(4 / frame));
  }
  ~LevelRun() { std::filesystem::remove_all(folder_); }

  void step(int frames) {
    for (int i = 0; i < frames; ++i) engine_.step(frame);
  }
  engine::Engine& engine() { return engine_; }
  LevelManagerTrove& level() { return *LevelManagerTrove::instance; }
  AreaHolder& holder() { return *level().AreaHolderObj; }

 private:
  std::filesystem::path folder_;
  engine::Engine engine_;
};

void BM_TapFromPickToStoredFind(benchmark::State& state) {
  LevelRun run("city_park", 4);
  auto& level = run.level();
  auto& physics = run.engine().service<engine::physics::Physics2D>();
  auto* camera = engine::world::Camera::main();
  std::vector<engine::GameObject*> items;
  for (const auto& ref : run.holder().HiddenObjectList)
    if (ref) items.push_back(ref.get());
  std::size_t next = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (next == items.size()) {
      // Every item was found once: put them back for another round.
      for (auto* item : items) {
        item->set_active(true);
        item->set_tag("HidddenObject");
        item->get_component<Env_ObjectToFind>()->IsTaken = false;
      }
      level.totalHiddenObjectsFound = 0;
      next = 0;
    }
    level.maxHiddenObjectToFound = 1 << 30;  // no area completes: measure the find alone
    engine::GameObject* item = items[next++];
    camera->transform().set_position({item->transform().position().x, item->transform().position().y, -10});
    run.step(1);  // colliders follow their objects at the end of a frame
    const engine::Vec2 screen = camera->world_to_screen(item->transform().position());
    state.ResumeTiming();
    auto hit = engine::world::pick(*camera, physics, screen);
    if (hit) level.OnPickItemLM(*hit);
    benchmark::DoNotOptimize(hit);
  }
  state.SetLabel("city_park, " + std::to_string(items.size()) + " items");
}
BENCHMARK(BM_TapFromPickToStoredFind)->Unit(benchmark::kMicrosecond);

void BM_FrameOfALevelWithItsFullItemSet(benchmark::State& state) {
  LevelRun run("islands", 4);  // four areas and frame-animated items
  for (auto _ : state) run.engine().step(frame);
  state.SetLabel("islands, " + std::to_string(run.holder().HiddenObjectList.size()) + " items, " +
                 std::to_string(run.engine().object_count()) + " objects");
}
BENCHMARK(BM_FrameOfALevelWithItsFullItemSet)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
