#include "sdk/ads/test_ad_screen.hpp"

#include <cmath>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "sdk/ads/rewarded_ad_unit.hpp"

namespace sdk {
namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Above every screen of the game, toasts included.
constexpr int test_ad_sort_order = 30000;

ui::RectTransform* element(GameObject& parent, const char* name, Vec2 anchor, Vec2 size, Vec2 position = {}) {
  auto* rect = ui::create_element(parent, name);
  rect->set_anchor(anchor);
  rect->set_size(size);
  rect->anchored_position = position;
  return rect;
}

ui::Image* picture(ui::RectTransform& rect, const char* sprite, Color color, bool catches_taps = false) {
  auto* image = rect.game_object().add_component<ui::Image>();
  image->set_sprite(sprite);
  image->color = color;
  image->raycast_target = catches_taps;
  return image;
}

ui::Text* caption(GameObject& parent, const char* name, Vec2 size, Vec2 position, std::string value,
                  int font_size, Color color = Color::white()) {
  auto* rect = element(parent, name, {0.5f, 0.5f}, size, position);
  auto* text = rect->game_object().add_component<ui::Text>();
  text->text = std::move(value);
  text->font_size = font_size;
  text->color = color;
  text->bold = true;
  text->alignment = ui::Alignment::MiddleCenter;
  text->raycast_target = false;
  return text;
}

class TestAdScreen : public engine::Component {
 public:
  RewardedAdUnit* unit = nullptr;
  std::weak_ptr<bool> unit_alive;
  ui::Text* countdown = nullptr;
  GameObject* close_button = nullptr;

 protected:
  void on_frame() override {
    if (unit_alive.expired()) {
      engine().destroy(&game_object());
      return;
    }
    unit->advance(engine().time().unscaled_delta_time());
    if (!unit->showing()) return;
    const bool earned = unit->reward_earned();
    countdown->text = earned
                          ? "Reward earned!"
                          : "Reward in " + std::to_string(static_cast<int>(std::ceil(unit->seconds_left())));
    close_button->set_active(earned);
  }
};

void build_video_card(GameObject& cover, const std::string& network) {
  auto* card = element(cover, "Video", {0.5f, 0.5f}, {900, 700}, {0, 120});
  picture(*card, "ui_panel_rounded", Color::rgba8(34, 38, 58));
  GameObject& c = card->game_object();
  auto* stage = element(c, "Stage", {0.5f, 0.5f}, {820, 440}, {0, 40});
  picture(*stage, "ui_panel_rounded", Color::rgba8(70, 110, 190));
  auto* glow = element(stage->game_object(), "Glow", {0.5f, 0.5f}, {420, 420});
  picture(*glow, "ui_glow", Color::rgba8(255, 230, 150, 160));
  auto* gift = element(stage->game_object(), "Gift", {0.5f, 0.5f}, {240, 226});
  picture(*gift, "emoji_gift", Color::white());
  caption(c, "Network", {820, 80}, {0, -260}, "Rewarded video \xC2\xB7 " + network, 40,
          Color::rgba8(200, 210, 235));
}

}  // namespace

GameObject* open_test_ad_screen(engine::Engine& engine, RewardedAdUnit& unit,
                                std::weak_ptr<bool> unit_alive) {
  engine::Engine::Batch batch(engine);
  auto* canvas = ui::create_canvas(engine, "TestAd", test_ad_sort_order);
  GameObject& root = canvas->game_object();
  engine.keep_across_loads(&root);

  auto* cover = element(root, "Cover", {0.5f, 0.5f}, {0, 0});
  cover->stretch_to_parent();
  // The cover catches every tap: nothing of the game underneath may be pressed while an ad shows.
  picture(*cover, "ui_white", Color::rgba8(12, 14, 24, 245), true);
  GameObject& c = cover->game_object();

  auto* ribbon = element(c, "TestAdLabel", {0.5f, 1}, {620, 130}, {0, -230});
  picture(*ribbon, "ui_button_rounded", Color::rgba8(235, 70, 70));
  caption(ribbon->game_object(), "Text", {600, 110}, {0, 6}, "TEST AD", 72);
  build_video_card(c, unit.network());

  auto* screen = root.add_component<TestAdScreen>();
  screen->unit = &unit;
  screen->unit_alive = std::move(unit_alive);
  screen->countdown = caption(c, "Countdown", {800, 100}, {0, -380}, "", 56, Color::rgba8(255, 220, 90));

  auto* close = element(c, "CloseButton", {1, 1}, {150, 150}, {-110, -110});
  picture(*close, "ui_circle", Color::rgba8(240, 240, 245), true);
  auto* cross = element(close->game_object(), "Cross", {0.5f, 0.5f}, {80, 80});
  picture(*cross, "ui_cross", Color::rgba8(40, 44, 70));
  auto* button = close->game_object().add_component<ui::Button>();
  RewardedAdUnit* target = &unit;
  std::weak_ptr<bool> alive = screen->unit_alive;
  button->on_click.add([target, alive] {
    if (!alive.expired()) target->close();
  });
  screen->close_button = &close->game_object();
  screen->close_button->set_active(false);
  return &root;
}

}  // namespace sdk
