// Saving the settings store after one change, with a store as full as a long-played game's.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/temporary_folder.hpp"
#include "engine/store/settings_store.hpp"

namespace {

namespace fs = std::filesystem;

using bench_support::TemporaryFolder;

void BM_SaveOneChangedKey(benchmark::State& state) {
  TemporaryFolder folder;
  if (folder.path().empty()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  engine::store::SettingsStore store(folder.path() / "settings.db");
  const auto keys = static_cast<int>(state.range(0));
  for (int i = 0; i < keys; ++i) store.set_int("Level" + std::to_string(i) + "Stars", i % 4);
  if (!store.save()) {
    state.SkipWithError("the filled store could not be saved");
    return;
  }
  int coins = 0;
  for (auto _ : state) {
    store.set_int("Coins", ++coins);
    benchmark::DoNotOptimize(store.save());
  }
  state.SetItemsProcessed(state.iterations());  // items/s: saves per second
}
BENCHMARK(BM_SaveOneChangedKey)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
