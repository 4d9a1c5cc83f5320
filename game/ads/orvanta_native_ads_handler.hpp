#pragma once
// The native-ad hook of the ad framework: before its first frame it shows or hides the native-ad
// holder as the placement document says, and reports what the holder raises. Its revenue is the
// menu's, sub-placement "UI".

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "sdk/ads/paid_records.hpp"

class NativeAdHolder;

class Orvanta_NativeAdsHandler : public engine::Component {
 public:
  engine::Ref<NativeAdHolder> nativeAdHolder;

  void OnAdPaid(const sdk::AdMobPaidValue& adValue);
  void AdLoaded();
  void AdFailed();
  void AdClicked();

 protected:
  void on_first_frame() override;
};
