/*
 * Simulates an interstitial that is loaded, shown for a counted time and then closed, with results
 * sent through a shared queue. Loading is delegated to a common helper, while the viewing time is
 * driven from outside by advance(), which ends the ad when the countdown runs out. Watching to the
 * end goes through finish() and earns the reward; leaving through close() does not. Both return
 * the unit to Empty, so each show needs a fresh load.
 */
#include "sdk/ads/interstitial_ad_unit.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/engine.hpp"
#include "sdk/ads/ad_network_settings.hpp"
#include "sdk/ads/ad_unit_timing.hpp"
#include "sdk/ads/test_ad_screen.hpp"
#include "sdk/core/main_thread_queue.hpp"

namespace sdk {

namespace {
constexpr double default_view_seconds = 5;
// Networks let the viewer skip an interstitial only after a moment.
constexpr double seconds_before_close = 2;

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

// Decided by the unit's name alone: "rewarded_interstitial" matches and "interstitial" does not.
// The answer selects the revenue setting and the countdown wording, so renaming a unit can change
// both.
bool InterstitialAdUnit::rewarded_unit() const { return unit_.find("rewarded") != std::string::npos; }

void InterstitialAdUnit::load(AdLoadCallbacks callbacks) {
  if (state_ != State::Empty) return;
  state_ = State::Loading;
  settle_load_later(engine_, answers_, network_, unit_, alive_,
                    [this, callbacks = std::move(callbacks)](const std::optional<std::string>& failure) {
                      // No lifetime check is needed here, since settle_load_later drops the answer
                      // once alive_ is gone.
                      if (state_ != State::Loading) return;
                      // Updated before the callbacks, so a handler may show the ad or start
                      // another load straight away.
                      state_ = failure ? State::Empty : State::Ready;
                      if (failure && callbacks.failed) callbacks.failed(*failure);
                      if (!failure && callbacks.loaded) callbacks.loaded(ad_source_name(engine_, network_));
                    });
}

void InterstitialAdUnit::discard() {
  // Touches only a waiting ad; a load in progress still completes and an ad on screen stays.
  if (state_ == State::Ready) state_ = State::Empty;
}

void InterstitialAdUnit::show(InterstitialShowCallbacks callbacks, std::string placement) {
  std::weak_ptr<bool> alive = alive_;
  // A unit that is not ready is refused before the fail_show setting is even read. Either refusal
  // is reported through the queue, never from inside this call.
  if (state_ != State::Ready || ad_network_flag(engine_, network_, "fail_show", false)) {
    const bool was_ready = state_ == State::Ready;
    if (was_ready) state_ = State::Empty;  // a show that fails uses the ad up
    answers_.post_after(0, [alive, failed = std::move(callbacks.failed_to_display), was_ready] {
      if (!alive.expired() && failed) failed(was_ready ? "Show failed" : "Ad not ready");
    });
    return;
  }
  state_ = State::Showing;
  pending_ = std::move(callbacks);
  placement_ = std::move(placement);
  // Both clocks are set before the screen opens, because countdown_text() and can_close() read
  // them.
  seconds_left_ = ad_network_number(engine_, network_, "view_seconds", default_view_seconds);
  seen_seconds_ = 0;
  screen_ = open_test_ad_screen(engine_, *this, alive_);
  const double revenue =
      ad_network_revenue(engine_, network_, rewarded_unit() ? "rewarded_interstitial" : "interstitial",
                         default_ad_revenue);
  // Displayed and paid as soon as the ad is on screen, even when the viewer leaves it at once.
  answers_.post_after(0, [alive, revenue, displayed = pending_.displayed, paid = pending_.paid] {
    // The handlers were copied into this answer, so clearing pending_ in close() cannot lose them;
    // only the end of the unit does.
    if (alive.expired()) return;
    if (displayed) displayed();
    if (paid) paid(revenue);
  });
}

std::string InterstitialAdUnit::format_title() const {
  std::string title = unit_;
  // The cast to unsigned char is required, as toupper is undefined for negative values. The unit
  // "interstitial" becomes "Interstitial".
  if (!title.empty()) title[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(title[0])));
  return title;
}

std::string InterstitialAdUnit::countdown_text() const {
  // Rounds up so the last moment still reads 1: 4.2 s left shows 5 and 0.3 s shows 1. The lower
  // limit keeps an overrun from giving a negative number.
  const int left = static_cast<int>(std::ceil(std::max(0.0, seconds_left_)));
  return (rewarded_unit() ? "Reward in " : "Closes in ") + std::to_string(left);
}

// Only a query: close() itself does not enforce the wait, so callers offering a close button must
// ask first.
bool InterstitialAdUnit::can_close() const { return seen_seconds_ >= seconds_before_close; }

// The simulated viewer watches the ad to its end and closes it, unless closed before.
void InterstitialAdUnit::advance(double real_seconds) {
  if (state_ != State::Showing) return;
  seen_seconds_ += real_seconds;
  seconds_left_ -= real_seconds;
  // The tolerance absorbs rounding from many small subtractions, which could otherwise leave a
  // tiny remainder and hold the ad for one more step.
  if (seconds_left_ <= 1e-9) finish();
}

void InterstitialAdUnit::click() {
  // An absent handler is ruled out here, so the queued answer can call its copy without testing it
  // again.
  if (state_ != State::Showing || !pending_.clicked) return;
  std::weak_ptr<bool> alive = alive_;
  answers_.post_after(0, [alive, clicked = pending_.clicked] {
    if (!alive.expired()) clicked();
  });
}

void InterstitialAdUnit::close() {
  if (state_ != State::Showing) return;
  // Leaving Showing first makes a repeated close() or a later advance() do nothing, so closed is
  // posted once per show.
  state_ = State::Empty;
  if (auto* screen = screen_.get()) engine_.destroy(screen);
  screen_ = nullptr;
  std::weak_ptr<bool> alive = alive_;
  answers_.post_after(0, [alive, closed = std::move(pending_.closed)] {
    if (!alive.expired() && closed) closed();
  });
  pending_ = {};
}

void InterstitialAdUnit::finish() {
  if (state_ != State::Showing) return;
  std::weak_ptr<bool> alive = alive_;
  // Has to be posted before close(), which clears pending_ and the reward handler with it. The
  // reward is thereby also queued ahead of the closed event.
  answers_.post_after(0, [alive, rewarded = pending_.rewarded] {
    if (!alive.expired() && rewarded) rewarded();
  });
  close();
}

nlohmann::json InterstitialAdUnit::describe() const {
  nlohmann::json out{{"unit", unit_}, {"state", state_name(state_)}};
  // The placement of the last show stays stored after closing, so it is reported only while an ad
  // is on screen.
  if (state_ == State::Showing) out["placement"] = placement_;
  return out;
}

}  // namespace sdk
