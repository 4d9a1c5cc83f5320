#pragma once
// Fails the level after a delay and tells the game-over screens. Nothing in the game asks for
// it yet: the timed modes handle running out of time themselves.

#include <functional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"
#include "game/core/run_scoped.hpp"

using GameOverFunc = std::function<void()>;

class GameOverManager : public engine::Component {
 public:
  static inline RunScoped<GameOverManager*> instance;

  std::vector<GameOverFunc> gameOverFuncEvent;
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
