// Analytics costs: one level-progression event fanned out to every service (the call and its
// store write), a burst of 100 events written in one frame, the overlay's window of the newest
// 20 events and the level report, both read from a log of 100,000 events.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "bench/temporary_folder.hpp"
#include "engine/core/engine.hpp"
#include "engine/device/wall_clock.hpp"
#include "game/ads/orvanta.hpp"
#include "game/services/byte_brew_helper.hpp"
#include "game/services/firebase_manager.hpp"
#include "sdk/analytics/event_log.hpp"
#include "sdk/analytics/event_reader.hpp"
#include "sdk/analytics/level_funnel.hpp"
#include "testing/analytics_services.hpp"

namespace {

using bench_support::TemporaryFolder;

void BM_OneEventToEveryService(benchmark::State& state) {
  TemporaryFolder folder;
  engine::Engine engine;
  engine.service<engine::WallClock>();
  auto& log = engine.install_service(std::make_shared<sdk::EventLog>(engine, folder.path() / "analytics.db"));
  Orvanta::Instance().LogAFExtraEvents = true;
  game_support::start_every_analytics_service(engine);
  if (!ByteBrewHelper::Instance() || !FirebaseManager::Instance().isFirebaseOkToUse()) {
    state.SkipWithError("the services did not start");
    return;
  }
  using F = FirebaseManager;
  // Events per frame: 1 writes each event alone, more spread one frame's write over them.
  const auto per_frame = state.range(0);
  std::int64_t queued = 0;
  for (auto _ : state) {
    // Completion reaches Firebase, ByteBrew (event and progression) and the attribution service.
    Orvanta::Instance().logLevelProgression(F::LevelStatus::LevelComplete, F::LevelType::Classic, 4);
    if (++queued % per_frame == 0) log.flush();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OneEventToEveryService)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);

void BM_BurstOf100EventsInOneFrame(benchmark::State& state) {
  TemporaryFolder folder;
  sdk::EventLog log(folder.path() / "analytics.db");
  for (auto _ : state) {
    for (long long i = 0; i < 100; ++i)
      log.record("firebase", "PowerUpUsed", {{"LevelType", "Classic"}, {"LevelNo", i}, {"value", 0.25}});
    log.flush();
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_BurstOf100EventsInOneFrame)->Unit(benchmark::kMicrosecond);

// A log as a long-played game's: 100,000 events over 500 levels.
std::unique_ptr<TemporaryFolder> filled_log() {
  auto folder = std::make_unique<TemporaryFolder>();
  sdk::EventLog log(folder->path() / sdk::EventLog::file_name);
  for (int i = 0; i < 100'000; ++i) {
    const std::string level = std::to_string(i / 200);
    switch (i % 4) {
      case 0: log.record("bytebrew", "LevelStart", {{"LevelNo", level}, {"LevelType", "Classic"}}); break;
      case 1: log.record("firebase", "LevelStart", {{"LevelType", "Classic"}, {"LevelNo", static_cast<long long>(i / 200)}}); break;
      case 2: log.record("bytebrew", "PowerUpUsed", {{"LevelNo", level}, {"LevelType", "Classic"}}); break;
      default:
        log.record("bytebrew", "LevelComplete",
                   {{"LevelNo", level}, {"LevelType", "Classic"}, {"TimeTaken", std::to_string(30 + i % 97)}});
    }
  }
  return folder;
}

void BM_ReadTheNewest20Events(benchmark::State& state) {
  const auto folder = filled_log();
  sdk::EventLog log(folder->path() / sdk::EventLog::file_name);
  for (auto _ : state) benchmark::DoNotOptimize(log.read({.newest = 20}));
}
BENCHMARK(BM_ReadTheNewest20Events)->Unit(benchmark::kMicrosecond);

void BM_ReportOver100000Events(benchmark::State& state) {
  const auto folder = filled_log();
  std::string error;
  const auto reader = sdk::EventReader::open(folder->path(), error);
  if (!reader) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) {
    sdk::FunnelBuilder funnel;
    reader->each({}, [&funnel](sdk::StoredEvent&& e) { funnel.add(e); }, error);
    benchmark::DoNotOptimize(funnel.levels());
  }
  state.SetItemsProcessed(state.iterations() * 100'000);
}
BENCHMARK(BM_ReportOver100000Events)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
