// The home screen's tabs: a still frame of the home screen with every panel built, and a tab
// switch from the press to the end of the first frame that shows the new panel, cycling through
// the store, the events panel, the challenge screen and the level list.

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>

#include "engine/core/engine.hpp"
#include "engine/resources/resources.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/button.hpp"
#include "game/core/game_manager.hpp"
#include "game/scenes/scene_registry.hpp"

namespace {

namespace fs = std::filesystem;
constexpr double frame = 1.0 / 60;

fs::path content_dir() { return fs::path(__FILE__).parent_path().parent_path() / "content"; }

// A returning player's home screen, settled.
void open_home(engine::Engine& e) {
  auto& store = e.service<engine::store::SettingsStore>();
  store.set_int("TutorialPlayed", 1);
  store.set_int("Level0Completed", 1);
  e.screen().set_size(1080, 1920);
  e.service<engine::Resources>().set_root(content_dir());
  GameManager::firstOpen = false;
  register_game_scenes(e);
  e.scenes().load("GamePlay");
  for (int i = 0; i < 120; ++i) e.step(frame);
}

engine::ui::Button* tab(engine::Engine& e, const char* name) {
  engine::GameObject* object = e.find_path(std::string("GamePlay/Canvas/lowerBar_Buttons/") + name);
  return object ? object->get_component<engine::ui::Button>() : nullptr;
}

// Every panel opened once first, so each has been laid out; the list shows.
void BM_HomeFrameEveryPanelBuilt(benchmark::State& state) {
  engine::Engine e;
  open_home(e);
  for (const char* name : {"shopButton", "eventsButton", "challengeModeButton", "homeButton"}) {
    tab(e, name)->press();
    for (int i = 0; i < 90; ++i) e.step(frame);
  }
  for (auto _ : state) e.step(frame);
}
BENCHMARK(BM_HomeFrameEveryPanelBuilt);

void BM_TabSwitchToItsFirstFrame(benchmark::State& state) {
  engine::Engine e;
  open_home(e);
  const std::array<engine::ui::Button*, 4> tabs{tab(e, "shopButton"), tab(e, "eventsButton"),
                                                tab(e, "challengeModeButton"), tab(e, "homeButton")};
  std::size_t next = 0;
  for (auto _ : state) {
    tabs[next]->press();
    e.step(frame);
    next = (next + 1) % tabs.size();
    // The panels' own glides (the store scrolls to its shop, the list to its card) settle
    // outside the measured switch, as they would before the player's next press.
    state.PauseTiming();
    for (int i = 0; i < 70; ++i) e.step(frame);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TabSwitchToItsFirstFrame);

}  // namespace

BENCHMARK_MAIN();
