/*
 * Fetches a review ticket from the store's service ahead of time and spends it on one launch of
 * the rating sheet. loadData has to run first and its answer has to arrive before ShowRateUsDialog
 * can succeed; until then the call logs the reason and returns false. Both service calls answer
 * through callbacks.
 */
#include "game/shell/google_play_review_manager.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "game/ads/orvanta.hpp"
#include "game/core/service_calls.hpp"
#include "game/services/live_instance.hpp"

namespace {

engine::Ref<GooglePlayReviewManager> live_review;

void log(const std::string& message) { Orvanta::Instance().log(message); }

}  // namespace

GooglePlayReviewManager& GooglePlayReviewManager::Instance() {
  return live_instance_or_bare(live_review, "GooglePlayReviewManager");
}
GooglePlayReviewManager* GooglePlayReviewManager::instance_or_null() { return find_live_instance(live_review); }

void GooglePlayReviewManager::on_created() {
  if (!live_review) live_review = this;
}

void GooglePlayReviewManager::loadData() {
  if (!EnableInAppReview) {
    log("Cannot Show inApp Review its Disabled.");
    return;
  }
  prepare();
}

void GooglePlayReviewManager::prepare() {
  _reviewManager = &engine().service<sdk::ReviewService>();
  // The answer may come after this component is gone. The handle then tests false and the ticket
  // is dropped, where a captured this would dangle.
  engine::Ref<GooglePlayReviewManager> self(this);
  _reviewManager->request_review_flow([self](std::optional<sdk::ReviewTicket> ticket, const std::string& error) {
    if (!self) return;
    if (!error.empty() || !ticket) {
      log("inAppReviewDialog Error While Loading.: " + (error.empty() ? std::string("NoTicket") : error));
      return;
    }
    self->_playReviewInfo = ticket;
  });
}

bool GooglePlayReviewManager::ShowRateUsDialog() {
  if (!EnableInAppReview) {
    log("Cannot Show inApp Review its Disabled.");
    return false;
  }
  Orvanta& ads = Orvanta::Instance();
  ads.pauseOpenAdsTemporarily();
  // The service pointer is set by prepare and the ticket by its answer, so a failed, pending or
  // already spent request ends in the log line below.
  if (_reviewManager && _playReviewInfo) {
    // The ticket is spent by this launch whatever comes of it, and a launch that never answers
    // must not leave it for a second sheet in the same run.
    const sdk::ReviewTicket ticket = *_playReviewInfo;
    _playReviewInfo.reset();
    launch(ticket);
    ads.enableOpenAdsWhichWereTemporarilyPaused();
    // True means the launch was requested, not that the sheet appeared; the result reaches only
    // the callback in launch.
    return true;
  }
  log("inAppReviewDialog: Review Manager is Null or _playReviewInfo is Null because it has Failed or Shown once.");
  ads.enableOpenAdsWhichWereTemporarilyPaused();
  return false;
}

void GooglePlayReviewManager::launch(sdk::ReviewTicket ticket) {
  log("inAppReviewDialog: Tyring to launch Review Dialog.");
  // The callback captures nothing, so it does not depend on this manager still being alive when
  // the store answers.
  _reviewManager->launch_review_flow(ticket, [](const std::string& error) {
    if (!error.empty()) {
      log("inAppReviewDialog Error While Showing..: " + error);
      service_calls::log_event("inAppReviewDialogFailed");
      return;
    }
    log("inAppReviewDialog Showing");
    Orvanta& ads = Orvanta::Instance();
    // Pausing and releasing again starts the app-open delay afresh from the store's answer, not
    // from the earlier request.
    ads.pauseOpenAdsTemporarily();
    ads.enableOpenAdsWhichWereTemporarilyPaused();
    service_calls::log_event("inAppReviewDialogShown");
  });
}
