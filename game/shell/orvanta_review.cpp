// The ad framework's side of the review prompt: the gate that decides whether to ask, and the
// hand-on from the game's own panel to the store's rating sheet.

#include <fmt/format.h>

#include "engine/store/settings_store.hpp"
#include "game/ads/orvanta.hpp"
#include "game/services/firebase_manager.hpp"
#include "game/shell/google_play_review_manager.hpp"
#include "game/shell/rate_us_panels.hpp"

bool Orvanta::ShowRateUsDialog(int currentGameLevel) {
  if (FirebaseManager::Instance().isQualityPoor()) return false;
  GooglePlayReviewManager& reviews = GooglePlayReviewManager::Instance();
  if (!reviews.EnableInAppReview) {
    log("Review System is Disabled.");
    return false;
  }
  log("Review System is Enabled. Starting Review Logic.");
  if (getUserReviewValue() != 0) {
    log("Cannot Show Review, Already done by User.");
    return false;
  }
  if (currentGameLevel != UserReviewLevelNo) {
    log(fmt::format("Level Not Matched.Rating Dialog will not be shown.{}/{}", currentGameLevel, UserReviewLevelNo));
    return false;
  }
  log("Level Matched.Trying to Show Rating Dialog");
  if (byPassCutomRateUsDialog) {
    reviews.ShowRateUsDialog();
    return true;
  }
  auto* dialog = RateUsOrientationManager::instance_or_null();
  if (!dialog) {
    log("The rating dialog is not in this scene.");
    return false;
  }
  dialog->Show();
  return true;
}

// The framework's next frame runs the store's flow, so a panel's button press finishes first.
void Orvanta::openReviewDialogByGoogle() { flg_openGoogleReviewDialog = true; }

void Orvanta::setUserReviewValue(int value) { engine::store::settings().set_int("userhasreviewed", value); }
int Orvanta::getUserReviewValue() const { return engine::store::settings().get_int("userhasreviewed", 0); }
