#pragma once
// The level-complete screen. Its panel, coin burst and interstitial come with the level-end
// screens; this first cut moves the game into its completed state after the delay.

#include "engine/core/component.hpp"

class LevelCompleteManager : public engine::Component {
 public:
  static inline LevelCompleteManager* instance = nullptr;

  void LevelComplete(float delay);
  // The bounce celebration of relaxing levels.
  void PlayBounceCelebration();

 protected:
  void on_created() override { instance = this; }
  void on_destroyed() override {
    if (instance == this) instance = nullptr;
  }
};
