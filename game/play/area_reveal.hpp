#pragma once
// An area's opening animation: the clouds over a closed area clear away.

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

class AreaReveal : public engine::Component {
 public:
  engine::Ref<engine::GameObject> clouds;
  static constexpr double fade_seconds = 1.0;

  // Starts the animation; an area opened again stays open.
  void Play();
  bool played() const { return played_; }

 private:
  bool played_ = false;
};
