#pragma once
// AdMob's banners: the standard banner (standard or adaptive, optionally collapsible) and the
// medium rectangle. Each show request replaces the kind's view, destroying the old one first; the
// views' events keep the facade's banner bookkeeping that app-open ads hide and restore around,
// and report requests, clicks and revenue. One per run, kept apart from any scene object because
// the placement document sets its switch before the scenes exist.

#include <map>
#include <memory>
#include <string>

#include "game/ads/orvanta.hpp"
#include "sdk/ads/paid_records.hpp"

namespace engine {
class Engine;
}
namespace sdk {
class BannerView;
}

class AdmobBanners {
 public:
  explicit AdmobBanners(engine::Engine& engine);
  ~AdmobBanners();
  static AdmobBanners& Instance();

  void ShowBanner(Orvanta::AdmobAdSize adSize, Orvanta::AdmobAdPosition bannerPosition, bool CanBannerBeCollapseAble,
                  bool CanBannerBeAdaptive);
  void hideBanner();
  void showBigBanner(Orvanta::AdmobAdPosition bigBannerPosition);
  void hideBigBanner();

  void SimpleHandleOnAdLoaded();
  void SimpleHandleOnAdFailedToLoad(const std::string& message);
  void SimpleHandleOnAdOpened();
  void SimpleHandleOnAdClosed();
  void onBannerAdPaid(const sdk::AdMobPaidValue& adValue);
  void BigHandleOnAdLoaded();
  void BigHandleOnAdFailedToLoad(const std::string& message);
  void BigHandleOnAdOpened();
  void BigHandleOnAdClosed();
  void onBigBannerAdPaid(const sdk::AdMobPaidValue& adValue);

  void log(const std::string& msg);

  std::unique_ptr<sdk::BannerView> SimplebannerView;
  std::unique_ptr<sdk::BannerView> BigBannerView;
  // The request extras each view was loaded with.
  std::map<std::string, std::string> SimpleBannerRequest;
  std::map<std::string, std::string> BigBannerRequest;
  bool AreExpandableBanner = false;
  Orvanta::AdmobAdSize CurrentSimpleBannerSize = Orvanta::AdmobAdSize::Banner;
  Orvanta::AdmobAdPosition CurrentSimpleBannerPosition = Orvanta::AdmobAdPosition::Bottom;
  Orvanta::AdmobAdPosition CurrentBigBannerPosition = Orvanta::AdmobAdPosition::BottomLeft;
  bool isCurrentoverRideFirebaseSize = false;

 private:
  void attach_simple_handlers();
  void attach_big_handlers();
  void report(FirebaseManager::AdStatus status, FirebaseManager::AdFormats format);

  engine::Engine& engine_;
};
