/*
 * Checks the geometry of images: the part of a box a fill amount leaves visible, the outline of a
 * radial fill, and the letter-boxing of a sprite with its aspect kept. These tests use bare Image
 * objects and one shared box, since the results depend only on the image's fields and the
 * rectangle passed in. The last two need the engine fixture, because they look sprites up in the
 * library or resize a real element.
 */
#include "engine/ui/image.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "ui_fixture.hpp"

namespace ui_test {
namespace {

using engine::Rect;
using engine::Vec2;
namespace ui = engine::ui;

// Centred on the origin and twice as wide as high, so mixing up the axes or the sides changes the
// result.
constexpr Rect box{-100, -50, 200, 100};

TEST(ImageFill, BarFillsShowThePartNearTheirOrigin) {
  struct Case {
    ui::FillMethod method;
    int origin;
    float amount;
    Rect shown;
  };
  // The far origins show the sum: a quarter of 200 is 50, so the right fill starts at 100 - 50 =
  // 50; 0.3 of 100 is 30, so the top fill starts at 50 - 30 = 20. An amount of 0 keeps the full
  // height but no width.
  const std::vector<Case> cases = {
      {ui::FillMethod::Horizontal, ui::fill_origin::left, 0.25f, {-100, -50, 50, 100}},
      {ui::FillMethod::Horizontal, ui::fill_origin::right, 0.25f, {50, -50, 50, 100}},
      {ui::FillMethod::Vertical, ui::fill_origin::bottom, 0.3f, {-100, -50, 200, 30}},
      {ui::FillMethod::Vertical, ui::fill_origin::top, 0.3f, {-100, 20, 200, 30}},
      {ui::FillMethod::Horizontal, ui::fill_origin::left, 0, {-100, -50, 0, 100}},
      {ui::FillMethod::Vertical, ui::fill_origin::top, 1, box},
  };
  for (const auto& c : cases) {
    ui::Image image;
    image.type = ui::ImageType::Filled;
    image.fill_method = c.method;
    image.fill_origin = c.origin;
    image.set_fill_amount(c.amount);
    EXPECT_TRUE(near_rect(image.filled_rect(box), c.shown))
        << "method " << static_cast<int>(c.method) << " origin " << c.origin << " amount " << c.amount;
    // A simple image shows everything whatever its fill amount says.
    image.type = ui::ImageType::Simple;
    EXPECT_EQ(image.filled_rect(box), box);
  }
}

TEST(ImageFill, AmountIsClampedAndNotANumberIsEmpty) {
  ui::Image image;
  EXPECT_FLOAT_EQ(image.fill_amount(), 1);
  // Not-a-number needs its own case because every ordering comparison with it is false, so an
  // ordinary clamp can let it through.
  const std::vector<std::pair<float, float>> cases = {{0.4f, 0.4f},
                                                      {-0.5f, 0},
                                                      {1.5f, 1},
                                                      {std::numeric_limits<float>::quiet_NaN(), 0},
                                                      {std::numeric_limits<float>::infinity(), 1}};
  for (auto [given, kept] : cases) {
    image.set_fill_amount(given);
    EXPECT_FLOAT_EQ(image.fill_amount(), kept) << given;
  }
}

TEST(ImageFill, RadialFillFanWalksTheEdgeFromItsOrigin) {
  ui::Image image;
  image.type = ui::ImageType::Filled;
  image.fill_method = ui::FillMethod::Radial360;
  image.fill_origin = ui::fill_origin::radial_top;

  // A quarter, clockwise from the top: centre, top middle, top-right corner, right middle.
  image.set_fill_amount(0.25f);
  std::vector<Vec2> fan = image.radial_fill_fan(box);
  // The corner has to be a point of its own: a straight line from the top middle to the right
  // middle would cut it off.
  ASSERT_EQ(fan.size(), 4u);
  EXPECT_TRUE(near_point(fan[0], {0, 0}));
  EXPECT_TRUE(near_point(fan[1], {0, 50}));
  EXPECT_TRUE(near_point(fan[2], {100, 50}));
  EXPECT_TRUE(near_point(fan[3], {100, 0}));

  // Counter-clockwise from the bottom, an eighth of a turn ends on the left half of the bottom edge.
  image.fill_origin = ui::fill_origin::radial_bottom;
  image.fill_clockwise = false;
  image.set_fill_amount(0.125f);
  fan = image.radial_fill_fan(box);
  // Angles are true angles, not stretched to the box: 45° from the centre goes 50 down and 50
  // across, well short of the corner at x 100. No corner is passed, so three points are enough.
  ASSERT_EQ(fan.size(), 3u);
  EXPECT_TRUE(near_point(fan[1], {0, -50}));
  EXPECT_TRUE(near_point(fan[2], {50, -50}));  // 45° from straight down, to the right when turning left

  // Full: every corner, closing where it began; empty: nothing at all.
  image.set_fill_amount(1);
  fan = image.radial_fill_fan(box);
  // Seven points: the centre, the start, four corners and the start again.
  ASSERT_EQ(fan.size(), 7u);
  EXPECT_TRUE(near_point(fan.back(), fan[1]));
  image.set_fill_amount(0);
  EXPECT_TRUE(image.radial_fill_fan(box).empty());
}

TEST(ImageAspect, PreservedAspectLetterBoxesTheSprite) {
  ui::Image image;
  image.sprite = std::make_shared<engine::Sprite>(engine::Sprite{"Coin", {400, 100}});
  EXPECT_EQ(image.drawn_rect(box), box);
  image.preserve_aspect = true;
  // The smaller of 200 / 400 and 100 / 100 is the scale, so the sprite becomes 200 × 50 and is
  // centred in height. The tall sprite below has scale 1, limited by height, and is centred
  // across.
  EXPECT_TRUE(near_rect(image.drawn_rect(box), {-100, -25, 200, 50}));
  image.sprite = std::make_shared<engine::Sprite>(engine::Sprite{"Tall", {50, 100}});
  EXPECT_TRUE(near_rect(image.drawn_rect(box), {-25, -50, 50, 100}));
  // A picture without size cannot be letter-boxed.
  image.sprite = std::make_shared<engine::Sprite>(engine::Sprite{"Empty", {0, 0}});
  EXPECT_EQ(image.drawn_rect(box), box);
}

TEST_F(UiTest, SpritesAreSetByNameFromTheLibrary) {
  engine.service<engine::SpriteLibrary>().add({"Chest", {300, 200}});
  auto* image = element("Chest", {10, 10})->game_object().add_component<ui::Image>();
  EXPECT_EQ(image->sprite_name(), "");
  image->set_sprite("Chest");
  EXPECT_EQ(image->sprite_name(), "Chest");
  EXPECT_TRUE(near_point(image->natural_size(), {300, 200}));
  image->set_sprite("NotDrawnYet");  // art that comes later keeps its name meanwhile
  EXPECT_EQ(image->sprite_name(), "NotDrawnYet");
  // The same pointer, not just the same name: image and library share one sprite object even for a
  // name that was never added.
  EXPECT_EQ(engine.service<engine::SpriteLibrary>().get("NotDrawnYet"), image->sprite);
  image->set_sprite("");
  EXPECT_EQ(image->sprite, nullptr);
}

TEST_F(UiTest, NativeSizeTakesTheSpritesPixels) {
  auto* rt = element("Icon", {10, 10});
  auto* image = rt->game_object().add_component<ui::Image>();
  image->sprite = std::make_shared<engine::Sprite>(engine::Sprite{"Key", {64, 48}});
  image->set_native_size();
  EXPECT_TRUE(near_point(rt->size(), {64, 48}));
}

}  // namespace
}  // namespace ui_test
