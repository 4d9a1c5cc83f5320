/*
 * Relates canvas units to screen pixels and ties each canvas to the registry that drawing and
 * pointer routing read. Creation makes sure of a rectangle, then registers; destruction takes the
 * canvas out again.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/ui/canvas_registry.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

float Canvas::scale_factor() const {
  const Vec2 screen = engine().screen().size();
  // A screen or reference without area would break the logarithms below and the division in
  // size().
  if (screen.x <= 0 || screen.y <= 0 || reference_resolution.x <= 0 || reference_resolution.y <= 0) return 1;
  const float by_width = std::log2(screen.x / reference_resolution.x);
  const float by_height = std::log2(screen.y / reference_resolution.y);
  // Blending logarithms makes opposite ratios cancel: a screen twice the reference width and half
  // its height gives 1 and -1, so a factor of 1 at the midpoint, where a plain average would give
  // 1.25.
  return std::exp2(lerp(by_width, by_height, std::clamp(match_width_or_height, 0.f, 1.f)));
}

Vec2 Canvas::size() const { return engine().screen().size() / scale_factor(); }

bool Canvas::is_root() const {
  for (const GameObject* o = game_object().parent(); o; o = o->parent())
    if (parts_of(*o).canvas) return false;
  return true;
}

RectTransform& Canvas::rect_transform() {
  if (auto* rt = rect_of(&game_object())) return *rt;
  return *game_object().add_component<RectTransform>();
}

void Canvas::on_created() {
  rect_transform();
  engine().service<CanvasRegistry>().add(*this);
  // Any interface gets pointer routing without further set-up.
  engine().service<EventSystem>();
}

void Canvas::on_destroyed() {
  // The registry may be absent here, so it is looked up and tested.
  if (auto* registry = engine().find_service<CanvasRegistry>()) registry->remove(*this);
}

Canvas* create_canvas(Engine& engine, std::string name, int sort_order) {
  GameObject* object = engine.create(std::move(name));
  object->add_component<RectTransform>();
  auto* canvas = object->add_component<Canvas>();
  canvas->sort_order = sort_order;
  return canvas;
}

RectTransform* create_element(GameObject& parent, std::string name) {
  return parent.engine().create(std::move(name), &parent)->add_component<RectTransform>();
}

}  // namespace engine::ui
