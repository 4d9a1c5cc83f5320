// The costs of ad revenue and of ads on screen: one paid impression carried all the way (its
// impression, ad-data and attribution events, and on the next frame the running total's store
// write and the frame's event-log write), and a headless frame with a banner and the native-ad
// holder up against the same frame without them.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/temporary_folder.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/device/wall_clock.hpp"
#include "engine/resources/resources.hpp"
#include "engine/store/settings_store.hpp"
#include "game/ads/ad_revenue_reporter.hpp"
#include "game/ads/admob_banners.hpp"
#include "game/ads/native_ad_slot.hpp"
#include "game/ads/placeholder_reader.hpp"
#include "sdk/analytics/event_log.hpp"
#include "testing/analytics_services.hpp"
#include "testing/game_run.hpp"

namespace {

using bench_support::TemporaryFolder;
constexpr double frame = 1.0 / 60;

void BM_PaidImpressionToTheStoredTotal(benchmark::State& state) {
  TemporaryFolder folder;
  engine::Engine engine;
  engine.service<engine::WallClock>();
  engine.install_service(std::make_shared<sdk::EventLog>(engine, folder.path() / "analytics.db"));
  engine::store::settings().open(folder.path() / "settings.db");
  game_support::start_every_analytics_service(engine);
  if (!FirebaseManager::Instance().isFirebaseOkToUse()) return state.SkipWithError("analytics did not start");
  const sdk::MaxAdInfo info{"inter-unit", "AppLovin", "INTER", 0.000001};
  for (auto _ : state) {
    AdRevenueReporter::reportMaxRevenue(FirebaseManager::AdFormats::Interestitial, Orvanta::Placeholders::LevelComplete,
                                        "Next", info);
    engine.step(frame);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PaidImpressionToTheStoredTotal)->Unit(benchmark::kMicrosecond);

// The home screen's ads as the shipped game can have them: an adaptive AdMob banner and the
// native-ad card, each refreshing on its own; 0 = neither is up.
void BM_FrameWithBannerAndNativeAd(benchmark::State& state) {
  engine::Engine engine;
  engine.service<engine::WallClock>();
  engine.service<engine::Resources>().set_root(game_support::game_content());
  Orvanta& framework = Orvanta::Instance();
  engine.step(frame);
  PlaceholderReader::Instance().getfromFile();
  if (state.range(0) == 1) {
    FirebaseManager::Instance().EnableNativeAds = true;
    build_native_ad_slot(*engine.create("Home"));
    AdmobBanners::Instance().ShowBanner(Orvanta::AdmobAdSize::Banner, Orvanta::AdmobAdPosition::Bottom, false, true);
  }
  for (int i = 0; i < 120; ++i) engine.step(frame);
  if (state.range(0) == 1 && !framework.bannerBeingShown) return state.SkipWithError("the banner did not show");
  for (auto _ : state) engine.step(frame);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameWithBannerAndNativeAd)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
