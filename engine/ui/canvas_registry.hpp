#pragma once
// Every canvas of the run, so drawing and pointer routing need not search the scene.

#include <vector>

#include "engine/core/handle.hpp"

namespace engine::ui {

class Canvas;

class CanvasRegistry {
 public:
  void add(Canvas& canvas);
  void remove(Canvas& canvas);
  // Active root canvases, bottom first: by sort order, then in the order they were created.
  std::vector<Canvas*> in_draw_order();

 private:
  std::vector<Ref<Canvas>> canvases_;
};

}  // namespace engine::ui
