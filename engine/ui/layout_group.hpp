#pragma once
// Layout groups place the active children of their element (inactive ones and those that ignore
// layout are skipped). Placement runs on demand whenever geometry below the group is read, so a
// child added, removed, shown or hidden is picked up without any explicit rebuild.
//
// Placed children get their anchors set to the group's upper-left corner; their size is left alone
// on an axis the group does not control.

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/alignment.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
 public:
  Padding padding;
  Alignment child_alignment = Alignment::UpperLeft;

  // Places the children inside the group's current rectangle.
  void apply();
  void apply(Vec2 own_size);
  // The size that holds every child, padding included.
  Vec2 preferred_size() const;

  // The children the group places, in sibling order.
  std::vector<RectTransform*> layout_children() const;

 protected:
  // Slots for the children: x from the left edge and y down from the top edge of the group.
  virtual std::vector<Rect> arrange(Vec2 own_size, const std::vector<RectTransform*>& children) const = 0;
  virtual Vec2 measure(Vec2 own_size, const std::vector<RectTransform*>& children) const = 0;
};

// A row or a column.
class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  // A controlled size is set by the group: the preferred size, or the whole inner size across
  // the line when forced to expand. Along the line, children that do not all fit give way from
  // their preferred towards their minimum sizes, each by the same share of the difference.
  bool control_child_width = false;
  bool control_child_height = false;
  // Along the line, spare room is shared out among the children (as size when controlled).
  bool child_force_expand_width = false;
  bool child_force_expand_height = false;
  bool reverse_arrangement = false;

  Axis axis() const { return axis_; }

 protected:
  explicit LinearLayoutGroup(Axis axis) : axis_(axis) {}
  std::vector<Rect> arrange(Vec2 own_size, const std::vector<RectTransform*>& children) const override;
  Vec2 measure(Vec2 own_size, const std::vector<RectTransform*>& children) const override;

 private:
  Axis axis_;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(Axis::Horizontal) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(Axis::Vertical) {}
};

// The layout group that places an object's children, when it has an active one.
LayoutGroup* active_layout_group(const GameObject* object);

}  // namespace engine::ui
