#include "game/ads/orvanta_native_ads_handler.hpp"

#include "engine/core/game_object.hpp"
#include "game/ads/ad_revenue_reporter.hpp"
#include "game/ads/native_ad_holder.hpp"

void Orvanta_NativeAdsHandler::on_first_frame() {
  NativeAdHolder* holder = nativeAdHolder.get();
  if (!holder) return;
  // On a poor device the holder is left as it is: the services are stopped there.
  if (FirebaseManager::Instance().isQualityPoor()) return;
  Orvanta& framework = Orvanta::Instance();
  if (!FirebaseManager::Instance().EnableNativeAds) {
    holder->game_object().set_active(false);
    framework.log("NativeAds are Disabled.");
    return;
  }
  holder->game_object().set_active(true);
  // The holder may outlive this hook; its events then reach nobody.
  const engine::Ref<Orvanta_NativeAdsHandler> self(this);
  holder->adPaid.add([self](const sdk::AdMobPaidValue& value) {
    if (self) self->OnAdPaid(value);
  });
  holder->adFailed.add([self](const std::string&) {
    if (self) self->AdFailed();
  });
  holder->adLoaded.add([self] {
    if (self) self->AdLoaded();
  });
  holder->adClicked.add([self] {
    if (self) self->AdClicked();
  });
  framework.log("NativeAds are Enabled.");
}

void Orvanta_NativeAdsHandler::AdLoaded() { Orvanta::Instance().log("Native Ad Loaded."); }

void Orvanta_NativeAdsHandler::AdFailed() { Orvanta::Instance().log("Native Ad Failed to Load."); }

// The release is asked for at once, so app-open ads stay away for the 15 seconds after a click.
void Orvanta_NativeAdsHandler::AdClicked() {
  Orvanta& framework = Orvanta::Instance();
  framework.log("Native Ad Clicked.");
  framework.pauseOpenAdsTemporarily();
  framework.enableOpenAdsWhichWereTemporarilyPaused();
}

void Orvanta_NativeAdsHandler::OnAdPaid(const sdk::AdMobPaidValue& adValue) {
  AdRevenueReporter::reportAdmobRevenue(FirebaseManager::AdFormats::NativeAds, Orvanta::Placeholders::Menu, "UI",
                                        adValue);
}
