#pragma once
// A sprite (or, without one, a plain coloured rectangle) stretched over its element's rectangle.
// Filled images show only part of themselves: a bar growing from one edge or a clock wipe.

#include <string>
#include <vector>

#include "engine/core/sprite.hpp"
#include "engine/ui/graphic.hpp"

namespace engine::ui {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// Fill origins, by method. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
// Radial360: where the wipe starts: 0 bottom, 1 right, 2 top, 3 left.
namespace fill_origin {
inline constexpr int left = 0, right = 1;
inline constexpr int bottom = 0, top = 1;
inline constexpr int radial_bottom = 0, radial_right = 1, radial_top = 2, radial_left = 3;
}  // namespace fill_origin

class Image : public Graphic {
 public:
  SpritePtr sprite;
  ImageType type = ImageType::Simple;
  FillMethod fill_method = FillMethod::Radial360;
  int fill_origin = 0;
  bool fill_clockwise = true;
  bool preserve_aspect = false;

  // The sprite's name (empty for a plain rectangle), and a sprite set by name from the run's
  // sprite library; a name the library does not know yet gets a default-sized sprite of that
  // name, as art may be registered later. An empty name clears the sprite.
  const std::string& sprite_name() const;
  void set_sprite(const std::string& name);

  float fill_amount() const { return fill_amount_; }
  // Clamped to 0..1; a value that is not a number counts as empty.
  void set_fill_amount(float amount);

  // Sizes the element to the sprite's pixels.
  void set_native_size();
  Vec2 natural_size() const override;
  bool has_natural_size() const override { return sprite != nullptr; }

  // Geometry for drawing, all in the element's local space:
  // the part of `rect` the picture covers (letter-boxed when the aspect is preserved),
  Rect drawn_rect(Rect rect) const;
  // the visible part of a horizontal or vertical fill of `rect` (all of it for other types),
  Rect filled_rect(Rect rect) const;
  // and the outline of a radial fill as a triangle fan: the centre first, then the boundary in
  // order (empty when nothing shows).
  std::vector<Vec2> radial_fill_fan(Rect rect) const;

 private:
  float fill_amount_ = 1;
};

}  // namespace engine::ui
