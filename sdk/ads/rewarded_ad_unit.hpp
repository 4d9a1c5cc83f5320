#pragma once
// The rewarded-video unit of one simulated ad network, shaped like a real network's: load,
// is-ready, show, and callbacks that always arrive on a later frame. A load takes the network's
// latency and fills as the device profile says ("ads": { "max": { "fill": true,
// "latency_seconds": 0.5, "rewarded_seconds": 5, "revenue": 0.002 } }); a shown ad covers the screen
// as a marked test ad that reports its revenue, counts down, reports the reward, and then offers
// its close button.

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/handle.hpp"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace sdk {

class MainThreadQueue;

struct RewardedShowCallbacks {
  std::function<void()> displayed;
  // The viewer earned the reward; reported before `closed`.
  std::function<void()> rewarded;
  std::function<void()> closed;
  std::function<void(const std::string& reason)> failed_to_display;
  // The impression earned `revenue` US dollars; reported once, after `displayed`.
  std::function<void(double revenue)> paid;
};

class RewardedAdUnit {
 public:
  enum class State { Empty, Loading, Ready, Showing };

  RewardedAdUnit(engine::Engine& engine, std::string network, MainThreadQueue& answers);
  ~RewardedAdUnit();
  RewardedAdUnit(const RewardedAdUnit&) = delete;
  RewardedAdUnit& operator=(const RewardedAdUnit&) = delete;

  // A second load while one runs or an ad waits is ignored, as networks do.
  void load(std::function<void()> loaded = {}, std::function<void(const std::string& reason)> failed = {});
  bool is_ready() const { return state_ == State::Ready; }
  // Without a ready ad the failure is reported on a later frame.
  void show(RewardedShowCallbacks callbacks);

  const std::string& network() const { return network_; }
  State state() const { return state_; }
  bool showing() const { return state_ == State::Showing; }
  // Real seconds until the reward, while an ad shows.
  double seconds_left() const { return seconds_left_; }
  bool reward_earned() const { return reward_earned_; }

  // Driven by the test-ad screen each frame (real time: the game clock may be paused).
  void advance(double real_seconds);
  // The viewer watches to the end and closes the ad.
  void finish();
  // The viewer closes the ad now; before the countdown ends that forfeits the reward.
  void close();

  nlohmann::json describe() const;

 private:
  const nlohmann::json& settings() const;
  double setting_number(const char* name, double fallback) const;
  void earn_reward();

  engine::Engine& engine_;
  std::string network_;
  MainThreadQueue& answers_;
  State state_ = State::Empty;
  double seconds_left_ = 0;
  bool reward_earned_ = false;
  RewardedShowCallbacks pending_;
  engine::Ref<engine::GameObject> screen_;
  // Answers queued for a unit that is gone by then are dropped.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace sdk
