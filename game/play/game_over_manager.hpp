#pragma once
// Fails the level after a delay and tells the game-over screens. Nothing in the game asks for
// it yet: the timed modes handle running out of time themselves.

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/routine.hpp"
#include "game/core/run_scoped.hpp"

using GameOverFunc = engine::Event<>::Listener;

class GameOverManager : public engine::Component {
 public:
  static inline RunScoped<GameOverManager*> instance;

  engine::Event<> gameOverFuncEvent;
  engine::RoutineId GameOverCor;

  void GameOver(float time);

 protected:
  void on_created() override { instance = this; }
  void on_destroyed() override {
    if (instance == this) instance = nullptr;
  }

 private:
  engine::Routine fail_after(float time);
};
