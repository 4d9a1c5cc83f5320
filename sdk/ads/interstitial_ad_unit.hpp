#pragma once
// An interstitial unit of one simulated ad network, shaped like a real network's: load, is-ready,
// show, close, and callbacks that always arrive on a later frame. A load takes the network's
// latency and fills as the device profile says ("ads": { "max": { "fill": true,
// "latency_seconds": 0.5, "fail_show": false, "revenue": 0.002, "view_seconds": 5 } }); a shown ad
// covers the game as a marked test ad, reports its revenue once displayed, and the simulated
// viewer watches it to the end and closes it after its view time unless closed before.

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/handle.hpp"
#include "sdk/ads/ad_load.hpp"
#include "sdk/ads/shown_ad.hpp"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace sdk {

class MainThreadQueue;

struct InterstitialShowCallbacks {
  std::function<void()> displayed{};
  std::function<void(double revenue)> paid{};
  // Rewarded interstitials only: the viewer earned the reward; reported before `closed`.
  std::function<void()> rewarded{};
  std::function<void()> closed{};
  std::function<void(const std::string& reason)> failed_to_display{};
  std::function<void()> clicked{};
};

class InterstitialAdUnit : public ShownAd {
 public:
  enum class State { Empty, Loading, Ready, Showing };

  // `network` names the profile section ("admob", "max"); `unit` labels log lines and the cover
  // ("interstitial", "rewarded interstitial"); a rewarded unit earns its reward at the end.
  InterstitialAdUnit(engine::Engine& engine, std::string network, std::string unit, MainThreadQueue& answers);
  ~InterstitialAdUnit() override;
  InterstitialAdUnit(const InterstitialAdUnit&) = delete;
  InterstitialAdUnit& operator=(const InterstitialAdUnit&) = delete;

  // A second load while one runs or an ad waits is ignored, as networks do.
  void load(AdLoadCallbacks callbacks = {});
  // The held ad is thrown away, as a mediation SDK's destroy does; a running load carries on.
  void discard();
  bool is_ready() const { return state_ == State::Ready; }
  // Without a ready ad, or when the profile makes shows fail, the failure comes on a later frame.
  // `placement` only labels the cover.
  void show(InterstitialShowCallbacks callbacks, std::string placement = {});

  State state() const { return state_; }
  bool showing() const override { return state_ == State::Showing; }
  const std::string& network() const override { return network_; }
  std::string format_title() const override;
  const std::string& placement() const override { return placement_; }
  std::string countdown_text() const override;
  bool can_close() const override;
  void advance(double real_seconds) override;
  void finish() override;
  void close() override;
  void click() override;
  nlohmann::json describe() const;

 private:
  bool rewarded_unit() const;

  engine::Engine& engine_;
  std::string network_;
  std::string unit_;
  MainThreadQueue& answers_;
  State state_ = State::Empty;
  double seconds_left_ = 0;
  double seen_seconds_ = 0;
  std::string placement_;
  InterstitialShowCallbacks pending_;
  engine::Ref<engine::GameObject> screen_;
  // Answers queued for a unit that is gone by then are dropped.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace sdk
