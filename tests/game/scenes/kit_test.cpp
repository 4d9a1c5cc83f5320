// The interface kit's pieces: where they put their parts and how they keep them readable.
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/ui/canvas.hpp"
#include "game/scenes/kit/dim_behind.hpp"
#include "game/scenes/kit/keep_inside.hpp"
#include "game/scenes/kit/kit.hpp"

namespace {

using engine::Rect;
using engine::Vec2;
namespace ui = engine::ui;

// Shared edges count as inside, and each edge may stick out by 0.01 to absorb float rounding: an
// inner left edge at 19.995 passes against an outer one at 20.
bool inside(Rect inner, Rect outer) {
  return inner.x >= outer.x - 0.01f && inner.y >= outer.y - 0.01f &&
         inner.x + inner.w <= outer.x + outer.w + 0.01f && inner.y + inner.h <= outer.y + outer.h + 0.01f;
}

class KitTest : public ::testing::Test {
 protected:
  // One canvas unit is one pixel.
  KitTest() {
    // The screen gets its size before the canvas is created, and the tests below rely on 1080x1920
    // in the numbers they expect.
    engine.screen().set_size(1080, 1920);
    root = &ui::create_canvas(engine, "Canvas")->game_object();
  }
  engine::Engine engine;
  engine::GameObject* root = nullptr;
};

// Vertical checks here read y as growing upwards, with a rectangle's y as its bottom edge. "Above"
// therefore means that one piece's y is at least the other's y plus its height.
TEST_F(KitTest, APopupLaysItsActionsOutInARowUnderItsMessage) {
  auto popup = kit::popup(*root, "Panel",
                          {.place = {.size = {860, 700}},
                           .title = "Level Failed",
                           .body = "Time is up!",
                           .actions = {{"RetryButton", "Retry", [] {}}, {"HomeButton", "Home", [] {}}}});
  const Rect card = popup.panel->world_rect();
  // This has to stop the test on failure, because both actions are indexed right below.
  ASSERT_EQ(popup.actions.size(), 2u);
  const Rect retry = ui::rect_of(&popup.actions[0]->game_object())->world_rect();
  const Rect home = ui::rect_of(&popup.actions[1]->game_object())->world_rect();
  EXPECT_TRUE(inside(retry, card));
  EXPECT_TRUE(inside(home, card));
  EXPECT_LT(retry.x + retry.w, home.x) << "side by side, in their order";
  EXPECT_FLOAT_EQ(retry.y, home.y);
  // Two centres placed evenly about the card's centre add up to twice that centre. With a card
  // centred at 540, buttons centred at 400 and 680 give 1080, while a pair shifted right by 10
  // gives 1100 and fails.
  EXPECT_NEAR(retry.center().x + home.center().x, 2 * card.center().x, 0.5f) << "centred as a pair";
  // The card's layout group places only the actions: title, message and content keep theirs.
  const Rect title = popup.title->rect_transform()->world_rect();
  const Rect message = popup.body->rect_transform()->world_rect();
  EXPECT_TRUE(inside(title, card));
  EXPECT_GE(message.y, retry.y + retry.h) << "the message sits above the actions";
  EXPECT_GE(title.y, message.y + message.h) << "the title above the message";
  EXPECT_TRUE(inside(popup.content->world_rect(), card));
}

TEST_F(KitTest, CaptionsTooLongForTheirButtonShrinkToFitIt) {
  // The captions grow from one short word to two words, so the same button is tried with text of
  // quite different lengths.
  for (const char* caption : {"Spin", "Compass", "Magnifying glass"}) {
    auto made = kit::icon_button(*root, caption, {.icon = "emoji_compass", .caption = caption});
    auto* text = made.button->game_object().find("Tag")->find("Label")->get_component<ui::Text>();
    const Vec2 box = text->rect_transform()->size();
    const int size = text->fitted_font_size(box);
    // The text is measured at the size the fitting chose, not at its nominal one. The box width is
    // passed only for text that wraps; otherwise 0 is passed, and the width check below shows
    // whether the text fits.
    const Vec2 extent = ui::Text::measure(*text, size, text->wrap ? box.x : 0);
    EXPECT_LE(extent.x, box.x) << caption;
    EXPECT_LE(extent.y, box.y) << caption;
    EXPECT_FALSE(made.badge->active_self()) << "a badge shows only when asked for";
    EXPECT_FALSE(made.plus->active_self());
  }
}

TEST_F(KitTest, ACardThatWouldLeaveItsParentIsMovedBackInsideClearOfTheMargins) {
  auto* layer = kit::element(*root, "Layer", kit::fill());
  auto* card = kit::element(layer->game_object(), "Card", {.size = {400, 200}});
  auto* keep = card->game_object().add_component<kit::KeepInside>();
  keep->margin = {.left = 20, .right = 20, .top = 300, .bottom = 400};
  // The room is the 1080x1920 screen less the margins: it starts at x 20 and y 400 and is 1040 by
  // 1220, so it ends at x 1060 and y 1620.
  const Rect room{20, 400, 1080 - 40, 1920 - 700};
  struct Case {
    const char* where;
    Vec2 at;        // the card's centre as placed, screen pixels
    Vec2 expected;  // its centre after keeping it inside
  };
  // The card is 400x200, so its centre must stay 200 from the room's sides and 100 from its bottom
  // and top. That allows x from 220 to 860 and y from 500 to 1520. A centre at (50, 960) moves to
  // (220, 960), and one at (0, 0) is corrected on both axes to (220, 500).
  const Case cases[] = {
      {"well inside", {540, 960}, {540, 960}},
      {"past the left edge", {50, 960}, {220, 960}},
      {"past the right edge", {1070, 960}, {860, 960}},
      {"on the bars below", {540, 300}, {540, 500}},
      {"under the header", {540, 1900}, {540, 1520}},
      {"in a lower corner", {0, 0}, {220, 500}},
  };
  for (const Case& c : cases) {
    card->set_world_position(c.at);
    // The correction is called directly, so its result is checked without stepping a frame. The
    // position is set afresh before each call, which keeps the cases independent.
    keep->apply();
    EXPECT_NEAR(card->world_position().x, c.expected.x, 0.01f) << c.where;
    EXPECT_NEAR(card->world_position().y, c.expected.y, 0.01f) << c.where;
    EXPECT_TRUE(inside(card->world_rect(), room)) << c.where;
  }
  // A card wider than the room is centred in it rather than pushed to one side.
  card->set_size({1200, 200});
  // At 1200 wide the card cannot fit between x 20 and 1060, so holding one edge would push the
  // other further out. The expected centre is 20 + 1040 / 2 = 540, well away from the starting
  // 100.
  card->set_world_position({100, 960});
  keep->apply();
  EXPECT_NEAR(card->world_position().x, room.center().x, 0.01f);
}

TEST_F(KitTest, TheDimmingBehindADialogFadesAsTheDialogShrinksAndIsClearWhenItHides) {
  auto* dim = kit::backdrop(*root, "Dim", {.color = engine::Color::black(), .catches_taps = false});
  auto* dialog = kit::element(*root, "Dialog", kit::fill());
  auto* fade = dim->game_object().add_component<kit::DimBehind>();
  fade->dialog = &dialog->game_object();
  fade->alpha = 0.6f;
  auto* image = dim->game_object().get_component<ui::Image>();
  struct Case {
    float scale;
    bool shown;
    float alpha;
  };
  // The expected alpha is the full 0.6 times the dialog's scale, so scale 0.5 gives 0.3. The last
  // case keeps scale 1 but hides the dialog, which shows that being inactive clears the dimming on
  // its own.
  for (const Case& c : {Case{1, true, 0.6f}, Case{0.5f, true, 0.3f}, Case{0, true, 0}, Case{1, false, 0}}) {
    dialog->game_object().transform().local_scale = {c.scale, c.scale, 1};
    dialog->game_object().set_active(c.shown);
    fade->apply();
    EXPECT_FLOAT_EQ(image->color.a, c.alpha) << "scale " << c.scale << (c.shown ? " shown" : " hidden");
  }
  EXPECT_EQ(dim->world_rect().w, 1080) << "the dimming itself never shrinks";
}

}  // namespace
