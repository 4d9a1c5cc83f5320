#pragma once
// The banner side of the simulated MAX SDK, shaped like the real one: banners and MRECs are made,
// given extras, shown and destroyed by unit identifier, and report through one set of events the
// game registers once. A shown banner loads, then refreshes itself while it lives.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "sdk/ads/banner_view.hpp"
#include "sdk/ads/paid_records.hpp"

namespace engine {
class Engine;
}

namespace sdk {

struct MaxBannerEvents {
  std::function<void(const std::string& unit, const MaxAdInfo& info)> loaded;
  std::function<void(const std::string& unit, const std::string& message)> failed;
  std::function<void(const std::string& unit, const MaxAdInfo& info)> clicked;
  std::function<void(const std::string& unit, const MaxAdInfo& info)> paid;
};

class MaxBannerAds {
 public:
  explicit MaxBannerAds(engine::Engine& engine);

  void set_banner_events(MaxBannerEvents events) { banner_events_ = std::move(events); }
  void set_mrec_events(MaxBannerEvents events) { mrec_events_ = std::move(events); }

  // Making a unit again replaces what it showed.
  void create_banner(const std::string& unit, BannerAnchor anchor);
  void set_banner_extra_parameter(const std::string& unit, const std::string& key, const std::string& value);
  void set_banner_background_color(const std::string& unit, engine::Color color);
  void show_banner(const std::string& unit);
  // False when the unit has no banner, as the SDK's own error.
  bool destroy_banner(const std::string& unit);

  void create_mrec(const std::string& unit, BannerAnchor anchor);
  void show_mrec(const std::string& unit);
  bool destroy_mrec(const std::string& unit);

  BannerView* banner(const std::string& unit);

 private:
  struct Unit {
    std::unique_ptr<BannerView> view;
    bool adaptive = false;
  };
  void create(std::map<std::string, Unit>& units, const std::string& unit, const char* kind, BannerSize size,
              BannerAnchor anchor, MaxBannerEvents& events);
  void show(std::map<std::string, Unit>& units, const std::string& unit);

  engine::Engine& engine_;
  MaxBannerEvents banner_events_;
  MaxBannerEvents mrec_events_;
  std::map<std::string, Unit> banners_;
  std::map<std::string, Unit> mrecs_;
};

}  // namespace sdk
