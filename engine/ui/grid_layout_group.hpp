#pragma once
// Children in a grid of equal cells, filled row by row (or column by column) from a corner.

#include "engine/ui/layout_group.hpp"

namespace engine::ui {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vec2 cell_size{100, 100};
  Vec2 spacing;
  Corner start_corner = Corner::UpperLeft;
  Axis start_axis = Axis::Horizontal;
  // Flexible fits as many cells per row (or column) as the group's size allows.
  Constraint constraint = Constraint::Flexible;
  int constraint_count = 2;

  // Columns and rows for `count` children in a group of `own_size`.
  std::pair<int, int> grid_shape(Vec2 own_size, int count) const;

 protected:
  std::vector<Rect> arrange(Vec2 own_size, const std::vector<RectTransform*>& children) const override;
  Vec2 measure(Vec2 own_size, const std::vector<RectTransform*>& children) const override;
};

}  // namespace engine::ui
