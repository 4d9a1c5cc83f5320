// Banners asked for by the driver sit at the bottom of the screen, an MREC in the middle.

#include "game/ads/banner_driver_probe.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/probes.hpp"
#include "game/ads/admob_banners.hpp"
#include "game/ads/max_banners.hpp"

namespace {

// Answers an empty string once the request is passed on and an error text when it is refused. An
// action other than hide counts as a show, and a kind other than mrec, adaptive or collapsible
// gets a plain banner.
std::string request_banner(const std::string& network, const std::string& action, const std::string& kind) {
  if (network != "admob" && network != "max") return "unknown ad network '" + network + "'";
  const bool admob = network == "admob";
  const bool mrec = kind == "mrec";
  if (action == "hide") {
    if (admob)
      mrec ? AdmobBanners::Instance().hideBigBanner() : AdmobBanners::Instance().hideBanner();
    else
      mrec ? MaxBanners::Instance().hideBigBanner() : MaxBanners::Instance().hideBanner();
    return "";
  }
  if (mrec) {
    if (admob)
      AdmobBanners::Instance().showBigBanner(Orvanta::AdmobAdPosition::Center);
    else
      MaxBanners::Instance().showBigBanner(Orvanta::MaxBannerPosition::Centered);
    return "";
  }
  const bool adaptive = kind == "adaptive";
  if (kind == "collapsible") {
    // Refused before a manager is touched, so the banner on screen stays as it was.
    if (!admob) return "only AdMob serves collapsible banners";
    AdmobBanners::Instance().AreExpandableBanner = true;
  }
  if (admob)
    AdmobBanners::Instance().ShowBanner(Orvanta::AdmobAdSize::Banner, Orvanta::AdmobAdPosition::Bottom,
                                        kind == "collapsible", adaptive);
  else
    MaxBanners::Instance().ShowBanner(Orvanta::MaxBannerPosition::BottomCenter, adaptive);
  return "";
}

}  // namespace

void install_banner_driver_probe(engine::Engine& engine) {
  // Only the function is stored; it looks the managers up at each request, so installing it needs
  // neither of them.
  engine.service<engine::Probes>().banner_request = request_banner;
}
