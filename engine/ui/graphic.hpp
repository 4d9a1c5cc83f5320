#pragma once
// Anything the interface draws. A graphic fills its element's rectangle; raycast targets also
// catch pointers (and keep them from reaching the world below).

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine::ui {

class RectTransform;

class Graphic : public Component {
 public:
  Color color = Color::white();
  bool raycast_target = true;
  // The multiplier a Button puts on its target graphic for its pressed or disabled look.
  Color state_tint = Color::white();

  // Colour × state tint × the alpha of every canvas group above.
  Color drawn_color() const;
  RectTransform* rect_transform() const;

  // Size the content wants on its own (a sprite's pixels, a text's extent), canvas units.
  virtual Vec2 natural_size() const { return {}; }
  virtual bool has_natural_size() const { return false; }
};

Color multiply(Color a, Color b);

}  // namespace engine::ui
