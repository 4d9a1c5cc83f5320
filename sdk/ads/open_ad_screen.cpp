/*
 * Builds the app-open ad's screen: a cover, a card naming the network, and two ways out, the close
 * button and the continue button. Both run the same handler, which closes the unit. The root
 * object goes back to the caller.
 */
#include "sdk/ads/open_ad_screen.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "sdk/ads/app_open_ad_unit.hpp"
#include "sdk/ads/test_ad_pieces.hpp"

namespace sdk {

namespace {

using engine::Color;
using engine::GameObject;

void build_open_ad_card(GameObject& cover, const std::string& network) {
  GameObject& c = test_ad::showcase(cover, {.name = "Card",
                                            .size = {900, 760},
                                            .position = {0, 80},
                                            .stage_y = 70,
                                            .stage_color = Color::rgba8(236, 150, 70),
                                            .glow_color = Color::rgba8(255, 240, 190, 170),
                                            .icon_name = "Star",
                                            .icon = "emoji_star",
                                            .icon_size = {240, 240}});
  test_ad::caption(c, "Headline", {820, 80}, {0, -220}, "Welcome back!", 52);
  test_ad::caption(c, "Network", {820, 60}, {0, -300}, "App open ad \xC2\xB7 " + network, 36,
                   Color::rgba8(200, 210, 235));
}

}  // namespace

GameObject* open_app_open_ad_screen(engine::Engine& engine, AppOpenAdUnit& unit, std::weak_ptr<bool> unit_alive) {
  engine::Engine::Batch batch(engine);
  const test_ad::Cover parts = test_ad::open_cover(engine, "TestOpenAd");
  GameObject& cover = *parts.cover;
  build_open_ad_card(cover, unit.network());

  AppOpenAdUnit* target = &unit;
  // The buttons hold a plain pointer to the unit, so the weak token is checked before it is used;
  // a press after the unit is gone does nothing. Capturing by value matters because the handler
  // runs long after this function has returned.
  const auto leave = [target, unit_alive] {
    if (!unit_alive.expired()) target->close();
  };
  test_ad::close_button(cover, leave);
  auto* go = test_ad::element(cover, "ContinueButton", {0.5f, 0}, {620, 150}, {0, 300});
  test_ad::picture(*go, "ui_button_rounded", Color::rgba8(70, 190, 110), true);
  test_ad::caption(go->game_object(), "Text", {600, 130}, {0, 4}, "Continue to app", 56);
  go->game_object().add_component<engine::ui::Button>()->on_click.add(leave);
  // The root is returned, not the cover that the card and buttons were attached to.
  return parts.root;
}

}  // namespace sdk
