#pragma once
// Turns the reaching of a level's last threshold into the completed state after a delay, and
// tells the level-complete screen, the win sound and the coin burst. The relaxing levels'
// bounce celebration is started from here too.

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "game/core/run_scoped.hpp"

class relaxingLevelObjBounceScript;

using LevelCompleteFunc = engine::Event<>::Listener;

class LevelCompleteManager : public engine::Component {
 public:
  static inline RunScoped<LevelCompleteManager*> instance;

  engine::Event<> levelCompleteFuncEvent;
  engine::RoutineId LevelCompleteCor;
  // Never read by the game; kept for scene data that sets it.
  int ChesttoGiven = 0;
  engine::Ref<relaxingLevelObjBounceScript> relaxingCelebration;

  // A second request within the delay restarts it, so the level completes once.
  void LevelComplete(float delay);
  // The end of a relaxing level: its objects bounce, then the end screen's home button shows.
  void PlayBounceCelebration();

 protected:
  void on_created() override { instance = this; }
  void on_destroyed() override {
    if (instance == this) instance = nullptr;
  }

 private:
  engine::Routine complete_after(float delay);
};
