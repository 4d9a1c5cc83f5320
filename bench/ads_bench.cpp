// The ad framework's own costs: reading the shipped placement document (done at every start and
// again when a served copy arrives), the traversal that decides which networks start, and one
// interstitial show decision.

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "engine/core/engine.hpp"
#include "engine/resources/resources.hpp"
#include "game/ads/placeholder_reader.hpp"
#include "game/ads/placement_document_text.hpp"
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

}  // namespace

BENCHMARK_MAIN();
