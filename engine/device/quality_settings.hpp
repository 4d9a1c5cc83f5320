#pragma once
// Named quality levels and the display settings they carry (vertical sync, anti-aliasing), plus
// resolution requests, which go to the screen for the backend to apply.

#include <string>
#include <vector>

#include "engine/core/event.hpp"

namespace engine {

class Engine;

struct QualityLevel {
  std::string name;
  int vsync_count = 0;    // 0 = off, n = every n-th vertical blank
  int anti_aliasing = 0;  // samples: 0, 2, 4 or 8
};

class QualitySettings {
 public:
  // "Very Low" … "Ultra", starting at the highest.
  explicit QualitySettings(Engine& engine);

  const std::vector<QualityLevel>& levels() const { return levels_; }
  std::vector<std::string> names() const;
  int level() const { return level_; }
  const std::string& level_name() const { return levels_[static_cast<std::size_t>(level_)].name; }
  // Takes the level's vertical sync; its anti-aliasing only with apply_expensive_changes, because
  // changing it rebuilds the render targets. An unknown index is logged and ignored.
  void set_level(int index, bool apply_expensive_changes = true);

  int vsync_count() const { return vsync_count_; }
  void set_vsync_count(int count);
  int anti_aliasing() const { return anti_aliasing_; }
  // Other sample counts fall to the next lower supported one.
  void set_anti_aliasing(int samples);

  void set_resolution(int width, int height, bool fullscreen);

  Event<> changed;

 private:
  Engine& engine_;
  std::vector<QualityLevel> levels_;
  int level_ = 0;
  int vsync_count_ = 0;
  int anti_aliasing_ = 0;
};

}  // namespace engine
