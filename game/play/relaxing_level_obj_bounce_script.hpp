#pragma once
// The celebration that ends a relaxing level: its objects hop one after another, then the end
// screen's backdrop and home button appear.

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/tween/ease.hpp"

class relaxingLevelObjBounceScript : public engine::Component {
 public:
  static constexpr float hop_height = 30;

  float delayInBetween = 0.15f;
  float durationOfEach = 0.35f;
  engine::tween::Ease animationEase = engine::tween::Ease::OutQuad;
  std::vector<engine::Ref<engine::GameObject>> objects;
  engine::Ref<engine::GameObject> backGroundPanel;
  engine::Ref<engine::GameObject> HomeBtn;
  float tempDelay = 0;

  void playAnimation();
  void closeMe(float delay);
  void closeMeWithDelay();

 protected:
  void on_shown() override;
};
