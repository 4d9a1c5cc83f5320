// The ad framework's own costs: reading the shipped placement document (done at every start and
// again when a served copy arrives), the traversal that decides which networks start, one
// interstitial and one rewarded show decision, and one network event through a loader with its
// analytics written to the event log.

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "engine/core/engine.hpp"
#include "engine/device/device_profile.hpp"
#include "engine/resources/resources.hpp"
#include "game/ads/placeholder_reader.hpp"
#include "game/ads/placement_document_text.hpp"
#include "bench/temporary_folder.hpp"
#include "game/ads/interestitials_manager.hpp"
#include "game/ads/rv_manager.hpp"
#include "game/services/firebase_manager.hpp"
#include "sdk/analytics/event_log.hpp"
#include "testing/analytics_services.hpp"
#include "testing/game_run.hpp"

namespace {

std::string shipped_document() {
  std::ifstream file(game_support::game_content() / "AdsConfig.json");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

void BM_ParseShippedPlacementDocument(benchmark::State& state) {
  const std::string text = shipped_document();
  if (text.empty()) return state.SkipWithError("no shipped AdsConfig");
  for (auto _ : state) benchmark::DoNotOptimize(ads_document::parse_root(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseShippedPlacementDocument);

void BM_TraverseShippedPlacementDocument(benchmark::State& state) {
  const auto root = ads_document::parse_root(shipped_document());
  if (!root) return state.SkipWithError("shipped AdsConfig does not read");
  engine::Engine engine;
  PlaceholderReader reader(engine);
  for (auto _ : state) {
    reader.TraverseRoot(&*root);
    benchmark::DoNotOptimize(reader.isMaxEnabled);
  }
}
BENCHMARK(BM_TraverseShippedPlacementDocument);

// One interstitial request that passes every check up to the cool-down, which refuses it: the
// cost a level pays at each break point. With logs on, as the shipped document has them.
void BM_InterstitialShowDecision(benchmark::State& state) {
  engine::Engine engine;
  engine.service<engine::Resources>().set_root(game_support::game_content());
  Orvanta& framework = Orvanta::Instance();
  PlaceholderReader::Instance().getfromFile();
  framework.AdsSDKInitialized = true;
  framework.SDKsessionNumber = 5;
  framework.adTimerInter = 1 << 20;
  for (auto _ : state)
    benchmark::DoNotOptimize(
        framework.ShowInterestitial(Orvanta::Placeholders::LevelComplete, "LevelComplete"));
}
BENCHMARK(BM_InterstitialShowDecision);

// A rewarded request at a placement whose network holds no ad: every facade and manager check,
// the failed callback, the failed-show record and the load requests that follow.
void BM_RewardedShowDecisionWithNoAd(benchmark::State& state) {
  engine::Engine engine;
  engine.service<engine::Resources>().set_root(game_support::game_content());
  engine.service<engine::DeviceProfile>().set_network(false);
  Orvanta& framework = Orvanta::Instance();
  PlaceholderReader::Instance().getfromFile();
  framework.AdsSDKInitialized = framework.SDKInitCallSent = true;
  int failed = 0;
  for (auto _ : state)
    framework.showRewardedVideoAds(Orvanta::Placeholders::Default, "Compass", {}, [&] { ++failed; });
  benchmark::DoNotOptimize(failed);
}
BENCHMARK(BM_RewardedShowDecisionWithNoAd)->Unit(benchmark::kMicrosecond);

// One paid impression of a MAX interstitial through its loader: the framework's state, the ad
// data to both analytics services (written to the event log on disk each frame) and attribution.
void BM_InterstitialPaidEvent(benchmark::State& state) {
  bench_support::TemporaryFolder folder;
  engine::Engine engine;
  engine.service<engine::WallClock>();
  engine.service<engine::Resources>().set_root(game_support::game_content());
  auto& log = engine.install_service(std::make_shared<sdk::EventLog>(engine, folder.path() / "analytics.db"));
  game_support::start_every_analytics_service(engine);
  if (!FirebaseManager::Instance().isFirebaseOkToUse()) return state.SkipWithError("analytics did not start");
  PlaceholderReader::Instance().getfromFile();
  InterestitialsManager& manager = InterestitialsManager::Instance();
  const std::string unit = Orvanta::Instance().ApplovoinInterestitialUnitID;
  for (auto _ : state) {
    manager.MaxOnAdRevenuePaidEvent(unit, 0.002);
    log.flush();
  }
}
BENCHMARK(BM_InterstitialPaidEvent)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
