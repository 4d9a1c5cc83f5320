// The ad framework's own costs: reading the shipped placement document (done at every start and
// again when a served copy arrives) and, with a document in force, the traversal that decides
// which networks start.

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "engine/core/engine.hpp"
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

}  // namespace

BENCHMARK_MAIN();
