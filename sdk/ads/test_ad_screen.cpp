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
#include "sdk/ads/test_ad_pieces.hpp"

namespace sdk {
namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using test_ad::caption;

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
  GameObject& c = test_ad::showcase(cover, {.name = "Video",
                                            .size = {900, 700},
                                            .position = {0, 120},
                                            .stage_y = 40,
                                            .stage_color = Color::rgba8(70, 110, 190),
                                            .glow_color = Color::rgba8(255, 230, 150, 160),
                                            .icon_name = "Gift",
                                            .icon = "emoji_gift",
                                            .icon_size = {240, 226}});
  caption(c, "Network", {820, 80}, {0, -260}, "Rewarded video \xC2\xB7 " + network, 40,
          Color::rgba8(200, 210, 235));
}

}  // namespace

GameObject* open_test_ad_screen(engine::Engine& engine, RewardedAdUnit& unit,
                                std::weak_ptr<bool> unit_alive) {
  engine::Engine::Batch batch(engine);
  const test_ad::Cover parts = test_ad::open_cover(engine, "TestAd");
  GameObject& root = *parts.root;
  GameObject& c = *parts.cover;
  build_video_card(c, unit.network());

  auto* screen = root.add_component<TestAdScreen>();
  screen->unit = &unit;
  screen->unit_alive = std::move(unit_alive);
  screen->countdown = caption(c, "Countdown", {800, 100}, {0, -380}, "", 56, Color::rgba8(255, 220, 90));

  RewardedAdUnit* target = &unit;
  std::weak_ptr<bool> alive = screen->unit_alive;
  screen->close_button = test_ad::close_button(c, [target, alive] {
    if (!alive.expired()) target->close();
  });
  screen->close_button->set_active(false);
  return &root;
}

}  // namespace sdk
