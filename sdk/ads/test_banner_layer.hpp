#pragma once
// The pictures of the simulated networks' banners: one interface layer kept across scene loads,
// above the game and below full-screen test ads ("Kept/TestBanners"), whose "SafeArea" element
// follows the screen's safe area. Each shown banner is an element in it, named after its network
// and kind ("admob_banner", "max_mrec"), drawn at its anchor and size as a marked test banner.
// Sizes are density-independent pixels on a phone 360 of them wide.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/math.hpp"
#include "sdk/ads/banner_view.hpp"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace sdk {

struct TestBannerLook {
  std::string network;
  std::string kind;
  std::string unit_id;
  BannerSize size;
  BannerAnchor anchor = BannerAnchor::Bottom;
  bool collapsible = false;
  bool expanded = false;
  std::optional<engine::Color> background;
};

struct TestBannerActions {
  std::function<void()> tap;
  std::function<void(bool expanded)> set_expanded;
};

// Draws (or redraws in place) the banner; the element follows later screen changes by itself.
engine::GameObject* draw_test_banner(engine::Engine& engine, const TestBannerLook& look, TestBannerActions actions);
// The width of the safe area in density-independent pixels.
float safe_area_width_dp(engine::Engine& engine);

}  // namespace sdk
