#include "sdk/ads/ad_unit_timing.hpp"
#include "sdk/ads/rewarded_ad_unit.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/device/application.hpp"
#include "engine/device/device_profile.hpp"
#include "sdk/ads/test_ad_screen.hpp"
#include "sdk/core/main_thread_queue.hpp"

namespace sdk {

namespace {
// Long enough to read the screen in the window, short enough for scenario runs.
constexpr double default_rewarded_seconds = 5;

const char* state_name(RewardedAdUnit::State state) {
  switch (state) {
    case RewardedAdUnit::State::Empty: return "empty";
    case RewardedAdUnit::State::Loading: return "loading";
    case RewardedAdUnit::State::Ready: return "ready";
    case RewardedAdUnit::State::Showing: return "showing";
  }
  return "empty";
}
}  // namespace

RewardedAdUnit::RewardedAdUnit(engine::Engine& engine, std::string network, MainThreadQueue& answers)
    : engine_(engine), network_(std::move(network)), answers_(answers) {}

RewardedAdUnit::~RewardedAdUnit() {
  *alive_ = false;
  alive_.reset();
}

const nlohmann::json& RewardedAdUnit::settings() const {
  static const nlohmann::json none;
  const nlohmann::json& ads = engine_.service<engine::DeviceProfile>().section("ads");
  if (!ads.is_object()) return none;
  auto it = ads.find(network_);
  return it != ads.end() && it->is_object() ? *it : none;
}

double RewardedAdUnit::setting_number(const char* name, double fallback) const {
  const nlohmann::json& s = settings();
  if (!s.is_object()) return fallback;
  auto it = s.find(name);
  return it != s.end() && it->is_number() && it->get<double>() >= 0 ? it->get<double>() : fallback;
}

void RewardedAdUnit::load(std::function<void()> loaded, std::function<void(const std::string&)> failed) {
  if (state_ != State::Empty) return;
  state_ = State::Loading;
  std::weak_ptr<bool> alive = alive_;
  answers_.post_after(setting_number("latency_seconds", default_ad_load_seconds),
                      [this, alive, loaded = std::move(loaded), failed = std::move(failed)] {
                        if (alive.expired() || state_ != State::Loading) return;
                        const bool online = engine_.service<engine::Application>().internet_reachability() !=
                                            engine::NetworkReachability::NotReachable;
                        const bool fill = engine_.service<engine::DeviceProfile>().ad_fill(network_);
                        if (online && fill) {
                          state_ = State::Ready;
                          if (loaded) loaded();
                          return;
                        }
                        state_ = State::Empty;
                        const std::string reason = online ? "No fill" : "No network";
                        engine::log::info("Ad network " + network_ + ": rewarded load failed: " + reason);
                        if (failed) failed(reason);
                      });
}

void RewardedAdUnit::show(RewardedShowCallbacks callbacks) {
  if (state_ != State::Ready) {
    if (callbacks.failed_to_display) {
      std::weak_ptr<bool> alive = alive_;
      answers_.post_after(0, [alive, failed = std::move(callbacks.failed_to_display)] {
        if (!alive.expired()) failed("Ad not ready");
      });
    }
    return;
  }
  state_ = State::Showing;
  reward_earned_ = false;
  seconds_left_ = setting_number("rewarded_seconds", default_rewarded_seconds);
  pending_ = std::move(callbacks);
  screen_ = open_test_ad_screen(engine_, *this, alive_);
  if (pending_.displayed) answers_.post_after(0, pending_.displayed);
  if (pending_.paid) {
    std::weak_ptr<bool> alive = alive_;
    answers_.post_after(0, [alive, paid = pending_.paid, revenue = setting_number("revenue", default_ad_revenue)] {
      if (!alive.expired()) paid(revenue);
    });
  }
}

void RewardedAdUnit::advance(double real_seconds) {
  if (state_ != State::Showing || reward_earned_) return;
  seconds_left_ -= real_seconds;
  if (seconds_left_ <= 0) earn_reward();
}

void RewardedAdUnit::earn_reward() {
  seconds_left_ = 0;
  reward_earned_ = true;
}

void RewardedAdUnit::finish() {
  if (state_ != State::Showing) return;
  earn_reward();
  close();
}

void RewardedAdUnit::close() {
  if (state_ != State::Showing) return;
  state_ = State::Empty;
  if (auto* screen = screen_.get()) engine_.destroy(screen);
  screen_ = nullptr;
  RewardedShowCallbacks done = std::move(pending_);
  pending_ = {};
  std::weak_ptr<bool> alive = alive_;
  const bool earned = reward_earned_;
  // The reward comes first and the close after it, both on a later frame, as networks report them.
  answers_.post_after(0, [alive, earned, done = std::move(done)] {
    if (alive.expired()) return;
    if (earned && done.rewarded) done.rewarded();
    if (done.closed) done.closed();
  });
}

nlohmann::json RewardedAdUnit::describe() const {
  nlohmann::json out{{"format", "rewarded"}, {"state", state_name(state_)}};
  if (state_ == State::Showing) {
    out["seconds_left"] = seconds_left_;
    out["reward_earned"] = reward_earned_;
  }
  return out;
}

}  // namespace sdk
