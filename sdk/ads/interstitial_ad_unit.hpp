#pragma once
// An interstitial unit of one simulated ad network, shaped like a real network's: load, is-ready,
// show, close, and callbacks that always arrive on a later frame. A load takes the network's
// latency and fills as the device profile says ("ads": { "max": { "fill": true,
// "latency_seconds": 0.5, "fail_show": false, "revenue": 0.002, "view_seconds": 5 } }); a shown ad
// reports its revenue once displayed, and the simulated viewer watches it to the end and closes it
// after its view time unless the game's driver closes it before.

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {
class Engine;
}

namespace sdk {

class MainThreadQueue;

struct InterstitialShowCallbacks {
  std::function<void()> displayed;
  std::function<void(double revenue)> paid;
  // Rewarded interstitials only: the viewer earned the reward; reported before `closed`.
  std::function<void()> rewarded;
  std::function<void()> closed;
  std::function<void(const std::string& reason)> failed_to_display;
};

class InterstitialAdUnit {
 public:
  enum class State { Empty, Loading, Ready, Showing };

  // `network` names the profile section ("admob", "max"); `unit` labels log lines.
  InterstitialAdUnit(engine::Engine& engine, std::string network, std::string unit, MainThreadQueue& answers);
  ~InterstitialAdUnit();
  InterstitialAdUnit(const InterstitialAdUnit&) = delete;
  InterstitialAdUnit& operator=(const InterstitialAdUnit&) = delete;

  // A second load while one runs or an ad waits is ignored, as networks do.
  void load(std::function<void(const std::string& reason)> failed = {});
  bool is_ready() const { return state_ == State::Ready; }
  // Without a ready ad, or when the profile makes shows fail, the failure comes on a later frame.
  void show(InterstitialShowCallbacks callbacks);
  // The viewer closes the ad on screen; a rewarded one closed this way forfeits its reward.
  void close();
  // The viewer watches to the end, earning a rewarded ad's reward, and closes it.
  void finish();

  State state() const { return state_; }
  const std::string& network() const { return network_; }
  const std::string& unit_name() const { return unit_; }
  nlohmann::json describe() const;

 private:
  const nlohmann::json& settings() const;
  double setting_number(const char* name, double fallback) const;

  engine::Engine& engine_;
  std::string network_;
  std::string unit_;
  MainThreadQueue& answers_;
  State state_ = State::Empty;
  int shows_ = 0;
  InterstitialShowCallbacks pending_;
  // Answers queued for a unit that is gone by then are dropped.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace sdk
