/*
 * Runs a banner from its single load through repeated impressions until it is destroyed. A
 * successful load draws the banner and reports an impression, which in turn schedules the next
 * refresh, so the chain continues for as long as the view lives. Taps and expansion come back from
 * the drawing through guarded callbacks. Each view also enters itself in a shared registry on
 * construction and leaves it on destruction, which lets other code find the banners on screen.
 */
#include "sdk/ads/banner_view.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/device/application.hpp"
#include "engine/device/device_profile.hpp"
#include "sdk/ads/ad_unit_timing.hpp"
#include "sdk/ads/test_banner_layer.hpp"
#include "sdk/core/main_thread_queue.hpp"

namespace sdk {

namespace {
// The advertiser's page the player is away on after a tap.
constexpr double away_after_tap_seconds = 1;

const char* state_name(BannerView::State state) {
  switch (state) {
    case BannerView::State::Created: return "created";
    case BannerView::State::Loading: return "loading";
    case BannerView::State::Shown: return "shown";
    case BannerView::State::Failed: return "failed";
  }
  // Reached only by a value outside the enum. The switch has no default, so compilers can warn
  // when a new state lacks a name.
  return "created";
}
}  // namespace

const char* anchor_name(BannerAnchor anchor) {
  switch (anchor) {
    case BannerAnchor::TopLeft: return "top-left";
    case BannerAnchor::Top: return "top";
    case BannerAnchor::TopRight: return "top-right";
    case BannerAnchor::CenterLeft: return "center-left";
    case BannerAnchor::Center: return "center";
    case BannerAnchor::CenterRight: return "center-right";
    case BannerAnchor::BottomLeft: return "bottom-left";
    case BannerAnchor::Bottom: return "bottom";
    case BannerAnchor::BottomRight: return "bottom-right";
  }
  return "bottom";
}

BannerSize anchored_adaptive_size(float screen_width_dp) {
  const float width = std::max(screen_width_dp, 1.0f);
  // Scales the standard 50-high banner with the width, then limits it: 320 gives 50, 411 gives 64,
  // and 600 gives 94, which is cut to 90. The width of 0 stands for the full safe area and is
  // resolved when drawn.
  return {0, std::clamp(std::round(width * 50 / 320), 50.0f, 90.0f)};
}

BannerView::BannerView(engine::Engine& engine, std::string network, std::string unit_id, std::string kind,
                       BannerSize size, BannerAnchor anchor)
    : engine_(engine),
      answers_(engine.service<MainThreadQueue>()),
      network_(std::move(network)),
      unit_id_(std::move(unit_id)),
      kind_(std::move(kind)),
      size_(size),
      anchor_(anchor) {
  // Appending keeps the registry ordered by age, which the search for the newest view relies on.
  // It stores the raw address, so the destructor has to take it out again.
  engine_.service<LiveBanners>().views_.push_back(this);
}

BannerView::~BannerView() {
  *alive_ = false;
  // At the end of the run the registry may already be gone.
  if (LiveBanners* live = engine_.find_service<LiveBanners>()) std::erase(live->views_, this);
  // Switched off before being destroyed, so the banner is hidden whenever the destruction itself
  // takes effect.
  if (engine::GameObject* drawing = drawing_.get()) {
    drawing->set_active(false);
    engine_.destroy(drawing);
  }
}

double BannerView::setting(const char* name, double fallback) const {
  const nlohmann::json& ads = engine_.service<engine::DeviceProfile>().section("ads");
  if (!ads.is_object()) return fallback;
  auto network = ads.find(network_);
  if (network == ads.end() || !network->is_object()) return fallback;
  auto it = network->find(name);
  // Only numbers of zero or more count; a missing, negative or non-numeric entry gives the
  // fallback.
  return it != network->end() && it->is_number() && it->get<double>() >= 0 ? it->get<double>() : fallback;
}

bool BannerView::collapsible() const {
  auto it = extras_.find("collapsible");
  // Values other than the two edges leave the banner an ordinary one.
  return it != extras_.end() && (it->second == "top" || it->second == "bottom");
}

void BannerView::load() {
  // The state never returns to Created, so a failed view stays failed and a retry needs a new
  // view.
  if (state_ != State::Created) return;
  state_ = State::Loading;
  std::weak_ptr<bool> alive = alive_;
  answers_.post_after(setting("latency_seconds", default_ad_load_seconds), [this, alive] {
    if (alive.expired()) return;
    const bool online = engine_.service<engine::Application>().internet_reachability() !=
                        engine::NetworkReachability::NotReachable;
    // The profile is asked for a fill only when the device is online, since the second test is
    // skipped otherwise.
    if (online && engine_.service<engine::DeviceProfile>().ad_fill(network_)) {
      on_loaded();
      return;
    }
    state_ = State::Failed;
    const std::string reason = online ? "No fill" : "No network";
    engine::log::info("Ad network " + network_ + ": " + kind_ + " " + unit_id_ + " load failed: " + reason);
    // Called through a copy, because the handler may destroy this view and with it the stored
    // function.
    if (auto failed = events_.failed) failed(reason);
  });
}

// A collapsible banner arrives expanded, as the extra asks of the network.
void BannerView::on_loaded() {
  state_ = State::Shown;
  // Must be set before draw(), which picks the height and the look from it.
  expanded_ = collapsible();
  draw();
  report_impression();
}

// The game may destroy the view from inside any handler (a hide that waited for the load does),
// so each handler runs from a copy and nothing of the view is touched once it is gone.
void BannerView::report_impression() {
  std::weak_ptr<bool> alive = alive_;
  // Read before any handler runs, because the loaded handler may destroy the view and its settings
  // could not be looked up afterwards.
  const double revenue = setting("banner_revenue", default_ad_revenue);
  if (auto loaded = events_.loaded) loaded();
  if (alive.expired()) return;
  if (auto paid = events_.paid) paid(revenue);
  if (alive.expired()) return;
  // Refreshing comes back to this method, so loaded and paid fire again each time: with a 60 s
  // interval, a banner shown at 0 s reports again at about 60 s and 120 s.
  refresh_later();
}

// While it lives, a shown banner is refilled by the network: a new creative, a new impression.
void BannerView::refresh_later() {
  std::weak_ptr<bool> alive = alive_;
  answers_.post_after(setting("banner_refresh_seconds", default_ad_refresh_seconds), [this, alive] {
    if (!alive.expired() && state_ == State::Shown) report_impression();
  });
}

void BannerView::tap() {
  if (!shown()) return;
  std::weak_ptr<bool> alive = alive_;
  answers_.post_after(0, [this, alive] {
    if (alive.expired()) return;
    if (auto opened = events_.opened) opened();
  });
  // Posted separately from opened, so a view destroyed while the player is away drops the closed
  // event.
  answers_.post_after(away_after_tap_seconds, [this, alive] {
    if (alive.expired()) return;
    if (auto closed = events_.closed) closed();
  });
}

void BannerView::set_expanded(bool expanded) {
  // Asking for the current state is ignored, which avoids a needless redraw.
  if (!shown() || !collapsible() || expanded == expanded_) return;
  expanded_ = expanded;
  draw();
}

BannerSize BannerView::drawn_size() const {
  BannerSize size = size_;
  // A width of 0 is resolved on each call, so the result follows the current safe area.
  if (size.width <= 0) size.width = safe_area_width_dp(engine_);
  if (expanded_) size.height = expanded_banner_height;
  return size;
}

void BannerView::draw() {
  // The look gets the size as stored, so a width of 0 reaches the drawing code unresolved; only
  // the height is replaced while expanded.
  TestBannerLook look{network_, kind_, unit_id_, size_, anchor_, collapsible(), expanded_, background_};
  if (expanded_) look.size.height = expanded_banner_height;
  // The drawing keeps these callbacks and may hold them longer than the view exists, so both check
  // the weak pointer before using it.
  std::weak_ptr<bool> alive = alive_;
  TestBannerActions actions{.tap = [this, alive] { if (!alive.expired()) tap(); },
                            .set_expanded = [this, alive](bool expanded) { if (!alive.expired()) set_expanded(expanded); }};
  drawing_ = draw_test_banner(engine_, look, std::move(actions));
}

nlohmann::json BannerView::describe() const {
  nlohmann::json out{{"unit", unit_id_}, {"kind", kind_}, {"state", state_name(state_)}, {"anchor", anchor_name(anchor_)}};
  const BannerSize size = drawn_size();
  // Fractions are cut off, not rounded: a width of 360.7 is described as 360.
  out["size"] = {static_cast<int>(size.width), static_cast<int>(size.height)};
  if (collapsible()) out["collapsible"] = expanded_ ? "expanded" : "collapsed";
  return out;
}

BannerView* LiveBanners::shown(const std::string& kind) const {
  // Walks backwards because new views are appended at the end, so the first match is the newest.
  for (auto it = views_.rbegin(); it != views_.rend(); ++it)
    if ((*it)->shown() && (*it)->kind() == kind) return *it;
  return nullptr;
}

nlohmann::json LiveBanners::describe() const {
  nlohmann::json out = nlohmann::json::array();
  for (const BannerView* view : views_) out.push_back(view->describe());
  return out;
}

}  // namespace sdk
