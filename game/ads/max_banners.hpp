#pragma once
// MAX's banners: the standard banner (standard or adaptive) and the MREC, made, shown and
// destroyed by unit on the MAX SDK, whose events keep the facade's banner bookkeeping and report
// clicks and revenue. A standard banner asked for before the framework is initialised is replayed
// by the initialisation; an MREC asked for then is dropped. One per run.

#include <string>

#include "game/ads/orvanta.hpp"
#include "sdk/ads/paid_records.hpp"

namespace engine {
class Engine;
}

class MaxBanners {
 public:
  // Registers the SDK's banner events, before any banner can be asked for.
  explicit MaxBanners(engine::Engine& engine);
  static MaxBanners& Instance();

  void ShowBanner(Orvanta::MaxBannerPosition bannerPosition, bool canBannerBeAdaptive);
  void hideBanner();
  void showBigBanner(Orvanta::MaxBannerPosition bigBannerPosition);
  void hideBigBanner();

  void SimpleHandleOnAdLoaded(const std::string& adUnitId, const sdk::MaxAdInfo& adInfo);
  void SimpleHandleOnAdFailedToLoad(const std::string& adUnitId, const std::string& message);
  void OnAdRevenuePaidEventBanner(const std::string& adUnitId, const sdk::MaxAdInfo& adInfo);
  void onBannerClicked(const std::string& adUnitId, const sdk::MaxAdInfo& adInfo);
  void BigHandleOnAdLoaded(const std::string& adUnitId, const sdk::MaxAdInfo& adInfo);
  void BigHandleOnAdFailedToLoad(const std::string& adUnitId, const std::string& message);
  void OnAdRevenuePaidEventBigBanner(const std::string& adUnitId, const sdk::MaxAdInfo& adInfo);
  void onBigBannerClicked(const std::string& adUnitId, const sdk::MaxAdInfo& adInfo);

  void log(const std::string& msg);

  Orvanta::MaxBannerPosition CurrentSimpleBannerPosition = Orvanta::MaxBannerPosition::TopCenter;
  Orvanta::MaxBannerPosition CurrentBigBannerPosition = Orvanta::MaxBannerPosition::BottomLeft;
  bool CurrentBannerTypeIsAdaptive = false;

 private:
  void report(FirebaseManager::AdStatus status, FirebaseManager::AdFormats format,
              const std::optional<sdk::MaxAdInfo>& adInfo);
  void clicked(FirebaseManager::AdFormats format, const sdk::MaxAdInfo& adInfo);

  engine::Engine& engine_;
};
