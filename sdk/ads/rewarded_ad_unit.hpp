#pragma once
// The rewarded-video unit of one simulated ad network, shaped like a real network's: load,
// is-ready, show, and callbacks that always arrive on a later frame. A load takes the network's
// latency and fills as the device profile says ("ads": { "max": { "fill": true,
// "latency_seconds": 0.5, "rewarded_seconds": 5, "fail_show": false, "revenue": 0.01 } }); a
// shown ad covers the screen as a marked test ad that reports its revenue, counts down, reports
// the reward, and then offers its close button.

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

struct RewardedShowCallbacks {
  std::function<void()> displayed{};
  // The viewer earned the reward; reported before `closed`.
  std::function<void()> rewarded{};
  std::function<void()> closed{};
  std::function<void(const std::string& reason)> failed_to_display{};
  // Revenue of the impression in US dollars, reported once the ad is on screen.
  std::function<void(double revenue)> paid{};
  std::function<void()> clicked{};
};

class RewardedAdUnit : public ShownAd {
 public:
  enum class State { Empty, Loading, Ready, Showing };

  RewardedAdUnit(engine::Engine& engine, std::string network, MainThreadQueue& answers);
  ~RewardedAdUnit() override;
  RewardedAdUnit(const RewardedAdUnit&) = delete;
  RewardedAdUnit& operator=(const RewardedAdUnit&) = delete;

  // A second load while one runs or an ad waits is ignored, as networks do.
  void load(AdLoadCallbacks callbacks = {});
  bool is_ready() const { return state_ == State::Ready; }
  // Without a ready ad, or when the profile makes shows fail, the failure is reported on a later
  // frame. `placement` only labels the cover.
  void show(RewardedShowCallbacks callbacks, std::string placement = {});

  State state() const { return state_; }
  bool showing() const override { return state_ == State::Showing; }
  // Real seconds until the reward, while an ad shows.
  double seconds_left() const { return seconds_left_; }
  bool reward_earned() const { return reward_earned_; }

  const std::string& network() const override { return network_; }
  std::string format_title() const override { return "Rewarded video"; }
  const std::string& placement() const override { return placement_; }
  std::string countdown_text() const override;
  bool can_close() const override { return reward_earned_; }
  // Driven by the test-ad screen each frame (real time: the game clock is paused).
  void advance(double real_seconds) override;
  void finish() override;
  void close() override;
  void click() override;

  nlohmann::json describe() const;

 private:
  void earn_reward();

  engine::Engine& engine_;
  std::string network_;
  MainThreadQueue& answers_;
  State state_ = State::Empty;
  double seconds_left_ = 0;
  bool reward_earned_ = false;
  std::string placement_;
  RewardedShowCallbacks pending_;
  engine::Ref<engine::GameObject> screen_;
  // Answers queued for a unit that is gone by then are dropped.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace sdk
