/*
 * Simulates an app-open ad as a small state machine: Empty, Loading, Ready, Showing and back to
 * Empty. Load and show change the state at once but deliver their results through the shared
 * queue, where each callback first checks that the unit still exists. An ad is used up by one
 * show, whether it succeeds or fails, so another load must come before the next show. Closing
 * comes from the view timer or from outside, and both go through close().
 */
#include "sdk/ads/app_open_ad_unit.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/device/application.hpp"
#include "engine/device/device_profile.hpp"
#include "sdk/ads/ad_network_settings.hpp"
#include "sdk/ads/ad_unit_timing.hpp"
#include "sdk/ads/open_ad_screen.hpp"
#include "sdk/core/main_thread_queue.hpp"

namespace sdk {

namespace {
constexpr double open_ad_revenue = 0.001;
constexpr double open_ad_view_seconds = 5;
}  // namespace

AppOpenAdUnit::AppOpenAdUnit(engine::Engine& engine, std::string network, MainThreadQueue& answers)
    : engine_(engine), network_(std::move(network)), answers_(answers) {}

AppOpenAdUnit::~AppOpenAdUnit() { *alive_ = false; }

void AppOpenAdUnit::load(std::function<void()> loaded, std::function<void(const std::string&)> failed) {
  if (state_ != State::Empty) return;
  state_ = State::Loading;
  // Counts the loads that really began; calls ignored by the check above are left out.
  ++loads_;
  std::weak_ptr<bool> alive = alive_;
  answers_.post_after(ad_network_number(engine_, network_, "latency_seconds", default_ad_load_seconds),
                      [this, alive, loaded = std::move(loaded), failed = std::move(failed)] {
                        // The weak pointer is tested first because state_ belongs to the unit and
                        // cannot be read once the unit is gone.
                        if (alive.expired() || state_ != State::Loading) return;
                        const bool online = engine_.service<engine::Application>().internet_reachability() !=
                                            engine::NetworkReachability::NotReachable;
                        if (online && engine_.service<engine::DeviceProfile>().ad_fill(network_)) {
                          // The state changes before the handler runs, so the handler may call
                          // show() directly; on the failure path, Empty likewise lets it call
                          // load() again.
                          state_ = State::Ready;
                          if (loaded) loaded();
                          return;
                        }
                        state_ = State::Empty;
                        const std::string reason = online ? "No fill" : "No network";
                        engine::log::info("Ad network " + network_ + ": app-open load failed: " + reason);
                        if (failed) failed(reason);
                      });
}

void AppOpenAdUnit::show(AppOpenShowCallbacks callbacks) {
  std::weak_ptr<bool> alive = alive_;
  const nlohmann::json& s = ad_network_settings(engine_, network_);
  // The object check must come first, as value() throws on JSON that is not an object.
  const bool fail_show = s.is_object() && s.value("fail_show", false);
  if (state_ != State::Ready || fail_show) {
    // Remembered before the state is reset, because the reason is chosen later: a ready ad reports
    // "Show failed", anything else "Ad not ready". A call made while loading or showing leaves
    // that state untouched.
    const bool was_ready = state_ == State::Ready;
    if (was_ready) state_ = State::Empty;  // a show that fails uses the ad up
    answers_.post_after(0, [alive, failed = std::move(callbacks.failed_to_display), was_ready] {
      if (!alive.expired() && failed) failed(was_ready ? "Show failed" : "Ad not ready");
    });
    return;
  }
  state_ = State::Showing;
  pending_ = std::move(callbacks);
  screen_ = open_app_open_ad_screen(engine_, *this, alive_);
  const double revenue = ad_network_number(engine_, network_, "revenue", open_ad_revenue);
  answers_.post_after(0, [this, alive, revenue] {
    // An ad closed before this answer runs reports neither displayed nor paid; its closed event
    // still arrives.
    if (alive.expired() || state_ != State::Showing) return;
    if (pending_.displayed) pending_.displayed();
    if (pending_.paid) pending_.paid(revenue);
  });
  // Ties the view timer to this one show. The first show takes number 1; closing it early raises
  // the counter to 2, so the old timer finds 1 != 2 and cannot cut short a later ad, which would
  // be number 3.
  const int show = ++shows_;
  answers_.post_after(ad_network_number(engine_, network_, "open_view_seconds", open_ad_view_seconds), [this, alive, show] {
    if (!alive.expired() && show == shows_) close();
  });
}

void AppOpenAdUnit::close() {
  if (state_ != State::Showing) return;
  state_ = State::Empty;
  ++shows_;
  close_screen();
  std::weak_ptr<bool> alive = alive_;
  // The handler is moved into the queued answer before pending_ is cleared below, so it survives
  // the reset.
  answers_.post_after(0, [alive, closed = std::move(pending_.closed)] {
    if (!alive.expired() && closed) closed();
  });
  pending_ = {};
}

void AppOpenAdUnit::close_screen() {
  // The handle is null when the screen has already been destroyed elsewhere, and there is then
  // nothing to remove.
  if (engine::GameObject* screen = screen_.get()) engine_.destroy(screen);
  screen_ = nullptr;
}

nlohmann::json AppOpenAdUnit::describe() const {
  // Indexed by the numeric value of State, so the order must match the enum.
  static constexpr const char* names[] = {"empty", "loading", "ready", "showing"};
  return {{"state", names[static_cast<int>(state_)]}, {"loads", loads_}};
}

}  // namespace sdk
