/*
 * Passes a power-up's video request to the ad facade, with the caller's action for a completed
 * video and a log line for any other ending.
 */
#include "game/powerups/power_up_ads.hpp"

#include "engine/core/log.hpp"
#include "game/ads/orvanta.hpp"

namespace power_up_ads {

void request(const std::string& sub_placement, std::function<void()> completed) {
  auto* ads = Orvanta::instance_or_null();
  if (!ads) return;
  ads->showRewardedVideoAds(
      Orvanta::Placeholders::Default, sub_placement, std::move(completed),
      [sub_placement] { engine::log::info("Rewarded video not completed: " + sub_placement); });
}

}  // namespace power_up_ads
