#pragma once
// Fits an orthographic camera to the screen's shape once at start: taller screens see more
// height, so the same width of the world stays in view.

#include "engine/core/component.hpp"

class CameraResize : public engine::Component {
 public:
  static float orthographic_size_for(int screen_width, int screen_height);

 protected:
  void on_first_frame() override;
};
