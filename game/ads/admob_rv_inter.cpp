#include "game/ads/admob_rv_inter.hpp"

#include "engine/core/engine.hpp"
#include "game/ads/ad_revenue_reporter.hpp"
#include "sdk/ads/interstitial_units.hpp"
#include "sdk/core/main_thread_queue.hpp"

AdmobRVInter& AdmobRVInter::Instance() { return engine::current_engine().service<AdmobRVInter>(); }

void AdmobRVInter::loadRVInter() {
  engine_.service<sdk::InterstitialUnits>().admob_rewarded_interstitial.load();
}

bool AdmobRVInter::showAdmobRVInter(Orvanta::Placeholders, Callback rewardedAdCompleted,
                                    Callback rewardedFailedCallback) {
  completed_ = std::move(rewardedAdCompleted);
  failed_ = std::move(rewardedFailedCallback);
  rewarded_ = false;
  sdk::InterstitialAdUnit& unit = engine_.service<sdk::InterstitialUnits>().admob_rewarded_interstitial;
  Orvanta& framework = Orvanta::Instance();
  if (!unit.is_ready()) {
    framework.log(
        "Admob RV Inter Failed to Show. Either it is Null of is not Able to Show. Trying to Load Again.");
    serve_next_frame(false);
    loadRVInter();
    return false;
  }
  framework.pauseOpenAdsTemporarily();
  sdk::InterstitialShowCallbacks callbacks;
  callbacks.rewarded = [this] { rewarded_ = true; };
  callbacks.paid = [&unit](double revenue) {
    if (Orvanta::instance_or_null())
      AdRevenueReporter::reportUnitRevenue(FirebaseManager::AdFormats::RewardedInterestitial, unit.network(),
                                           unit.unit_name(), revenue);
  };
  callbacks.closed = [this] {
    if (Orvanta* o = Orvanta::instance_or_null()) o->enableOpenAdsWhichWereTemporarilyPaused();
    serve_next_frame(rewarded_);
    loadRVInter();
  };
  callbacks.failed_to_display = [this](const std::string&) {
    if (Orvanta* o = Orvanta::instance_or_null()) o->enableOpenAdsWhichWereTemporarilyPaused();
    serve_next_frame(false);
    loadRVInter();
  };
  unit.show(std::move(callbacks));
  return true;
}

void AdmobRVInter::serve_next_frame(bool rewarded) {
  engine_.service<sdk::MainThreadQueue>().post_after(0, [this, rewarded] {
    rewarded_ = false;
    const Callback& due = rewarded ? completed_ : failed_;
    if (due) due();
  });
}
