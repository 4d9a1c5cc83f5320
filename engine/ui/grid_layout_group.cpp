/*
 * Places children in equal cells. grid_shape() settles columns and rows from the child count, and
 * both measure() and arrange() use it, so for the same own_size the reported size and the placed
 * rectangles agree. Rectangles are measured from the group's top-left corner, with y growing
 * downwards.
 */
#include "engine/ui/grid_layout_group.hpp"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

// Rounds up: 7 children in 3 columns give (7 + 3 - 1) / 3 = 3 rows.
int ceil_div(int a, int b) { return b > 0 ? (a + b - 1) / b : a; }

// How many cells of `cell` with `gap` between them fit in `room`; at least one.
int cells_that_fit(float room, float cell, float gap) {
  // Keeps a zero or negative step, as when negative spacing cancels the cell, out of the division
  // below.
  if (cell + gap <= 0) return 1;
  // n cells need n - 1 gaps, so one gap is added to the room: 320 with cells of 100 and gaps of 10
  // gives 330 / 110 = 3. The 0.001 keeps rounding error from losing a cell that just fits.
  return std::max(1, static_cast<int>(std::floor((room + gap + 0.001f) / (cell + gap))));
}

}  // namespace

std::pair<int, int> GridLayoutGroup::grid_shape(Vec2 own_size, int count) const {
  const Vec2 inner{own_size.x - padding.left - padding.right, own_size.y - padding.top - padding.bottom};
  int cols = 1, rows = 1;
  switch (constraint) {
    case Constraint::FixedColumnCount:
      cols = std::max(1, constraint_count);
      rows = std::max(1, ceil_div(count, cols));
      break;
    case Constraint::FixedRowCount:
      rows = std::max(1, constraint_count);
      cols = std::max(1, ceil_div(count, rows));
      break;
    case Constraint::Flexible:
      if (start_axis == Axis::Horizontal) {
        cols = cells_that_fit(inner.x, cell_size.x, spacing.x);
        rows = std::max(1, ceil_div(count, cols));
      } else {
        rows = cells_that_fit(inner.y, cell_size.y, spacing.y);
        cols = std::max(1, ceil_div(count, rows));
      }
      break;
  }
  // Only as many lines along the filling direction as the children need.
  if (start_axis == Axis::Horizontal)
    cols = std::clamp(count, 1, cols);
  else
    rows = std::clamp(count, 1, rows);
  return {cols, rows};
}

std::vector<Rect> GridLayoutGroup::arrange(Vec2 own_size, const std::vector<RectTransform*>& children) const {
  const int n = static_cast<int>(children.size());
  if (n == 0) return {};
  const auto [cols, rows] = grid_shape(own_size, n);
  const Vec2 block = measure(own_size, children);
  const Vec2 fraction = alignment_fraction(child_alignment);
  const float offset_x = (own_size.x - block.x) * fraction.x;
  // The vertical fraction counts up from the bottom while y here runs down: a fraction of 1 gives
  // no offset and puts the block at the top.
  const float offset_y = (own_size.y - block.y) * (1 - fraction.y);
  const bool from_right = start_corner == Corner::UpperRight || start_corner == Corner::LowerRight;
  const bool from_bottom = start_corner == Corner::LowerLeft || start_corner == Corner::LowerRight;

  std::vector<Rect> out(children.size());
  for (int i = 0; i < n; ++i) {
    int col = start_axis == Axis::Horizontal ? i % cols : i / rows;
    int row = start_axis == Axis::Horizontal ? i / cols : i % rows;
    // Mirroring leaves the gap of a short last line opposite the start corner: 5 children in 3
    // columns from the right take columns 2, 1, 0, then 2, 1.
    if (from_right) col = cols - 1 - col;
    if (from_bottom) row = rows - 1 - row;
    out[static_cast<std::size_t>(i)] = {
        offset_x + padding.left + static_cast<float>(col) * (cell_size.x + spacing.x),
        offset_y + padding.top + static_cast<float>(row) * (cell_size.y + spacing.y), cell_size.x,
        cell_size.y};
  }
  return out;
}

Vec2 GridLayoutGroup::measure(Vec2 own_size, const std::vector<RectTransform*>& children) const {
  const int n = static_cast<int>(children.size());
  const Vec2 pad{padding.left + padding.right, padding.top + padding.bottom};
  if (n == 0) return pad;
  const auto [cols, rows] = grid_shape(own_size, n);
  return {pad.x + static_cast<float>(cols) * cell_size.x + static_cast<float>(cols - 1) * spacing.x,
          pad.y + static_cast<float>(rows) * cell_size.y + static_cast<float>(rows - 1) * spacing.y};
}

}  // namespace engine::ui
