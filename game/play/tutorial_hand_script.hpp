#pragma once
// A pointing hand of the tutorials: it pops in each time it is shown, and its animation events
// play the tap and zoom sounds.

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

class TutorialHandScript : public engine::Component {
 public:
  engine::Ref<engine::GameObject> ScaleObject;
  bool canScaleWithScript = true;

  void PlaySound();
  void PlayZoomInSound();

 protected:
  void on_shown() override;
};
