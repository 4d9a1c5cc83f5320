#pragma once
// The root of an interface. Elements are laid out on a 1080 × 1920 portrait reference resolution
// and scaled to the actual screen: the scale factor blends (geometrically) between matching the
// screen's width and matching its height. Canvases with a higher sort order draw on top and get
// pointers first.
//
// A root canvas covers the whole screen: its rectangle spans (0, 0)–size() in canvas units with
// the origin at the screen's lower-left corner, so screen pixels = canvas units × scale_factor().

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine::ui {

class RectTransform;

class Canvas : public Component {
 public:
  static constexpr Vec2 default_reference_resolution{1080, 1920};

  Vec2 reference_resolution = default_reference_resolution;
  // 0 matches the screen width, 1 the height; in between blends the two.
  float match_width_or_height = 0.5f;
  int sort_order = 0;

  // Screen pixels per canvas unit.
  float scale_factor() const;
  // The screen's size in canvas units.
  Vec2 size() const;
  Vec2 screen_to_canvas(Vec2 screen_point) const { return screen_point / scale_factor(); }
  Vec2 canvas_to_screen(Vec2 canvas_point) const { return canvas_point * scale_factor(); }

  // Only a canvas with no canvas above it maps to the screen; nested ones are plain elements.
  bool is_root() const;
  RectTransform& rect_transform();

 protected:
  void on_created() override;
  void on_destroyed() override;
};

// A new root object with a canvas (and its rectangle).
Canvas* create_canvas(Engine& engine, std::string name, int sort_order = 0);
// A new child object with a rectangle, centred on its parent (100 × 100 by default).
RectTransform* create_element(GameObject& parent, std::string name);

}  // namespace engine::ui
