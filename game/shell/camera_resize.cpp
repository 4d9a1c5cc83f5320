/*
 * Sets the camera's orthographic size once from the screen's proportions; a later change of screen
 * size is not followed.
 */
#include "game/shell/camera_resize.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/world/camera.hpp"

// 0.6 / (width / height) × 5, that is 3 × height / width.
float CameraResize::orthographic_size_for(int screen_width, int screen_height) {
  // Avoids dividing by zero. A 1080 by 1920 screen gives 0.6 / 0.5625 × 5, about 5.33.
  if (screen_width <= 0 || screen_height <= 0) return 5;
  return 0.6f / (static_cast<float>(screen_width) / static_cast<float>(screen_height)) * 5.f;
}

void CameraResize::on_first_frame() {
  auto* camera = game_object().get_component<engine::world::Camera>();
  if (!camera) return;
  const auto& screen = engine().screen();
  camera->orthographic_size = orthographic_size_for(screen.width(), screen.height());
}
