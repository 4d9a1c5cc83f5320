#pragma once
// The compass power-up as the level controller reaches it.

#include "engine/core/component.hpp"
#include "game/core/run_scoped.hpp"

class TimerCompass : public engine::Component {
 public:
  static inline RunScoped<TimerCompass*> instance;

  void StopCompass();
  // Makes the magnifier and compass buttons pressable again after their target was found.
  void EnableButtons();

 protected:
  void on_created() override { instance = this; }
  void on_destroyed() override {
    if (instance == this) instance = nullptr;
  }
};
