// The boot road as a returning player sees it: from the splash scene to the first frame where the
// home screen's first level card takes a press, with the simulated services at their default
// latencies, with a start-up open ad due (third session on), and with every service answering at
// once. "splash_s" is the simulated time the splash was up; it must stay within the framework's
// limits (its 7 s open-ad wait, the 5 s consent and remote-configuration fail-safes).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "bench/temporary_folder.hpp"
#include "engine/core/engine.hpp"
#include "engine/device/device_profile.hpp"
#include "engine/resources/resources.hpp"
#include "engine/store/settings_store.hpp"
#include "game/core/game_manager.hpp"
#include "game/modes/level_card_info.hpp"
#include "game/modes/level_selection_script.hpp"
#include "game/scenes/scene_registry.hpp"
#include "sdk/core/probes_install.hpp"

namespace {

namespace fs = std::filesystem;
constexpr double frame = 1.0 / 60;

fs::path content_dir() { return fs::path(__FILE__).parent_path().parent_path() / "content"; }

void write_returning_player(const fs::path& file, int sessions_so_far) {
  engine::store::SettingsStore store(file);
  store.set_int("TutorialPlayed", 1);
  store.set_int("CompassTutorialPlayed", 1);
  store.set_int("SDKsessionNumber", sessions_so_far);
  store.save();
}

nlohmann::json services_answering_at_once() {
  nlohmann::json remote = nlohmann::json::object();
  for (const char* service : {"firebase", "bytebrew", "appsflyer", "messaging", "facebook", "consent", "update",
                              "review"})
    remote[service] = {{"latency_seconds", 0}};
  nlohmann::json ads = nlohmann::json::object();
  for (const char* network : {"admob", "max"}) ads[network] = {{"latency_seconds", 0}, {"start_seconds", 0}};
  return {{"remote_config", remote}, {"ads", ads}};
}

bool first_card_pressable() {
  const auto* list = LevelSelectionScript::instance.get();
  if (!list || list->levelCards.empty()) return false;
  const LevelCardInfo* card = list->levelCards.front().levelBtn.get();
  return card && card->cardButton && card->cardButton->is_pressable();
}

// Frames from the splash to the pressable card, or -1 after twenty simulated seconds.
int boot(const fs::path& store_file, const nlohmann::json& profile, int& splash_frames) {
  engine::Engine e;
  e.install_service(std::make_shared<engine::store::SettingsStore>(store_file));
  e.screen().set_size(1080, 1920);
  e.service<engine::Resources>().set_root(content_dir());
  e.service<engine::DeviceProfile>().load_document(profile, "bench profile");
  sdk::install_probes(e);
  GameManager::firstOpen = false;
  register_game_scenes(e);
  e.scenes().load("SplashScene");
  splash_frames = -1;
  for (int frames = 1; frames <= 1200; ++frames) {
    e.step(frame);
    const engine::Scene* active = e.scenes().active();
    if (splash_frames < 0 && active && active->name() != "SplashScene") splash_frames = frames;
    if (first_card_pressable()) return frames;
  }
  return -1;
}

void run_boot(benchmark::State& state, int sessions_so_far, const nlohmann::json& profile) {
  bench_support::TemporaryFolder folder;
  const fs::path file = folder.path() / "settings.db";
  int frames = 0;
  int splash = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::error_code ignored;
    fs::remove(file, ignored);
    write_returning_player(file, sessions_so_far);
    state.ResumeTiming();
    frames = boot(file, profile, splash);
  }
  if (frames < 0) state.SkipWithError("the first level card never took a press");
  state.counters["menu_s"] = frames * frame;
  state.counters["splash_s"] = splash * frame;
}

void BM_BootToMenu_DefaultLatencies(benchmark::State& state) { run_boot(state, 1, nlohmann::json::object()); }
void BM_BootToMenu_DefaultLatenciesWithOpenAd(benchmark::State& state) {
  run_boot(state, 4, nlohmann::json::object());
}
void BM_BootToMenu_ServicesAtOnce(benchmark::State& state) { run_boot(state, 1, services_answering_at_once()); }
void BM_BootToMenu_ServicesAtOnceWithOpenAd(benchmark::State& state) {
  run_boot(state, 4, services_answering_at_once());
}
BENCHMARK(BM_BootToMenu_DefaultLatencies)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BootToMenu_DefaultLatenciesWithOpenAd)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BootToMenu_ServicesAtOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BootToMenu_ServicesAtOnceWithOpenAd)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
