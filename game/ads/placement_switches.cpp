// The apply step: the placement document's framework switches, copied to their owners.

#include "engine/core/engine.hpp"
#include "engine/core/screen.hpp"
#include "game/ads/ad_switch_owners.hpp"
#include "game/ads/open_ads_manager.hpp"
#include "game/shell/google_play_review_manager.hpp"
#include "game/ads/placeholder_reader.hpp"
#include "game/services/firebase_manager.hpp"

// Every switch is assigned unconditionally from the current document. A key that a newer document
// drops therefore returns to its default instead of keeping the value applied earlier.
void PlaceholderReader::applySwitches(ApplyVariant variant) {
  // Without a document the owners keep the values they have.
  if (!_root) return;
  // A reference into _root, so the document must not be replaced while this runs.
  const AdType& c = _root->Configs.Config;
  Orvanta& o = Orvanta::Instance();
  o.EnableLogs = c.SDKEnableLogs;
  o.DoubleBannerAds = c.SDKDoubleBannerAds;
  o.EnableQualityControl = c.SDKEnableQualityControl;
  o.adTimerInter = c.SDK_adTimerInter;
  o.enableFirebaseLogs = c.SDKEnableFirebaseLogs;
  o.maxWaitToShowOpenAd = static_cast<float>(c.SDKmaxWaitToShowOpenAd);
  o.UserReviewLevelNo = c.UserReviewLevelNo;
  o.isTestModeEnabled = c.SDKTestMode;
  o.EnableNoInternetCheck = c.SDKEnableNoInternetCheck;
  o.LogAFExtraEvents = c.LogAFExtraEvents;
  o.EnableAdBreak = c.SDKEnableAdBreak;
  o.AdBreakTimer = c.SDKAdBreakTimer;
  o.byPassCutomRateUsDialog = c.byPassCutomRateUsDialog;
  o.EnableForceUpdate = c.SDKEnableForceUpdate;

  GooglePlayReviewManager& review = GooglePlayReviewManager::Instance();
  review.ReviewDialogType = c.ReviewDialogType;
  review.EnableInAppReview = c.SDKEnableInAppReview;

  FirebaseManager& firebase = FirebaseManager::Instance();
  firebase.EnableNativeAds = c.EnableNativeAds;
  firebase.EnableQualityAdjuster = c.EnableQualityAdjuster;
  firebase.KeepCheckingQuality = c.KeepCheckingQuality;
  firebase.DisableSDKOnLowMemory = c.DisableSDKOnLowMemory;
  firebase.SendRevDataToBB = c.SendRevDataToBB;
  firebase.logAdRequests = c.LogAdRequests;
  firebase.logBannerAdData = c.LogBannerAdData;

  // These two come from other slots than c: the banner switch from Configs.SimpleBanner, the
  // preload switch from the OpenAds object.
  AdmobBanners::Instance().AreExpandableBanner = _root->Configs.SimpleBanner.ExpandableBanner;
  OpenAdsManager::Instance().preLoadOpenAd = _root->OpenAds.OpenAd.PreLoadOpenAd;

  // A Local apply leaves the sleep timeout alone. A Remote one with the switch off does too: it
  // does not restore a timeout changed by an earlier apply.
  if (variant == ApplyVariant::Remote && c.ScreenNeverSleep)
    engine_.screen().sleep_timeout = engine::sleep_never;
}
