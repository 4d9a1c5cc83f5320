/*
 * Checks the flat list of draw items that collect_draw_items() makes from the canvases: its order,
 * colours, clipping and the data each item carries. Tests build a small hierarchy, collect the
 * list and compare it with values worked out by hand. The same list then serves as the reference
 * for pointer hits, since the topmost target must be the last drawn item that accepts pointers at
 * a point. The final tests change widgets or the screen size between walks, to show that nothing
 * stale is kept.
 */
#include "engine/ui/draw_list.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/text.hpp"
#include "ui_fixture.hpp"

namespace ui_test {
namespace {

using engine::Color;
namespace ui = engine::ui;

class DrawListTest : public UiTest {
 protected:
  // Without a parent the element lands on the fixture's own canvas, as the canvas check in the
  // first test shows.
  ui::Image* image(std::string name, engine::Vec2 size, engine::GameObject* parent = nullptr) {
    return element(std::move(name), size, parent)->game_object().add_component<ui::Image>();
  }
  std::vector<std::string> names(const std::vector<ui::DrawItem>& items) {
    std::vector<std::string> out;
    for (const auto& item : items) out.push_back(item.graphic->game_object().name());
    return out;
  }
};

TEST_F(DrawListTest, HierarchyAndSortOrderGiveTheDrawingOrder) {
  auto* back = image("Back", {1080, 1920});
  image("Icon", {50, 50}, &back->game_object());
  image("Front", {100, 100});
  auto* hidden = image("Hidden", {100, 100});
  hidden->game_object().set_active(false);
  image("Off", {100, 100})->set_enabled(false);
  // Both canvases are made after the main one, so creation order alone would put "Floor" near the
  // end; its sort order of -3 brings it to the front of the list.
  auto* overlay = ui::create_canvas(engine, "Overlay", 3);
  image("Dim", {1080, 1920}, &overlay->game_object());
  auto* under = ui::create_canvas(engine, "Under", -3);
  image("Floor", {1080, 1920}, &under->game_object());

  const auto items = ui::collect_draw_items(engine);
  // A parent comes before its children and siblings keep their order. The inactive object and the
  // disabled image are left out altogether.
  EXPECT_EQ(names(items), (std::vector<std::string>{"Floor", "Back", "Icon", "Front", "Dim"}));
  EXPECT_EQ(items[1].canvas, canvas);
  EXPECT_EQ(items[4].canvas, overlay);

  // Moving a parent takes its whole subtree along, so "Icon" still follows "Back" directly.
  back->game_object().set_as_last_sibling();
  EXPECT_EQ(names(ui::collect_draw_items(engine)),
            (std::vector<std::string>{"Floor", "Front", "Back", "Icon", "Dim"}));
}

TEST_F(DrawListTest, ColourCombinesTintAndEveryGroupAlpha) {
  auto* panel = element("Panel", {500, 500});
  panel->game_object().add_component<ui::CanvasGroup>()->alpha = 0.5f;
  auto* inner = element("Inner", {400, 400}, &panel->game_object());
  inner->game_object().add_component<ui::CanvasGroup>()->alpha = 0.5f;
  auto* face = image("Face", {100, 100}, &inner->game_object());
  face->color = {1, 0, 0, 0.8f};
  face->state_tint = {0.5f, 1, 1, 1};
  const auto items = ui::collect_draw_items(engine);
  // The panel and the inner element have groups but no graphic, so they add no items of their own.
  ASSERT_EQ(items.size(), 1u);
  // Red is 1 × 0.5 from the tint. Alpha is 0.8 × 1 × 0.5 × 0.5 = 0.2, the image's own value times
  // the tint and both groups.
  EXPECT_NEAR(items[0].color.r, 0.5f, 1e-5);
  EXPECT_NEAR(items[0].color.a, 0.2f, 1e-5);
  EXPECT_NEAR(face->drawn_color().a, 0.2f, 1e-5);
}

TEST_F(DrawListTest, MasksClipNestedChildrenAndDropWhatLiesOutside) {
  auto* outer = element("Outer", {400, 400});  // 340..740 × 760..1160
  outer->game_object().add_component<ui::RectMask>();
  auto* inner = element("Inner", {200, 600}, &outer->game_object());  // 440..640 × 660..1260
  inner->game_object().add_component<ui::RectMask>();
  image("Tall", {100, 1000}, &inner->game_object());
  auto* away = image("Away", {50, 50}, &inner->game_object());
  away->rect_transform()->anchored_position = {0, 500};  // above both masks

  const auto items = ui::collect_draw_items(engine);
  ASSERT_EQ(names(items), (std::vector<std::string>{"Tall"}));
  ASSERT_TRUE(items[0].clip.has_value());
  // The clip is the overlap of both masks: x 440..640 from the inner one, y 760..1160 from the
  // outer one. The image itself spans y 460..1460, so its own bounds do not limit the clip.
  EXPECT_TRUE(near_rect(*items[0].clip, {440, 760, 200, 400}));
  EXPECT_TRUE(items[0].contains({540, 1100}));
  EXPECT_FALSE(items[0].contains({540, 1200}));  // on the image but cut off
}

TEST_F(DrawListTest, ItemsCarryWhatTheRendererNeeds) {
  auto* bar = image("Bar", {200, 40});
  bar->sprite = std::make_shared<engine::Sprite>(engine::Sprite{"ProgressFill", {200, 40}});
  bar->type = ui::ImageType::Filled;
  bar->fill_method = ui::FillMethod::Horizontal;
  bar->fill_origin = ui::fill_origin::right;
  bar->set_fill_amount(0.25f);
  auto* clock = image("Clock", {100, 100});
  clock->type = ui::ImageType::Filled;
  clock->set_fill_amount(0.5f);
  auto* label = element("Label", {300, 60})->game_object().add_component<ui::Text>();
  label->text = "Tap to continue";
  label->best_fit = true;
  label->best_fit_max_size = 200;
  label->alignment = ui::Alignment::MiddleCenter;
  label->vertical_overflow = ui::VerticalOverflow::Truncate;
  engine.screen().set_size(540, 960);  // half scale: sizes stay in canvas units

  const auto items = ui::collect_draw_items(engine);
  ASSERT_EQ(items.size(), 3u);
  const auto& b = items[0];
  EXPECT_EQ(b.kind, ui::DrawKind::Image);
  EXPECT_EQ(b.sprite_name(), "ProgressFill");
  // Local units from the bar's centre: the bar spans -100..100, and a quarter filled from the
  // right leaves x 50..100. The texture part must match, hence u from 0.75 to 1; otherwise the
  // picture would be squeezed into the filled part.
  EXPECT_TRUE(near_rect(b.image_rect(), {50, -20, 50, 40}));
  EXPECT_TRUE(near_rect(b.image_uv(), {0.75f, 0, 0.25f, 1}));
  EXPECT_FALSE(b.is_radial());
  EXPECT_TRUE(near_point(b.pixel_scale(), {0.5f, 0.5f}));
  // The corners are those of the whole bar, not of its filled part. At half scale the centre is
  // (270, 480) and the size 100 × 20, which gives (220, 470); the filled part alone would start at
  // x 295.
  EXPECT_TRUE(near_point(b.screen_corners()[0], {220, 470}));

  const auto& c = items[1];
  // Only the type and the amount were set on this image, so the radial look comes from the default
  // fill method.
  EXPECT_TRUE(c.is_radial());
  EXPECT_EQ(c.sprite_name(), "");
  EXPECT_FALSE(c.radial_fan().empty());

  const auto& t = items[2];
  EXPECT_EQ(t.kind, ui::DrawKind::Text);
  const ui::TextRun run = t.text_run();
  EXPECT_EQ(run.text, "Tap to continue");
  // Best fit is worked out from the label's box in canvas units, so the smaller screen does not
  // change the font size in the run.
  EXPECT_EQ(run.font_size, label->fitted_font_size({300, 60}));
  EXPECT_LT(run.font_size, 200);
  EXPECT_EQ(run.alignment, ui::Alignment::MiddleCenter);
  EXPECT_TRUE(run.truncate);
}

TEST_F(DrawListTest, TopmostTargetAgreesWithTheListEverywhere) {
  // Overlaps, a turned and scaled panel, a mask with content sticking out, a group that stops
  // blocking with a child group that blocks again, a second canvas on top, a label that is not
  // a target.
  auto* back = image("Back", {900, 1500});
  auto* panel = element("Panel", {600, 400}, &back->game_object());
  // The turn and the uneven scale also apply to the badge below, so a hit test on upright boxes
  // would disagree with what is drawn.
  panel->transform().local_euler.z = 20;
  panel->transform().local_scale = {1.2f, 0.8f, 1};
  panel->game_object().add_component<ui::Image>();
  image("Badge", {200, 200}, &panel->game_object())->rect_transform()->anchored_position = {250, 150};
  auto* view = element("View", {400, 300}, &back->game_object());
  view->anchored_position = {0, -500};
  view->game_object().add_component<ui::RectMask>();
  image("Long", {1000, 120}, &view->game_object());
  auto* quiet = element("Quiet", {500, 500}, &back->game_object());
  quiet->anchored_position = {200, 500};
  quiet->game_object().add_component<ui::CanvasGroup>()->blocks_raycasts = false;
  image("Ghost", {500, 500}, &quiet->game_object());
  auto* loud = image("Loud", {100, 100}, &quiet->game_object());
  loud->game_object().add_component<ui::CanvasGroup>()->ignore_parent_groups = true;
  auto* label = element("Label", {300, 100}, &back->game_object())->game_object().add_component<ui::Text>();
  label->raycast_target = false;
  auto* top = ui::create_canvas(engine, "Top", 2);
  image("Corner", {300, 300}, &top->game_object())->rect_transform()->set_anchor({1, 1});

  int hits = 0;
  // Steps of 27 and 32 give 41 × 61 = 2501 points, both screen edges included.
  for (float x = 0; x <= 1080; x += 27)
    for (float y = 0; y <= 1920; y += 32) {
      const engine::Vec2 p{x, y};
      const auto items = ui::collect_draw_items(engine);
      ui::Graphic* expected = nullptr;
      // Walks backwards because the last item drawn lies on top; the first one that accepts
      // pointers and contains the point is the answer. Null stays valid where nothing is hit.
      for (auto it = items.rbegin(); it != items.rend() && !expected; ++it)
        if (it->raycast && it->contains(p)) expected = it->graphic;
      ASSERT_EQ(ui::topmost_target(engine, p), expected) << "at " << x << ", " << y;
      // Hits on the large background are not counted, as they would reach the limit without
      // touching any overlap.
      if (expected && expected != back) ++hits;
    }
  EXPECT_GT(hits, 50);  // the probe really crossed the interesting parts
}

// A component that is not part of the interface, as game scripts are.
class Script : public engine::Component {};

TEST_F(DrawListTest, WidgetsAddedOrRemovedAfterAWalkAreSeenByTheNext) {
  auto* rt = element("Slot", {100, 100});
  engine::GameObject& slot = rt->game_object();
  auto* script = slot.add_component<Script>();
  // This walk matters beyond its result: it has now visited the slot while it held no widget, so
  // anything remembered from it would be out of date below.
  EXPECT_TRUE(ui::collect_draw_items(engine).empty());

  // Swapped in place: the script goes, an image comes, the component count stays the same.
  engine.destroy(script);
  // The frame lets the removal take effect before the new component is added.
  frames(1);
  auto* picture = slot.add_component<ui::Image>();
  auto items = ui::collect_draw_items(engine);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].graphic, picture);

  engine.destroy(picture);
  frames(1);
  slot.add_component<ui::CanvasGroup>()->alpha = 0.5f;
  auto* label = slot.add_component<ui::Text>();
  items = ui::collect_draw_items(engine);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].graphic, label);
  // The group sits on the label's own object, and its alpha counts there just as it would from a
  // parent.
  EXPECT_FLOAT_EQ(items[0].color.a, 0.5f);
}

TEST_F(DrawListTest, RefreshingKeepsTransformsWhereElementsAreDrawn) {
  auto* corner = element("Corner", {100, 100});
  corner->set_anchor({1, 0});
  corner->anchored_position = {-60, 60};
  frames(1);  // frame end refreshes every canvas
  // Anchored to the lower right corner: 1080 - 60 = 1020 across and 60 up. The halved screen below
  // halves both, because transforms hold screen pixels.
  EXPECT_TRUE(near_point(corner->transform().position().xy(), {1020, 60}));
  engine.screen().set_size(540, 960);
  frames(1);
  EXPECT_TRUE(near_point(corner->transform().position().xy(), {510, 30}));
}

}  // namespace
}  // namespace ui_test
