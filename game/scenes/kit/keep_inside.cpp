#include "game/scenes/kit/keep_inside.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/rect_transform.hpp"

namespace kit {

namespace {

// How far a span must move to lie within [lo, hi]; a span wider than the room is centred.
float shift_into(float start, float end, float lo, float hi) {
  if (end - start > hi - lo) return (lo + hi) / 2 - (start + end) / 2;
  if (start < lo) return lo - start;
  if (end > hi) return hi - end;
  return 0;
}

}  // namespace

void KeepInside::apply() {
  auto* rect = engine::ui::rect_of(&game_object());
  engine::Transform* up = game_object().transform().parent();
  auto* parent = up ? engine::ui::rect_of(&up->game_object()) : nullptr;
  if (!rect || !parent) return;
  const engine::Rect room = parent->rect();
  const engine::Rect self = rect->rect_in_parent();
  const float dx = shift_into(self.x, self.x + self.w, room.x + margin.left, room.x + room.w - margin.right);
  const float dy = shift_into(self.y, self.y + self.h, room.y + margin.bottom, room.y + room.h - margin.top);
  if (dx != 0 || dy != 0) rect->anchored_position = rect->anchored_position + engine::Vec2{dx, dy};
}

}  // namespace kit
