#pragma once
// A level card's progress bar: a track with a fill whose share of the track is the value.

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/image.hpp"

class LevelProgressBar : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> fill;

  // Kept within 0..1; a value that is not a number reads as 0.
  void set_value(float value);
  float value() const { return value_; }

 private:
  float value_ = 0;
};
