// The timed systems' costs: reading and writing one stored countdown record, and a frame of the
// home screen with every timed system showing (four chest slots counting down, the calendar,
// the missions panel with its countdown), whose texts change once a second, not every frame.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/device/wall_clock.hpp"
#include "engine/resources/resources.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/text.hpp"
#include "game/core/game_manager.hpp"
#include "game/modes/main_menu_script.hpp"
#include "game/rewards/chest_manager.hpp"
#include "game/rewards/daily_reward_manager.hpp"
#include "game/rewards/timer_managers.hpp"
#include "game/scenes/scene_registry.hpp"

namespace {

namespace fs = std::filesystem;
constexpr double frame = 1.0 / 60;

// Goes two levels up from this source file's path as the compiler was given it, bench/ and then
// its parent, so a relative path resolves against the working directory.
fs::path content_dir() { return fs::path(__FILE__).parent_path().parent_path() / "content"; }

void BM_CountdownRecordWrite(benchmark::State& state) {
  engine::Engine e;
  int id = 0;
  // The id cycles 0, 1, 2, 3, 0, so the saves rewrite four records in turn and their number stays
  // fixed however long the run.
  for (auto _ : state) {
    chest_countdowns.save(CountdownRecord(stored_time::now() + std::chrono::minutes{10}), id);
    id = (id + 1) % 4;
  }
}
BENCHMARK(BM_CountdownRecordWrite);

void BM_CountdownRecordRead(benchmark::State& state) {
  engine::Engine e;
  // All four records are stored before timing starts, since the loop below dereferences each
  // result without checking it.
  for (int id = 0; id < 4; ++id)
    chest_countdowns.save(CountdownRecord(stored_time::now() + std::chrono::minutes{10}), id);
  int id = 0;
  for (auto _ : state) {
    auto record = chest_countdowns.get(id);
    // Formatting the remaining time is part of the measured cost, along with the lookup.
    benchmark::DoNotOptimize(record->GetRemainingTimeStringHours());
    id = (id + 1) % 4;
  }
}
BENCHMARK(BM_CountdownRecordRead);

// Every text of the interface, to count how many change in a frame.
std::size_t text_fingerprint(engine::Engine& e) {
  // Each step multiplies by 31 before adding, so the order of the texts counts as well as their
  // content. Inactive objects are skipped, so showing or hiding a text normally changes the result
  // too.
  std::size_t hash = 0;
  e.for_each_object([&](engine::GameObject& object) {
    if (auto* text = object.get_component<engine::ui::Text>(); text && object.active_in_hierarchy())
      hash = hash * 31 + std::hash<std::string>{}(text->text);
  });
  return hash;
}

void BM_HomeFrameWithTimedSystems(benchmark::State& state) {
  engine::Engine e;
  auto& store = e.service<engine::store::SettingsStore>();
  // The settings go in before the scene loads, so its objects find them from their first frame.
  store.set_int("TutorialPlayed", 1);
  store.set_int("Level_Unlocked_", 2);
  store.set_int("DailyCalendarStarted", 1);
  for (int id : chest_slot_ids) {
    store.set_int("Slot" + std::to_string(id), 1);
    store.set_int("SlotChest" + std::to_string(id), id % 3);
    store.set_int("IsStarted" + std::to_string(id), 1);
  }
  e.screen().set_size(1080, 1920);
  e.service<engine::Resources>().set_root(content_dir());
  GameManager::firstOpen = false;
  register_game_scenes(e);
  e.scenes().load("GamePlay");
  // Three simulated seconds at 60 frames each, before the missions panel is opened.
  for (int i = 0; i < 180; ++i) e.step(frame);
  if (auto* menu = mainMenuScript::instance.get()) menu->open_Daily_Task_Pannel();
  for (int i = 0; i < 10; ++i) e.step(frame);

  long frames = 0, frames_with_new_text = 0;
  // Taken after the warm-up, so texts set while the screen opened are not counted as changes.
  std::size_t last = text_fingerprint(e);
  for (auto _ : state) {
    e.step(frame);
    ++frames;
    // The fingerprint visits every object, so it is kept out of the frame's time.
    state.PauseTiming();
    const std::size_t now = text_fingerprint(e);
    if (now != last) ++frames_with_new_text;
    last = now;
    state.ResumeTiming();
  }
  // Scaled to 60 simulated frames, not to real time: 10 changed frames out of 600 give 1.0.
  state.counters["frames_with_new_text_per_second"] =
      benchmark::Counter(static_cast<double>(frames_with_new_text) * 60.0 / static_cast<double>(frames));
}
BENCHMARK(BM_HomeFrameWithTimedSystems)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
