/*
 * Treats a quality level as a preset: choosing one copies its values into the current settings.
 * The single setters can then override those copies, and the reported level stays as it was.
 * Accepted changes to level, sync or samples raise `changed`; a resolution is passed straight to
 * the screen and raises nothing here.
 */
#include "engine/device/quality_settings.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

namespace engine {

QualitySettings::QualitySettings(Engine& engine)
    : engine_(engine), levels_{{"Very Low", 0, 0}, {"Low", 0, 0},       {"Medium", 1, 0},
                               {"High", 1, 2},     {"Very High", 1, 4}, {"Ultra", 1, 4}} {
  level_ = static_cast<int>(levels_.size()) - 1;
  vsync_count_ = levels_.back().vsync_count;
  anti_aliasing_ = levels_.back().anti_aliasing;
}

std::vector<std::string> QualitySettings::names() const {
  std::vector<std::string> out;
  for (const auto& l : levels_) out.push_back(l.name);
  return out;
}

void QualitySettings::set_level(int index, bool apply_expensive_changes) {
  if (index < 0 || index >= static_cast<int>(levels_.size())) {
    log::error("QualitySettings: no quality level " + std::to_string(index));
    return;
  }
  level_ = index;
  const QualityLevel& l = levels_[static_cast<std::size_t>(index)];
  vsync_count_ = l.vsync_count;
  // Going from Ultra to Low with false gives vertical sync 0 but keeps 4 samples.
  if (apply_expensive_changes) anti_aliasing_ = l.anti_aliasing;
  changed.invoke();
}

void QualitySettings::set_vsync_count(int count) {
  vsync_count_ = std::clamp(count, 0, 4);
  changed.invoke();
}

void QualitySettings::set_anti_aliasing(int samples) {
  // Tested from the highest down, so 6 gives 4, and 1 or a negative count gives 0.
  anti_aliasing_ = samples >= 8 ? 8 : samples >= 4 ? 4 : samples >= 2 ? 2 : 0;
  changed.invoke();
}

void QualitySettings::set_resolution(int width, int height, bool fullscreen) {
  if (width <= 0 || height <= 0) {
    log::error("QualitySettings: resolution " + std::to_string(width) + "x" + std::to_string(height) +
               " ignored");
    return;
  }
  engine_.screen().set_resolution(width, height, fullscreen);
}

}  // namespace engine
