/*
 * Computes a graphic's final colour channel by channel, so a white tint changes nothing and a
 * group alpha of 0.5 halves the opacity alone.
 */
#include "engine/ui/graphic.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Color Graphic::drawn_color() const {
  Color c = multiply(color, state_tint);
  c.a *= group_state(game_object()).alpha;
  return c;
}

RectTransform* Graphic::rect_transform() const { return rect_of(&game_object()); }

}  // namespace engine::ui
