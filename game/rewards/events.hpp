#pragma once
// The static event hub between gameplay and the reward panels.

#include "engine/core/event.hpp"
#include "game/core/run_scoped.hpp"

struct Events {
  static inline RunScoped<engine::Event<>> TreasureCartClicked;
  static inline RunScoped<engine::Event<>> InGameTreasureBoxEnabled;
  static inline RunScoped<engine::Event<>> GetRewardPanel;

  static void DoFireOnGameTreasureBoxEnabled() { InGameTreasureBoxEnabled->invoke(); }
  static void DoFireOnClickTreasureCart() { TreasureCartClicked->invoke(); }
};
