/*
 * Checks where layout groups, the grid and the size fitter put their children, with the expected
 * rectangles worked out by hand. A test builds one group, adds children and reads their rectangles
 * straight after each change, without a frame or a rebuild call, so layout has to be current
 * whenever it is read. The last test covers the other route, in which refresh_subtree() writes the
 * laid-out places into the transforms.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/ui/content_size_fitter.hpp"
#include "engine/ui/draw_list.hpp"
#include "engine/ui/grid_layout_group.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/layout_group.hpp"
#include "ui_fixture.hpp"

namespace ui_test {
namespace {

using engine::Rect;
using engine::Vec2;
namespace ui = engine::ui;

class LayoutTest : public UiTest {
 protected:
  // A 400 × 600 group centred on the screen: x 340..740, y 660..1260.
  template <class Group>
  Group* group(Vec2 size = {400, 600}) {
    // Call this before child(), which hangs its elements under the holder set here.
    holder = element("Group", size);
    return holder->game_object().add_component<Group>();
  }
  ui::RectTransform* child(Vec2 size) {
    auto* rt = element("Child" + std::to_string(children.size()), size, &holder->game_object());
    // Indexes follow creation order and include hidden or ignored children, so they can differ
    // from places in the layout.
    children.push_back(rt);
    return rt;
  }

  ui::RectTransform* holder = nullptr;
  std::vector<ui::RectTransform*> children;
};

TEST_F(LayoutTest, ColumnStacksFromTheTopWithPaddingAndSpacingSkippingHiddenAndIgnored) {
  auto* column = group<ui::VerticalLayoutGroup>();
  // In the order left, right, top, bottom: the first child starts at x 340 + 20 and its top edge
  // is at 1260 - 10.
  column->padding = {20, 0, 10, 0};
  column->spacing = 5;
  child({200, 100});
  child({150, 100})->game_object().set_active(false);
  child({200, 100})->game_object().add_component<ui::LayoutElement>()->ignore_layout = true;
  child({100, 50});
  child({200, 100});

  // Each lower edge is the previous one less the spacing and the child's own height: 1150, then
  // 1150 - 5 - 50 = 1095, then 1095 - 5 - 100 = 990. The hidden and the ignored child leave no gap
  // and no extra spacing.
  EXPECT_TRUE(near_rect(children[0]->world_rect(), {360, 1150, 200, 100}));
  EXPECT_TRUE(near_rect(children[3]->world_rect(), {360, 1095, 100, 50}));
  EXPECT_TRUE(near_rect(children[4]->world_rect(), {360, 990, 200, 100}));
  // The ignored child stays where its own fields put it: centred in the group.
  EXPECT_TRUE(near_rect(children[2]->world_rect(), {440, 910, 200, 100}));

  // Showing the hidden one takes its place in line without any rebuild call.
  children[1]->game_object().set_active(true);
  EXPECT_TRUE(near_rect(children[1]->world_rect(), {360, 1045, 150, 100}));
  EXPECT_TRUE(near_rect(children[4]->world_rect(), {360, 885, 200, 100}));
  // Width is the left padding plus the widest child, 20 + 200. Height counts the four children in
  // line and leaves out the ignored one.
  EXPECT_TRUE(near_point(column->preferred_size(), {220, 10 + 100 + 5 + 100 + 5 + 50 + 5 + 100}));
}

TEST_F(LayoutTest, RowAlignsItsBlockAndCentresAcross) {
  auto* row = group<ui::HorizontalLayoutGroup>({400, 200});  // x 340..740, y 860..1060
  row->spacing = 10;
  row->child_alignment = ui::Alignment::MiddleCenter;
  for (int i = 0; i < 3; ++i) child({100, 50});
  // The block is 3 × 100 + 2 × 10 = 320 wide, so half of the 80 left over goes on each side: 340 +
  // 40 = 380.
  EXPECT_TRUE(near_rect(children[0]->world_rect(), {380, 935, 100, 50}));
  EXPECT_TRUE(near_rect(children[2]->world_rect(), {600, 935, 100, 50}));

  row->child_alignment = ui::Alignment::LowerRight;
  // The same block now ends at the right edge, 740 - 320 = 420, and rests on the bottom of the
  // group.
  EXPECT_TRUE(near_rect(children[0]->world_rect(), {420, 860, 100, 50}));
  row->reverse_arrangement = true;
  // Reversing swaps places inside the block without moving it: the first child takes the last
  // place, 420 + 2 × 110 = 640.
  EXPECT_TRUE(near_rect(children[0]->world_rect(), {640, 860, 100, 50}));
}

TEST_F(LayoutTest, ControlledSizesExpandToFillOrShrinkTowardsTheirMinimum) {
  auto* row = group<ui::HorizontalLayoutGroup>({400, 200});
  row->spacing = 10;
  row->control_child_width = row->control_child_height = true;
  row->child_force_expand_width = row->child_force_expand_height = true;
  for (int i = 0; i < 3; ++i) child({50, 50});
  const float share = (400 - 20) / 3.f;
  EXPECT_TRUE(near_rect(children[0]->world_rect(), {340, 860, share, 200}));
  EXPECT_TRUE(near_rect(children[2]->world_rect(), {340 + 2 * (share + 10), 860, share, 200}));

  // Two children wanting 100 and 200 (at least 50 each) in a 200-wide row: each gives up half
  // of what lies between its minimum and its wish.
  engine.destroy_immediate(&children[2]->game_object());
  // The object is already gone, so its dangling pointer must leave the list too.
  children.pop_back();
  row->spacing = 0;
  // Forced expansion is off so that the wide row further down leaves its spare 100 units empty
  // instead of stretching the children past their wishes.
  row->child_force_expand_width = false;
  holder->size_delta = {200, 200};
  const float wishes[] = {100, 200};
  for (int i = 0; i < 2; ++i) {
    auto* le = children[static_cast<std::size_t>(i)]->game_object().add_component<ui::LayoutElement>();
    le->preferred_width = wishes[i];
    le->min_width = 50;
  }
  // The minimums add up to 100 and the wishes to 300, so a width of 200 lies halfway: 50 + 25 = 75
  // and 50 + 75 = 125.
  EXPECT_NEAR(children[0]->size().x, 75, 0.01f);
  EXPECT_NEAR(children[1]->size().x, 125, 0.01f);
  // Room enough again: the wishes.
  holder->size_delta = {400, 200};
  EXPECT_NEAR(children[0]->size().x, 100, 0.01f);
  EXPECT_NEAR(children[1]->size().x, 200, 0.01f);
}

TEST_F(LayoutTest, GridFillsCellsFromItsStartCorner) {
  struct Case {
    const char* what;
    ui::GridLayoutGroup::Constraint constraint;
    ui::GridLayoutGroup::Corner corner;
    ui::Axis start_axis;
    std::vector<Vec2> lower_lefts;  // of the five children, screen pixels
  };
  using G = ui::GridLayoutGroup;
  // The group is 350 × 600: x 365..715, y 660..1260. Cells 100 × 100, 10 apart; the block of
  // cells keeps to the upper left whatever corner the filling starts from.
  const std::vector<Case> cases = {
      {"two columns from the top left",
       G::Constraint::FixedColumnCount,
       G::Corner::UpperLeft,
       ui::Axis::Horizontal,
       {{365, 1160}, {475, 1160}, {365, 1050}, {475, 1050}, {365, 940}}},
      {"as many columns as fit",
       G::Constraint::Flexible,
       G::Corner::UpperLeft,
       ui::Axis::Horizontal,
       {{365, 1160}, {475, 1160}, {585, 1160}, {365, 1050}, {475, 1050}}},
      {"from the lower right",
       G::Constraint::FixedColumnCount,
       G::Corner::LowerRight,
       ui::Axis::Horizontal,
       {{475, 940}, {365, 940}, {475, 1050}, {365, 1050}, {475, 1160}}},
      {"column by column",
       G::Constraint::FixedRowCount,
       G::Corner::UpperLeft,
       ui::Axis::Vertical,
       {{365, 1160}, {365, 1050}, {475, 1160}, {475, 1050}, {585, 1160}}},
  };
  auto* grid = group<G>({350, 600});
  grid->spacing = {10, 10};
  grid->constraint_count = 2;
  // The children's own 30 × 30 does not matter: the grid gives each one the size of a cell.
  for (int i = 0; i < 5; ++i) child({30, 30});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The one grid serves all cases, so each round sets all three fields and nothing carries over
    // from the round before.
    grid->constraint = c.constraint;
    grid->start_corner = c.corner;
    grid->start_axis = c.start_axis;
    for (std::size_t i = 0; i < 5; ++i) {
      const Rect r = children[i]->world_rect();
      EXPECT_TRUE(near_rect(r, {c.lower_lefts[i].x, c.lower_lefts[i].y, 100, 100})) << "child " << i;
    }
  }
}

TEST_F(LayoutTest, ContentSizeFitterGrowsWithTheList) {
  auto* list = group<ui::VerticalLayoutGroup>({400, 10});
  list->padding = {0, 0, 20, 20};
  list->spacing = 10;
  // Anchored along the whole top edge with the pivot at the top, the list takes its parent's width
  // and grows downwards while its upper edge stays at 1920.
  holder->set_anchors({0, 1}, {1, 1});
  holder->pivot = {0.5f, 1};
  holder->size_delta = {0, 10};
  auto* fitter = holder->game_object().add_component<ui::ContentSizeFitter>();
  fitter->vertical_fit = ui::ContentSizeFitter::Fit::PreferredSize;
  for (int i = 0; i < 3; ++i) child({300, 100});
  // The height is 20 + 3 × 100 + 2 × 10 + 20 = 360; a fourth child adds 100 and one more spacing,
  // giving 470.
  EXPECT_TRUE(near_rect(holder->world_rect(), {0, 1920 - 360, 1080, 360}));
  child({300, 100});
  EXPECT_TRUE(near_rect(holder->world_rect(), {0, 1920 - 470, 1080, 470}));
  EXPECT_TRUE(near_rect(children[3]->world_rect(), {0, 1920 - 450, 300, 100}));
}

TEST_F(LayoutTest, RefreshedSubtreeShowsLaidOutPlacesInTheTransforms) {
  auto* row = group<ui::HorizontalLayoutGroup>({400, 200});
  row->spacing = 20;
  for (int i = 0; i < 3; ++i) child({100, 100});
  ui::refresh_subtree(*holder);
  // Local positions of the children's pivots, from the group's centre.
  EXPECT_FLOAT_EQ(children[0]->transform().local_position.x, -150);
  EXPECT_FLOAT_EQ(children[2]->transform().local_position.x, 90);
  // A child added this frame is placed as soon as the subtree is refreshed again.
  child({100, 100});
  ui::refresh_subtree(*holder);
  EXPECT_FLOAT_EQ(children[3]->transform().local_position.x, 210);
  // Layout keeps its children in place against stray Transform writes.
  children[1]->transform().local_position.x = 999;
  ui::refresh_subtree(*holder);
  EXPECT_FLOAT_EQ(children[1]->transform().local_position.x, -30);
}

}  // namespace
}  // namespace ui_test
