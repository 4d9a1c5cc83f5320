#pragma once
// A banner view of one simulated ad network, shaped like a real network's: made for a unit at a
// size and an anchor, given request extras, loaded once, and from then on refreshed by the
// network itself while it lives. Destroying the view takes its banner off the screen, and answers
// still queued for it are dropped. Events always arrive on a later frame.
//
// A loaded view is drawn as a clearly marked test banner at its anchor inside the screen's safe
// area (see test_banner_layer.hpp). A tap opens the advertiser's page: "opened" at once and
// "closed" when the player is back a second later. With the request extra "collapsible" ("top" or
// "bottom") the banner arrives expanded and the player can collapse and expand it again.
//
// Profile settings per network ("ads": { "admob": { ... } }): "fill", "latency_seconds",
// "banner_revenue" (US dollars per impression), "banner_refresh_seconds".

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace sdk {

class MainThreadQueue;

// Where a banner sits inside the safe area, named by the edge or corner it touches.
enum class BannerAnchor { TopLeft, Top, TopRight, CenterLeft, Center, CenterRight, BottomLeft, Bottom, BottomRight };

// In density-independent pixels; a width of 0 spans the safe area's full width.
struct BannerSize {
  float width = 320;
  float height = 50;
  bool operator==(const BannerSize&) const = default;
};
inline constexpr BannerSize standard_banner_size{320, 50};
inline constexpr BannerSize medium_rectangle_size{300, 250};
// What a collapsible banner shows while expanded, at the width of its collapsed self.
inline constexpr float expanded_banner_height = 250;
// The network's anchored adaptive size at the full width of the screen: a height that grows with
// the width, between the standard banner's and the leaderboard's.
BannerSize anchored_adaptive_size(float screen_width_dp);

struct BannerEvents {
  std::function<void()> loaded;
  std::function<void(const std::string& message)> failed;
  // The player tapped the banner and left for the advertiser's page; `closed` when back.
  std::function<void()> opened;
  std::function<void()> closed;
  std::function<void(double revenue)> paid;
};

class BannerView {
 public:
  enum class State { Created, Loading, Shown, Failed };

  // `kind` labels the drawn banner ("banner", "mrec"); `network` names the profile section.
  BannerView(engine::Engine& engine, std::string network, std::string unit_id, std::string kind, BannerSize size,
             BannerAnchor anchor);
  ~BannerView();
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  // Replaces every handler; empty handlers detach.
  void set_events(BannerEvents events) { events_ = std::move(events); }
  void set_extra(const std::string& key, const std::string& value) { extras_[key] = value; }
  // Fills the safe area's full width behind the creative.
  void set_background(engine::Color color) { background_ = color; }
  // A view loads once; a second load is ignored, as networks do.
  void load();

  // What the player does to a banner on screen; ignored unless it is shown.
  void tap();
  void set_expanded(bool expanded);

  State state() const { return state_; }
  bool shown() const { return state_ == State::Shown; }
  bool collapsible() const;
  bool expanded() const { return expanded_; }
  const std::string& unit_id() const { return unit_id_; }
  const std::string& network() const { return network_; }
  const std::string& kind() const { return kind_; }
  BannerAnchor anchor() const { return anchor_; }
  // The size drawn now, in density-independent pixels (the full width resolved).
  BannerSize drawn_size() const;
  nlohmann::json describe() const;

 private:
  double setting(const char* name, double fallback) const;
  void on_loaded();
  void report_impression();
  void refresh_later();
  void draw();

  engine::Engine& engine_;
  MainThreadQueue& answers_;
  std::string network_;
  std::string unit_id_;
  std::string kind_;
  BannerSize size_;
  BannerAnchor anchor_;
  std::map<std::string, std::string> extras_;
  std::optional<engine::Color> background_;
  State state_ = State::Created;
  bool expanded_ = false;
  BannerEvents events_;
  engine::Ref<engine::GameObject> drawing_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

const char* anchor_name(BannerAnchor anchor);

// Every banner view alive in the run, oldest first: what the driver taps and describes.
class LiveBanners {
 public:
  const std::vector<BannerView*>& views() const { return views_; }
  // The newest shown view of a kind ("banner", "mrec"), if any.
  BannerView* shown(const std::string& kind) const;
  nlohmann::json describe() const;

 private:
  friend class BannerView;
  std::vector<BannerView*> views_;
};

}  // namespace sdk
