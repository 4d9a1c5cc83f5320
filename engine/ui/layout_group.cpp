/*
 * Computes slots for a group's children and writes them into the children's anchors, position and
 * size. LayoutGroup gathers the children and turns slots into fields, while LinearLayoutGroup
 * supplies the arithmetic for rows and columns through arrange and measure. Both work on raw
 * sizes, so the group's own rectangle has to be settled before apply runs. Nested groups are
 * measured by recursion: measure asks ui::preferred_size about a child, which may ask that child's
 * own group.
 */
#include "engine/ui/layout_group.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/ui/content_size_fitter.hpp"
#include "engine/ui/layout_element.hpp"

namespace engine::ui {
namespace {

float along(Vec2 v, Axis axis) { return axis == Axis::Horizontal ? v.x : v.y; }

// The child's size as its own fields give it inside a group of `own_size`.
Vec2 current_size(const RectTransform& child, Vec2 own_size) {
  return child.place_in(Rect{0, 0, own_size.x, own_size.y}).size;
}

}  // namespace

// With several groups on one object, the first active and enabled one places the children and the
// others have no say.
LayoutGroup* active_layout_group(const GameObject* object) {
  if (!object) return nullptr;
  for (auto* group : parts_of(*object).layout_groups)
    if (group->is_active_and_enabled()) return group;
  return nullptr;
}

std::vector<RectTransform*> LayoutGroup::layout_children() const {
  std::vector<RectTransform*> out;
  for (auto* child : game_object().children())
    if (auto* rt = rect_of(child); rt && takes_part_in_layout(*rt)) out.push_back(rt);
  return out;
}

void LayoutGroup::apply() {
  if (const auto* rt = rect_of(&game_object())) apply(rt->size_raw());
}

void LayoutGroup::apply(Vec2 own_size) {
  const auto children = layout_children();
  // Fitters run before arrange because arrange reads the children's current sizes, which a fitter
  // can change.
  for (auto* child : children)
    if (auto* fitter = active_size_fitter(&child->game_object())) fitter->apply(own_size);
  const auto slots = arrange(own_size, children);
  for (std::size_t i = 0; i < children.size() && i < slots.size(); ++i) {
    RectTransform& child = *children[i];
    const Rect& slot = slots[i];
    // With both anchors on one point the anchor span is zero, so size_delta is the size itself. A
    // child that was stretched keeps the size it had in the slot but stops following the group's
    // rectangle through its anchors.
    child.set_anchor({0, 1});
    child.size_delta = {slot.w, slot.h};
    // Slots count y downwards and anchored positions count it upwards, hence the minus sign. A
    // slot at (10, 20) sized 100 by 40 with a centred pivot gives the position (60, -40).
    child.anchored_position = {slot.x + child.pivot.x * slot.w, -(slot.y + (1 - child.pivot.y) * slot.h)};
  }
}

Vec2 LayoutGroup::preferred_size() const {
  const auto* rt = rect_of(&game_object());
  return measure(rt ? rt->size_raw() : Vec2{}, layout_children());
}

// ---- rows and columns ----

std::vector<Rect> LinearLayoutGroup::arrange(Vec2 own_size,
                                             const std::vector<RectTransform*>& children) const {
  // From here on "main" is the direction of the line and "cross" the one across it, so the same
  // arithmetic serves rows and columns.
  const bool horizontal = axis_ == Axis::Horizontal;
  const Axis cross_axis = horizontal ? Axis::Vertical : Axis::Horizontal;
  const bool control_main = horizontal ? control_child_width : control_child_height;
  const bool control_cross = horizontal ? control_child_height : control_child_width;
  const bool expand_main = horizontal ? child_force_expand_width : child_force_expand_height;
  const bool expand_cross = horizontal ? child_force_expand_height : child_force_expand_width;
  const float pad_main_start = horizontal ? padding.left : padding.top;
  const float pad_main = horizontal ? padding.left + padding.right : padding.top + padding.bottom;
  const float pad_cross_start = horizontal ? padding.top : padding.left;
  const float pad_cross = horizontal ? padding.top + padding.bottom : padding.left + padding.right;
  const Vec2 fraction = alignment_fraction(child_alignment);
  const float align_main = horizontal ? fraction.x : 1 - fraction.y;  // 0 = start (left / top)
  const float align_cross = horizontal ? 1 - fraction.y : fraction.x;

  const std::size_t n = children.size();
  // Returning here also keeps n - 1 below from wrapping around, as n is unsigned.
  if (n == 0) return {};
  const float inner_main = along(own_size, axis_) - pad_main;
  const float inner_cross = along(own_size, cross_axis) - pad_cross;

  std::vector<float> main(n), cross(n), slot(n), least(n);
  const float gaps = spacing * static_cast<float>(n - 1);
  float total = gaps, total_least = gaps;
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 current = current_size(*children[i], own_size);
    const Vec2 wanted = control_main || control_cross ? ui::preferred_size(*children[i]) : current;
    main[i] = along(control_main ? wanted : current, axis_);
    // A child whose size is not controlled cannot give way, so its least size is its current one.
    least[i] = control_main ? along(ui::min_size(*children[i]), axis_) : main[i];
    cross[i] =
        control_cross ? (expand_cross ? inner_cross : along(wanted, cross_axis)) : along(current, cross_axis);
    total += main[i];
    total_least += least[i];
  }
  // Short of room, controlled sizes give way from preferred towards minimum, evenly in proportion.
  if (control_main && total > inner_main && total > total_least) {
    // With 225 units of room, preferred sizes 200 and 100, minimums 100 and 50 and no spacing,
    // keep is (225 - 150) / (300 - 150) = 0.5 and the children get 150 and 75. With less room than
    // the minimums need, keep is 0 and the line overflows. The test for total > total_least rules
    // out a division by zero.
    const float keep = std::clamp((inner_main - total_least) / (total - total_least), 0.f, 1.f);
    total = gaps;
    for (std::size_t i = 0; i < n; ++i) {
      main[i] = least[i] + (main[i] - least[i]) * keep;
      total += main[i];
    }
  }
  // Negative when the line overflows; a centred line then sticks out equally at both ends, for
  // example by 30 each for a total of 260 in 200.
  const float spare = inner_main - total;
  float offset = 0;
  for (std::size_t i = 0; i < n; ++i) slot[i] = main[i];
  if (expand_main && spare > 0) {
    const float share = spare / static_cast<float>(n);
    for (std::size_t i = 0; i < n; ++i) {
      // The slot grows in either case, but the child itself grows only when its size is
      // controlled; otherwise it is aligned inside the wider slot.
      slot[i] += share;
      if (control_main) main[i] += share;
    }
  } else {
    offset = spare * align_main;
  }

  std::vector<Rect> out(n);
  float cursor = pad_main_start + offset;
  for (std::size_t k = 0; k < n; ++k) {
    // Reversal changes the order in which children take their places, while out stays indexed by
    // child, because apply pairs slots with children by index.
    const std::size_t i = reverse_arrangement ? n - 1 - k : k;
    const float at_main = cursor + (slot[i] - main[i]) * align_main;
    const float at_cross = pad_cross_start + (inner_cross - cross[i]) * align_cross;
    out[i] =
        horizontal ? Rect{at_main, at_cross, main[i], cross[i]} : Rect{at_cross, at_main, cross[i], main[i]};
    cursor += slot[i] + spacing;
  }
  return out;
}

// Follows the sizing rules of arrange before any squeezing or expanding, so the two must be
// changed together. Along the line sizes and gaps add up; across it the largest child counts.
// Without children the result is the padding alone.
Vec2 LinearLayoutGroup::measure(Vec2 own_size, const std::vector<RectTransform*>& children) const {
  const bool horizontal = axis_ == Axis::Horizontal;
  const Axis cross_axis = horizontal ? Axis::Vertical : Axis::Horizontal;
  const bool control_main = horizontal ? control_child_width : control_child_height;
  const bool control_cross = horizontal ? control_child_height : control_child_width;
  float main = horizontal ? padding.left + padding.right : padding.top + padding.bottom;
  const float pad_cross = horizontal ? padding.top + padding.bottom : padding.left + padding.right;
  float cross = 0;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const Vec2 current = current_size(*children[i], own_size);
    const Vec2 wanted = control_main || control_cross ? ui::preferred_size(*children[i]) : current;
    main += along(control_main ? wanted : current, axis_) + (i > 0 ? spacing : 0);
    cross = std::max(cross, along(control_cross ? wanted : current, cross_axis));
  }
  return horizontal ? Vec2{main, cross + pad_cross} : Vec2{cross + pad_cross, main};
}

}  // namespace engine::ui
