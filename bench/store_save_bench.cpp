// Saving the settings store after one change, with a store as full as a long-played game's.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/store/settings_store.hpp"

namespace {

namespace fs = std::filesystem;

// A fresh folder of its own, removed afterwards.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "findables-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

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
