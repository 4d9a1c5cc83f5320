/*
 * Clamps a card's progress and passes it to the fill image when there is one.
 */
#include "game/modes/level_progress_bar.hpp"

#include <algorithm>
#include <cmath>

void LevelProgressBar::set_value(float value) {
  // Tested separately because clamp would let NaN through.
  value_ = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
  if (auto* image = fill.get()) image->set_fill_amount(value_);
}
