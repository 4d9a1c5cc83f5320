/*
 * Takes a rewarded video from request to reward on either network. A show picks the unit from the
 * placement's settings and stores the game's callback; the network's reward event merely raises a
 * flag, and the close decides whether to pay. MAX settles within its hidden event, AdMob in a task
 * posted to the main-thread queue. Both share one callback and one completed flag, so these
 * describe a single show at a time. A close asks for fresh ads, and a failed MAX load tries again
 * through backOff.
 */
#include "game/ads/rv_manager.hpp"

#include "engine/core/engine.hpp"
#include "game/ads/ad_data.hpp"
#include "game/ads/full_screen_state.hpp"
#include "game/ads/placeholder_reader.hpp"
#include "game/services/orvanta_apps_flyer.hpp"
#include "sdk/ads/ad_networks.hpp"
#include "sdk/core/main_thread_queue.hpp"

using ad_data::Format;
using ad_data::Status;

RVManager& RVManager::Instance() { return engine::current_engine().service<RVManager>(); }

// A unit must be registered under this name, because the pointer is dereferenced directly.
sdk::RewardedAdUnit& RVManager::admob_unit() { return *engine_.service<sdk::AdNetworks>().rewarded("admob"); }
sdk::RewardedAdUnit& RVManager::max_unit() { return *engine_.service<sdk::AdNetworks>().rewarded("max"); }

void RVManager::log(const std::string& msg) { Orvanta::Instance().log(msg); }

// The first three refusals (SDK not initialised, no placement object, RV disabled) return false
// without running either callback. A unit that is not ready does run the failed callback, before
// this returns false.
bool RVManager::showRewardedVideoAds(Callback rewardedAdCompleted, Callback rewardedFailedCallback) {
  Orvanta& framework = Orvanta::Instance();
  if (!framework.AdsSDKInitialized) {
    log("SDK is not Initialized. Make sure you have called init function.");
    return false;
  }
  // The placement is not a parameter: it is whatever Placeholder_RV holds, so the caller sets that
  // first.
  const Placeholder* placement = PlaceholderReader::Instance().getPlceHolderObj(framework.Placeholder_RV);
  if (!placement) {
    log("RV Json Object is Null. Check JSON");
    return false;
  }
  if (!placement->RV.Enabled) {
    log("RV are Disabled from Json for Placeholder: " + std::string(member_name(framework.Placeholder_RV)));
    return false;
  }
  // Code 2 selects AdMob and any other value MAX, so 0 and 3 both end at the MAX unit.
  const bool admob = placement->RV.Network == network_code::admob;
  sdk::RewardedAdUnit& unit = admob ? admob_unit() : max_unit();
  if (unit.is_ready()) {
    // Open ads are paused before the show begins, so that none can appear around the rewarded ad;
    // the close handlers of both networks lift the pause.
    framework.pauseOpenAdsTemporarily();
    // Stored before the show starts, so the callback is in place whenever the close event comes.
    // It replaces any callback left from an earlier show that paid nothing.
    rewardedVideoAdCallbackAction = std::move(rewardedAdCompleted);
    admob ? show_admob(unit) : show_max(unit);
    return true;
  }
  // The callback is optional, and calling an empty std::function would throw.
  if (rewardedFailedCallback) rewardedFailedCallback();
  admob ? ad_data::admob(Status::AdFailedToShow, Format::RewardedVideo)
        : ad_data::max(Status::AdFailedToShow, Format::RewardedVideo);
  // Asks for new ads on every network the document uses, not just the one that was empty, so a
  // later attempt may succeed.
  loadRewardedVideoAds();
  return false;
}

// The handlers capture this, so the manager has to outlive the show.
void RVManager::show_max(sdk::RewardedAdUnit& unit) {
  sdk::RewardedShowCallbacks on;
  on.displayed = [this] { OnRewardedAdDisplayedEvent(); };
  on.rewarded = [this] { OnRewardedAdReceivedRewardEvent(); };
  on.closed = [this] { OnRewardedAdHiddenEvent(); };
  on.failed_to_display = [this](const std::string& message) { OnRewardedAdFailedToDisplayEvent(message); };
  on.paid = [this](double revenue) { OnAdRevenuePaidEvent(revenue); };
  on.clicked = [this] { onAdClickedEvent(); };
  unit.show(std::move(on), std::string(member_name(Orvanta::Instance().Placeholder_RV)));
}

// Unlike MAX, most events are handled in place here, and the close goes through on_admob_closed,
// which defers the payment.
void RVManager::show_admob(sdk::RewardedAdUnit& unit) {
  sdk::RewardedShowCallbacks on;
  // One displayed event stands for both the opening and the impression, hence two log lines.
  on.displayed = [this] {
    log("HandleRewardedAdOpening event received for RV");
    log("HandleRewardedVideoAdImpressionRecorded event received");
  };
  // The reward notification handed over with the show.
  on.rewarded = [this] { rewardedVideoAdisCompleted = true; };
  on.closed = [this] { on_admob_closed(); };
  on.failed_to_display = [this](const std::string& message) {
    log("HandleRewardedAdFailedToShow event received with message: " + message);
  };
  on.paid = [this](double revenue) {
    log("Admob Ad Paid.");
    full_screen_state::paid();
    const sdk::AdMobPaidValue value = ad_data::admob_paid_value(revenue);
    ad_data::paid(Format::RewardedVideo, value);
  };
  on.clicked = [this] {
    log("HandleRewardedVideoAdClicked event received");
    ad_data::admob(Status::AdClick, Format::RewardedVideo);
  };
  unit.show(std::move(on), std::string(member_name(Orvanta::Instance().Placeholder_RV)));
}

// The closed flag has to be up before the task is posted, since serve_admob_close does nothing
// without it.
void RVManager::on_admob_closed() {
  log("HandleRewardedVideoAdClosed event received");
  full_screen_state::closed();
  loadRewardedVideoAds();
  rewardedVideoAdClosed = true;
  Orvanta::Instance().enableOpenAdsWhichWereTemporarilyPaused();
  // A delay of 0 still goes through the queue, so the game's callback does not run inside the
  // network's close event. The completed flag is read in the task, so a reward event arriving
  // before the task runs still counts.
  engine_.service<sdk::MainThreadQueue>().post_after(0, [this] { serve_admob_close(); });
}

// Lowering the flag first means one close is settled once; a second task finds it down and
// returns.
void RVManager::serve_admob_close() {
  if (!rewardedVideoAdClosed) return;
  rewardedVideoAdClosed = false;
  // An ad closed early leaves the completed flag down and pays nothing.
  if (!rewardedVideoAdCallbackAction || !rewardedVideoAdisCompleted) {
    log("Rewarded Video Ad is not completed or callback is Null.");
    return;
  }
  pay_reward();
}

// Callers check that the callback is set. Flag and member are cleared before the call because the
// callback may start another show, whose new callback would be wiped by clearing afterwards. The
// explicit reset is needed since a moved-from std::function is not guaranteed to be empty.
void RVManager::pay_reward() {
  rewardedVideoAdisCompleted = false;
  Callback reward = std::move(rewardedVideoAdCallbackAction);
  rewardedVideoAdCallbackAction = {};
  reward();
}

// With poor quality reported, nothing is requested. Otherwise the reader's flags decide, and both
// networks may be asked in one call.
void RVManager::loadRewardedVideoAds() {
  if (FirebaseManager::Instance().isQualityPoor()) return;
  log("Loading Rewarded Ads.");
  const PlaceholderReader& reader = PlaceholderReader::Instance();
  if (reader.areRewardedAdmob) {
    ad_data::admob(Status::AdRequest, Format::RewardedVideo);
    loadAdmobRewardedAds();
  }
  if (reader.areRewardedMax) {
    ad_data::max(Status::AdRequest, Format::RewardedVideo);
    max_unit().load({.loaded = [this](const std::string& source) { OnRewardedAdLoadedEvent(source); },
                     .failed = [this](const std::string& message) { OnRewardedAdLoadFailedEvent(message); }});
  }
}

// A failed load is logged without a retry, whereas a MAX failure goes through backOff.
void RVManager::loadAdmobRewardedAds() {
  sdk::RewardedAdUnit& unit = admob_unit();
  // Both networks' start-up loads reach here; a unit keeps an ad it already holds.
  unit.load({.loaded =
                 [this](const std::string&) {
                   log("Loading RewardedVideoAd");
                   log("HandleRewardedVideoAdLoaded event received with Network Admob.");
                 },
             .failed =
                 [this](const std::string& message) {
                   log("Loading RewardedVideoAd");
                   log("HandleRewardedAdFailedToLoad event received with message: " + message);
                 }});
}

// Applies the same placement and network choice as a show, but to the placement passed in rather
// than Placeholder_RV.
bool RVManager::isRewardedVideoAdAvailable(Orvanta::Placeholders placeholer, bool loadNewRV) {
  const Placeholder* placement = PlaceholderReader::Instance().getPlceHolderObj(placeholer);
  if (!placement) {
    log("RV Json Object is Null. Check JSON");
    return false;
  }
  if (!placement->RV.Enabled) {
    log("RV are Disabled from Json for Placeholder: " + std::string(member_name(placeholer)));
    return false;
  }
  const bool admob = placement->RV.Network == network_code::admob;
  if ((admob ? admob_unit() : max_unit()).is_ready()) return true;
  // The answer stays false even when a load is started here; the caller has to ask again later.
  if (loadNewRV) loadRewardedVideoAds();
  if (admob) log("Admob RewardedAd is Null");
  return false;
}

void RVManager::OnRewardedAdLoadedEvent(const std::string& networkName) {
  // Kept because the later revenue and click events do not carry the source name.
  max_ad_source_ = networkName;
  log("HandleRewardedVideoAdLoaded event received with Network:" + networkName);
}

void RVManager::OnRewardedAdLoadFailedEvent(const std::string&) {
  log("HandleRewardedAdFailedToLoad event received");
  // The retry repeats the whole load, so AdMob is asked again too when the document uses it.
  backOff.retry([this] { loadRewardedVideoAds(); });
}

// The reload comes before the reward, and open ads resume after it, so the game's callback runs
// while they are still paused.
void RVManager::OnRewardedAdHiddenEvent() {
  log("HandleRewardedVideoAdClosed event received");
  full_screen_state::closed();
  loadRewardedVideoAds();
  if (rewardedVideoAdCallbackAction && rewardedVideoAdisCompleted) pay_reward();
  Orvanta::Instance().enableOpenAdsWhichWereTemporarilyPaused();
}

// Lifts the pause that showRewardedVideoAds set before the show.
void RVManager::OnRewardedAdFailedToDisplayEvent(const std::string&) {
  Orvanta::Instance().enableOpenAdsWhichWereTemporarilyPaused();
  log("OnRewardedAdFailedToDisplayEvent");
}

void RVManager::OnAdRevenuePaidEvent(double revenue) {
  full_screen_state::paid();
  const sdk::MaxAdInfo info = ad_data::max_ad_info(Orvanta::Instance().ApplovoinRewardedVideoUnitID,
                                                   max_ad_source_, Format::RewardedVideo, revenue);
  ad_data::paid(Format::RewardedVideo, info);
}

// A click earns nothing itself, so the ad info carries a revenue of 0.
void RVManager::onAdClickedEvent() {
  ad_data::max(Status::AdClick, Format::RewardedVideo,
               ad_data::max_ad_info(Orvanta::Instance().ApplovoinRewardedVideoUnitID, max_ad_source_,
                                    Format::RewardedVideo, 0));
}
