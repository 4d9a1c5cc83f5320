// The facade's banner operations: whether a banner may show now and which network serves it, by
// the placement document's global banner settings, and the hide and restore around app-open ads.
// The placement only labels analytics.

#include <exception>

#include <fmt/format.h>

#include "game/ads/admob_banners.hpp"
#include "game/ads/max_banners.hpp"
#include "game/ads/orvanta.hpp"
#include "game/ads/placeholder_reader.hpp"

namespace {

// Finds a section of the placement document by its name there, not by the placement the game asked
// for. Null means the section is missing; the line has then been logged and the caller only has to
// return.
const Placeholder* banner_settings(Orvanta& framework, const char* name, const char* missing_line) {
  const Placeholder* settings = PlaceholderReader::Instance().getPlceHolderObj(name);
  if (!settings) framework.log(missing_line);
  return settings;
}

}  // namespace

void Orvanta::ShowBanner(Placeholders BannerAdPlaceholderName, const std::string& subPlaceholder,
                         AdmobAdSize AdmobAdsize, AdmobAdPosition AdmobAdPosition, MaxBannerPosition bannerPosition,
                         bool isBannerExpandable) {
  if (!checkForInternetOnly()) {
    log("No Internet to Show Banner Ads");
    return;
  }
  if (FirebaseManager::Instance().isQualityPoor()) return;
  // Remembered before the settings are read, so a request the document turns down still becomes
  // the one showRememberedBanner repeats. A request stopped by the two checks above leaves the
  // earlier values in place.
  banner_subPlaceholder = subPlaceholder;
  Placeholder_Banner = BannerAdPlaceholderName;
  mBannerExpandable = isBannerExpandable;
  try {
    const Placeholder* settings = banner_settings(*this, "BannerAds", "Banners Json Object is Null. Check JSON");
    if (!settings) return;
    const AdType& banner = settings->SimpleBanner;
    if (!banner.Enabled) {
      log("Banners are Disabled from Json");
      return;
    }
    // The starting session itself is allowed: with StartFromSession 3, session 2 is refused and
    // logged as 3/2, while session 3 passes.
    if (SDKsessionNumber < banner.StartFromSession) {
      log(fmt::format("Banners Cannot be Shown Due to Session Number.{}/{}", banner.StartFromSession,
                      SDKsessionNumber));
      return;
    }
    // Any code other than AdMob's goes to MAX, which receives its own anchor but neither the size
    // nor the expandable flag.
    if (banner.Network == network_code::admob)
      AdmobBanners::Instance().ShowBanner(AdmobAdsize, AdmobAdPosition, isBannerExpandable, banner.Adaptive);
    else
      MaxBanners::Instance().ShowBanner(bannerPosition, banner.Adaptive);
  } catch (const std::exception& e) {
    // A standard exception from the lookup or the network ends here as a log line, so a failed
    // banner does not interrupt the gameplay code that asked for it.
    log(std::string("Exception While Showing Banner ") + e.what());
  }
}

void Orvanta::showBigBanner(Placeholders BannerAdPlaceholderName, const std::string& subPlaceholder,
                            AdmobAdPosition AdmobAdPosition, MaxBannerPosition bannerPosition) {
  if (!checkForInternetOnly()) {
    log("No Internet to Show MRect Banner Ads");
    return;
  }
  if (FirebaseManager::Instance().isQualityPoor()) return;
  Bigbanner_subPlaceholder = subPlaceholder;
  Placeholder_BigBanner = BannerAdPlaceholderName;
  // Unlike ShowBanner, this needs a finished SDK initialisation. The placement is already recorded
  // by now, so it is kept even when the call stops here.
  if (!AdsSDKInitialized) {
    quitNotInitialised();
    return;
  }
  try {
    const Placeholder* settings = banner_settings(*this, "Mrect", "MedRect Json Object is Null. Check JSON");
    if (!settings) return;
    const AdType& mrec = settings->MedRect;
    if (!mrec.Enabled) {
      log("MedRect are Disabled from Json");
      return;
    }
    if (SDKsessionNumber < mrec.StartFromSession) {
      log("MedRect Cannot be Shown Due to Session Number.");
      return;
    }
    if (mrec.Network == network_code::admob)
      AdmobBanners::Instance().showBigBanner(AdmobAdPosition);
    else
      MaxBanners::Instance().showBigBanner(bannerPosition);
  } catch (const std::exception& e) {
    log(std::string("Exception While Showing BigBanner ") + e.what());
  }
}

// Both networks, whichever served the banner.
void Orvanta::hideBanner() {
  AdmobBanners::Instance().hideBanner();
  MaxBanners::Instance().hideBanner();
}

void Orvanta::hideBigBanner() {
  AdmobBanners::Instance().hideBigBanner();
  MaxBanners::Instance().hideBigBanner();
}

// Flags are only ever set here, never cleared, so a second call before the restore does not lose
// what the first one hid.
void Orvanta::hideBannersForOpenAd() {
  if (bannerBeingShown) {
    OpenAdCheck_BannerBeingShown = true;
    hideBanner();
  }
  if (BigbannerBeingShown) {
    OpenAdCheck_BigBannerBeingShown = true;
    hideBigBanner();
  }
}

void Orvanta::restoreBannersAfterOpenAd() {
  if (OpenAdCheck_BannerBeingShown) {
    // Cleared before showing, so each hide is answered by one restore; if ShowBanner then refuses,
    // for example offline, a later restore does not try again.
    OpenAdCheck_BannerBeingShown = false;
    showRememberedBanner();
  }
  if (OpenAdCheck_BigBannerBeingShown) {
    OpenAdCheck_BigBannerBeingShown = false;
    // Both networks' last anchors are passed because showBigBanner chooses the network again from
    // the current settings.
    showBigBanner(Placeholder_BigBanner, Bigbanner_subPlaceholder, AdmobBanners::Instance().CurrentBigBannerPosition,
                  MaxBanners::Instance().CurrentBigBannerPosition);
  }
}

void Orvanta::showRememberedBanner() {
  const AdmobBanners& admob = AdmobBanners::Instance();
  // The remembered members are passed by reference and assigned back to themselves inside
  // ShowBanner, which leaves them unchanged. Adaptive sizing is not remembered but read again from
  // the placement document.
  ShowBanner(Placeholder_Banner, banner_subPlaceholder, admob.CurrentSimpleBannerSize,
             admob.CurrentSimpleBannerPosition, MaxBanners::Instance().CurrentSimpleBannerPosition, mBannerExpandable);
}
