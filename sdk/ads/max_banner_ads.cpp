/*
 * Keeps one view per unit identifier, in separate maps for banners and MRECs that share the same
 * create and show steps. Creating a unit builds its view and wires it to the event set of its
 * kind, showing it asks the view to load, and destroying it erases the entry and the view with it.
 * The two event sets belong to the service, so each view's answers pass through it to the game.
 */
#include "sdk/ads/max_banner_ads.hpp"

#include "engine/core/engine.hpp"
#include "sdk/ads/test_banner_layer.hpp"
#include "sdk/core/main_thread_queue.hpp"

namespace sdk {

MaxBannerAds::MaxBannerAds(engine::Engine& engine) : engine_(engine) {
  // Views hand their answers to these; they must outlive every view this service holds.
  engine.service<MainThreadQueue>();
  engine.service<LiveBanners>();
}

void MaxBannerAds::create(std::map<std::string, Unit>& units, const std::string& unit, const char* kind,
                          BannerSize size, BannerAnchor anchor, MaxBannerEvents& events) {
  Unit& slot = units[unit];
  // The old view is destroyed before its replacement is constructed, so two views of one unit
  // never exist together.
  slot.view.reset();
  slot.adaptive = false;
  slot.view = std::make_unique<BannerView>(engine_, "max", unit, kind, size, anchor);
  const std::string format = std::string(kind) == "mrec" ? "MREC" : "BANNER";
  // Held by pointer rather than copied, so handlers registered after the unit was created are
  // still called.
  MaxBannerEvents* handlers = &events;
  BannerView* view = slot.view.get();
  auto info = [unit, format, view](double revenue) { return MaxAdInfo{unit, "AppLovin", format, revenue}; };
  // The view's opened event reaches the game as clicked. Loaded and clicked carry revenue 0; only
  // paid passes a real amount.
  view->set_events({
      .loaded = [handlers, unit, info] { if (handlers->loaded) handlers->loaded(unit, info(0)); },
      .failed = [handlers, unit](const std::string& message) { if (handlers->failed) handlers->failed(unit, message); },
      .opened = [handlers, unit, info] { if (handlers->clicked) handlers->clicked(unit, info(0)); },
      .closed = {},
      .paid = [handlers, unit, info](double revenue) { if (handlers->paid) handlers->paid(unit, info(revenue)); },
  });
}

void MaxBannerAds::show(std::map<std::string, Unit>& units, const std::string& unit) {
  auto it = units.find(unit);
  // An unknown unit is ignored.
  if (it == units.end() || !it->second.view) return;
  it->second.view->load();
}

void MaxBannerAds::create_banner(const std::string& unit, BannerAnchor anchor) {
  create(banners_, unit, "banner", standard_banner_size, anchor, banner_events_);
}

// The adaptive extra changes the size the banner is laid out at, so it is made again with it.
void MaxBannerAds::set_banner_extra_parameter(const std::string& unit, const std::string& key,
                                              const std::string& value) {
  auto it = banners_.find(unit);
  if (it == banners_.end() || !it->second.view) return;
  BannerView& view = *it->second.view;
  // Only a view still in Created is rebuilt; later, or with another key or value, the parameter
  // goes to the view as a plain extra.
  if (key == "adaptive_banner" && value == "true" && view.state() == BannerView::State::Created) {
    // Copied out first, because create destroys the view this reference points to.
    const BannerAnchor anchor = view.anchor();
    create(banners_, unit, "banner", anchored_adaptive_size(safe_area_width_dp(engine_)), anchor, banner_events_);
    // Set after create, which clears the flag.
    banners_[unit].adaptive = true;
    return;
  }
  view.set_extra(key, value);
}

void MaxBannerAds::set_banner_background_color(const std::string& unit, engine::Color color) {
  if (BannerView* view = banner(unit)) view->set_background(color);
}

void MaxBannerAds::show_banner(const std::string& unit) { show(banners_, unit); }

bool MaxBannerAds::destroy_banner(const std::string& unit) { return banners_.erase(unit) > 0; }

void MaxBannerAds::create_mrec(const std::string& unit, BannerAnchor anchor) {
  create(mrecs_, unit, "mrec", medium_rectangle_size, anchor, mrec_events_);
}

void MaxBannerAds::show_mrec(const std::string& unit) { show(mrecs_, unit); }

bool MaxBannerAds::destroy_mrec(const std::string& unit) { return mrecs_.erase(unit) > 0; }

BannerView* MaxBannerAds::banner(const std::string& unit) {
  auto it = banners_.find(unit);
  return it == banners_.end() ? nullptr : it->second.view.get();
}

}  // namespace sdk
