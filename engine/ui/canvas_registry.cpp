/*
 * Holds references to canvases in the order they were added and filters them anew for each
 * request, so canvases switched on, off or reparented need not report it.
 */
#include "engine/ui/canvas_registry.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"

namespace engine::ui {

void CanvasRegistry::add(Canvas& canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void CanvasRegistry::remove(Canvas& canvas) {
  // Also sweeps out references whose canvas is gone.
  std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.get() == &canvas; });
}

std::vector<Canvas*> CanvasRegistry::in_draw_order() {
  std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
  std::vector<Canvas*> out;
  for (const auto& c : canvases_)
    if (c->is_active_and_enabled() && c->is_root()) out.push_back(c.get());
  // Must stay stable, so canvases with equal sort order keep their registration order.
  std::stable_sort(out.begin(), out.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sort_order < b->sort_order; });
  return out;
}

}  // namespace engine::ui
