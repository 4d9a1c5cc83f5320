/*
 * Runs a native ad as a chain of delayed answers: start posts the first load, and each answer
 * posts the next after the refresh time, whether it filled or failed. An answer picks a creative,
 * then reports loaded and paid. Units list themselves in a shared service, through which the one
 * with an ad can be found. Queued work holds a weak token and stops once the unit is gone.
 */
#include "sdk/ads/native_ad_unit.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/device/application.hpp"
#include "engine/device/device_profile.hpp"
#include "sdk/ads/ad_unit_timing.hpp"
#include "sdk/core/main_thread_queue.hpp"

namespace sdk {

namespace {

// The test creatives the package rotates through, one per impression.
const NativeAdParts creatives[] = {
    {"Test native ad", "A sample of what an advertiser would say here.", "Install", "Findables Test Ads"},
    {"Another test ad", "Native ads are laid out by the game, in its own look.", "Open", "Findables Test Ads"},
};
}  // namespace

NativeAdUnit::NativeAdUnit(engine::Engine& engine, std::string unit_id)
    : engine_(engine), answers_(engine.service<MainThreadQueue>()), unit_id_(std::move(unit_id)) {
  engine_.service<LiveNativeAds>().units_.push_back(this);
}

NativeAdUnit::~NativeAdUnit() {
  *alive_ = false;
  // Looked up with find_service and checked, so the unit can also be destroyed when the list is
  // not there.
  if (LiveNativeAds* live = engine_.find_service<LiveNativeAds>()) std::erase(live->units_, this);
}

// A missing section, a value that is not a number or a negative one gives the fallback; zero is
// accepted.
double NativeAdUnit::setting(const char* name, double fallback) const {
  const nlohmann::json& ads = engine_.service<engine::DeviceProfile>().section("ads");
  if (!ads.is_object()) return fallback;
  auto admob = ads.find("admob");
  if (admob == ads.end() || !admob->is_object()) return fallback;
  auto it = admob->find(name);
  return it != admob->end() && it->is_number() && it->get<double>() >= 0 ? it->get<double>() : fallback;
}

void NativeAdUnit::start() {
  if (started_) return;
  started_ = true;
  load_later(setting("latency_seconds", default_ad_load_seconds));
}

// Each answer is handled from copies of the handlers: the game may destroy the unit inside one.
void NativeAdUnit::load_later(double seconds) {
  std::weak_ptr<bool> alive = alive_;
  answers_.post_after(seconds, [this, alive] {
    if (alive.expired()) return;
    const bool online = engine_.service<engine::Application>().internet_reachability() !=
                        engine::NetworkReachability::NotReachable;
    const double refresh = setting("native_refresh_seconds", default_ad_refresh_seconds);
    // A failed refresh leaves has_ad_ and the parts alone, so an ad loaded earlier stays
    // available.
    if (!online || !engine_.service<engine::DeviceProfile>().ad_fill("admob")) {
      const std::string reason = online ? "No fill" : "No network";
      engine::log::info("Ad network admob: native " + unit_id_ + " load failed: " + reason);
      if (auto failed = events_.failed) failed(reason);
      if (!alive.expired()) load_later(refresh);
      return;
    }
    has_ad_ = true;
    // The count is read before it grows: impressions 0, 1 and 2 take creatives 0, 1 and 0.
    parts_ = creatives[impressions_++ % std::size(creatives)];
    if (auto loaded = events_.loaded) loaded();
    // The loaded handler may have destroyed the unit, so the token is checked again before any
    // member is touched.
    if (alive.expired()) return;
    if (auto paid = events_.paid) paid(simulated_admob_value(setting("native_revenue", default_ad_revenue)));
    if (!alive.expired()) load_later(refresh);
  });
}

void NativeAdUnit::tap() {
  if (!has_ad_) return;
  std::weak_ptr<bool> alive = alive_;
  answers_.post_after(0, [this, alive] {
    if (alive.expired()) return;
    if (auto clicked = events_.clicked) clicked();
  });
}

nlohmann::json NativeAdUnit::describe() const {
  return {{"unit", unit_id_}, {"state", has_ad_ ? "loaded" : started_ ? "loading" : "idle"}, {"impressions", impressions_}};
}

// Searches from the newest unit back, so the latest one created that holds an ad wins; null when
// none does.
NativeAdUnit* LiveNativeAds::showing() const {
  for (auto it = units_.rbegin(); it != units_.rend(); ++it)
    if ((*it)->has_ad()) return *it;
  return nullptr;
}

}  // namespace sdk
