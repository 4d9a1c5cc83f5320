/*
 * Takes a rewarded ad from Empty through Loading and Ready to Showing and back to Empty. While it
 * shows, advance counts real seconds down to the reward, and close takes the screen away and
 * reports the outcome. Callbacks for showing, clicking and closing are posted to the queue with
 * copies of their handlers and a weak token, so they don't depend on the unit's later state and
 * are dropped once it is destroyed.
 */
#include "sdk/ads/rewarded_ad_unit.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "sdk/ads/ad_network_settings.hpp"
#include "sdk/ads/test_ad_screen.hpp"
#include "sdk/core/main_thread_queue.hpp"

namespace sdk {

namespace {
// Long enough to read the screen in the window, short enough for scenario runs.
constexpr double default_rewarded_seconds = 5;
// A rewarded impression pays more than an interstitial one.
constexpr double default_rewarded_revenue = 0.01;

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
  // Releasing the token here expires the weak copies in queued answers before the other members
  // are destroyed.
  alive_.reset();
}

void RewardedAdUnit::load(AdLoadCallbacks callbacks) {
  if (state_ != State::Empty) return;
  // Set before the request is queued, so a second load returns at the check above.
  state_ = State::Loading;
  settle_load_later(engine_, answers_, network_, "rewarded", alive_,
                    [this, callbacks = std::move(callbacks)](const std::optional<std::string>& failure) {
                      if (state_ != State::Loading) return;
                      // The state changes before the handlers run, so a failed handler can call
                      // load again and a loaded handler can call show.
                      state_ = failure ? State::Empty : State::Ready;
                      if (failure && callbacks.failed) callbacks.failed(*failure);
                      if (!failure && callbacks.loaded) callbacks.loaded(ad_source_name(engine_, network_));
                    });
}

void RewardedAdUnit::show(RewardedShowCallbacks callbacks, std::string placement) {
  const bool fail_show = ad_network_flag(engine_, network_, "fail_show", false);
  if (state_ != State::Ready || fail_show) {
    // Remembered before the state is cleared, since it picks the reason reported: "Show failed"
    // for an ad that was used up, "Ad not ready" otherwise.
    const bool was_ready = state_ == State::Ready;
    if (was_ready) state_ = State::Empty;  // a show that fails uses the ad up
    std::weak_ptr<bool> alive = alive_;
    answers_.post_after(0, [alive, failed = std::move(callbacks.failed_to_display), was_ready] {
      if (!alive.expired() && failed) failed(was_ready ? "Show failed" : "Ad not ready");
    });
    return;
  }
  state_ = State::Showing;
  reward_earned_ = false;
  seconds_left_ = ad_network_number(engine_, network_, "rewarded_seconds", default_rewarded_seconds);
  placement_ = std::move(placement);
  pending_ = std::move(callbacks);
  screen_ = open_test_ad_screen(engine_, *this, alive_);
  const double revenue = ad_network_revenue(engine_, network_, "rewarded", default_rewarded_revenue);
  std::weak_ptr<bool> alive = alive_;
  // Displayed and paid as soon as the ad is on screen, even when the viewer leaves it at once.
  answers_.post_after(0, [alive, revenue, displayed = pending_.displayed, paid = pending_.paid] {
    if (alive.expired()) return;
    if (displayed) displayed();
    if (paid) paid(revenue);
  });
}

std::string RewardedAdUnit::countdown_text() const {
  // Rounded up, so 4.2 seconds left reads "Reward in 5" and zero is not shown while time remains.
  return reward_earned_ ? "Reward earned!"
                        : "Reward in " + std::to_string(static_cast<int>(std::ceil(seconds_left_)));
}

// Reaching zero earns the reward but leaves the ad open. With 5 seconds to go, steps of 0.5 earn
// it on the tenth call, and later calls do nothing.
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
  // The reward must be earned before close, which reads the flag to decide whether to report it.
  earn_reward();
  close();
}

void RewardedAdUnit::click() {
  if (state_ != State::Showing || !pending_.clicked) return;
  std::weak_ptr<bool> alive = alive_;
  answers_.post_after(0, [alive, clicked = pending_.clicked] {
    if (!alive.expired()) clicked();
  });
}

void RewardedAdUnit::close() {
  if (state_ != State::Showing) return;
  // Leaving Showing first makes a repeated close do nothing, and lets the game load again before
  // closed is reported. A close before the reward is accepted too and reports closed alone.
  state_ = State::Empty;
  if (auto* screen = screen_.get()) engine_.destroy(screen);
  screen_ = nullptr;
  RewardedShowCallbacks done = std::move(pending_);
  pending_ = {};
  std::weak_ptr<bool> alive = alive_;
  // Copied now, because another show could reset the flag before the answer runs.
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
  // The countdown, reward and placement keep their old values after a close, so they are listed
  // only while an ad shows.
  if (state_ == State::Showing) {
    out["seconds_left"] = seconds_left_;
    out["reward_earned"] = reward_earned_;
    out["placement"] = placement_;
  }
  return out;
}

}  // namespace sdk
