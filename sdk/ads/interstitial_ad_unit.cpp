#include "sdk/ads/ad_unit_timing.hpp"
#include "sdk/ads/interstitial_ad_unit.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/device/application.hpp"
#include "engine/device/device_profile.hpp"
#include "sdk/core/main_thread_queue.hpp"

namespace sdk {

namespace {
constexpr double default_view_seconds = 5;

const char* state_name(InterstitialAdUnit::State state) {
  switch (state) {
    case InterstitialAdUnit::State::Empty: return "empty";
    case InterstitialAdUnit::State::Loading: return "loading";
    case InterstitialAdUnit::State::Ready: return "ready";
    case InterstitialAdUnit::State::Showing: return "showing";
  }
  return "empty";
}
}  // namespace

InterstitialAdUnit::InterstitialAdUnit(engine::Engine& engine, std::string network, std::string unit,
                                       MainThreadQueue& answers)
    : engine_(engine), network_(std::move(network)), unit_(std::move(unit)), answers_(answers) {}

InterstitialAdUnit::~InterstitialAdUnit() { *alive_ = false; }

const nlohmann::json& InterstitialAdUnit::settings() const {
  static const nlohmann::json none;
  const nlohmann::json& ads = engine_.service<engine::DeviceProfile>().section("ads");
  if (!ads.is_object()) return none;
  auto it = ads.find(network_);
  return it != ads.end() && it->is_object() ? *it : none;
}

double InterstitialAdUnit::setting_number(const char* name, double fallback) const {
  const nlohmann::json& s = settings();
  if (!s.is_object()) return fallback;
  auto it = s.find(name);
  return it != s.end() && it->is_number() && it->get<double>() >= 0 ? it->get<double>() : fallback;
}

void InterstitialAdUnit::load(std::function<void(const std::string&)> failed) {
  if (state_ != State::Empty) return;
  state_ = State::Loading;
  std::weak_ptr<bool> alive = alive_;
  answers_.post_after(
      setting_number("latency_seconds", default_ad_load_seconds), [this, alive, failed = std::move(failed)] {
        if (alive.expired() || state_ != State::Loading) return;
        const bool online = engine_.service<engine::Application>().internet_reachability() !=
                            engine::NetworkReachability::NotReachable;
        if (online && engine_.service<engine::DeviceProfile>().ad_fill(network_)) {
          state_ = State::Ready;
          return;
        }
        state_ = State::Empty;
        const std::string reason = online ? "No fill" : "No network";
        engine::log::info("Ad network " + network_ + ": " + unit_ + " load failed: " + reason);
        if (failed) failed(reason);
      });
}

void InterstitialAdUnit::show(InterstitialShowCallbacks callbacks) {
  std::weak_ptr<bool> alive = alive_;
  const nlohmann::json& s = settings();
  const bool fail_show = s.is_object() && s.value("fail_show", false);
  if (state_ != State::Ready || fail_show) {
    const bool was_ready = state_ == State::Ready;
    if (was_ready) state_ = State::Empty;  // a show that fails uses the ad up
    answers_.post_after(0, [alive, failed = std::move(callbacks.failed_to_display), was_ready] {
      if (!alive.expired() && failed) failed(was_ready ? "Show failed" : "Ad not ready");
    });
    return;
  }
  state_ = State::Showing;
  pending_ = std::move(callbacks);
  const double revenue = setting_number("revenue", default_ad_revenue);
  answers_.post_after(0, [this, alive, revenue] {
    if (alive.expired() || state_ != State::Showing) return;
    if (pending_.displayed) pending_.displayed();
    if (pending_.paid) pending_.paid(revenue);
  });
  // The simulated viewer closes the ad once it has been seen, unless closed before.
  const int show = ++shows_;
  answers_.post_after(setting_number("view_seconds", default_view_seconds), [this, alive, show] {
    if (!alive.expired() && show == shows_) finish();
  });
}

void InterstitialAdUnit::close() {
  if (state_ != State::Showing) return;
  state_ = State::Empty;
  std::weak_ptr<bool> alive = alive_;
  answers_.post_after(0, [alive, closed = std::move(pending_.closed)] {
    if (!alive.expired() && closed) closed();
  });
  pending_ = {};
}

void InterstitialAdUnit::finish() {
  if (state_ != State::Showing) return;
  std::weak_ptr<bool> alive = alive_;
  answers_.post_after(0, [alive, rewarded = pending_.rewarded] {
    if (!alive.expired() && rewarded) rewarded();
  });
  close();
}

nlohmann::json InterstitialAdUnit::describe() const {
  return {{"unit", unit_}, {"state", state_name(state_)}};
}

}  // namespace sdk
