#pragma once
// The native-ads package of the simulated AdMob network: a unit that loads an ad's parts
// (headline, body, call to action, advertiser) for the game to lay out itself, refreshes it while
// it lives, and reports loaded, failed, clicked and paid on later frames. A failed load is tried
// again after the refresh time, as the package does. Profile settings under "ads": { "admob": ... }:
// "fill", "latency_seconds", "native_revenue", "native_refresh_seconds".

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "sdk/ads/paid_records.hpp"

namespace engine {
class Engine;
}

namespace sdk {

class MainThreadQueue;

struct NativeAdEvents {
  std::function<void()> loaded;
  std::function<void(const std::string& message)> failed;
  std::function<void()> clicked;
  std::function<void(const AdMobPaidValue& value)> paid;
};

struct NativeAdParts {
  std::string headline;
  std::string body;
  std::string call_to_action;
  std::string advertiser;
};

class NativeAdUnit {
 public:
  NativeAdUnit(engine::Engine& engine, std::string unit_id);
  ~NativeAdUnit();
  NativeAdUnit(const NativeAdUnit&) = delete;
  NativeAdUnit& operator=(const NativeAdUnit&) = delete;

  void set_events(NativeAdEvents events) { events_ = std::move(events); }
  // Starts loading once; later calls are ignored while the unit lives.
  void start();
  // The player taps the ad; ignored unless one is loaded.
  void tap();

  bool has_ad() const { return has_ad_; }
  const NativeAdParts& parts() const { return parts_; }
  nlohmann::json describe() const;

 private:
  double setting(const char* name, double fallback) const;
  void load_later(double seconds);

  engine::Engine& engine_;
  MainThreadQueue& answers_;
  std::string unit_id_;
  bool started_ = false;
  bool has_ad_ = false;
  int impressions_ = 0;
  NativeAdParts parts_;
  NativeAdEvents events_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Every native unit alive in the run: what the driver taps.
class LiveNativeAds {
 public:
  NativeAdUnit* showing() const;

 private:
  friend class NativeAdUnit;
  std::vector<NativeAdUnit*> units_;
};

}  // namespace sdk
