#pragma once
// The static event hub between gameplay and the reward panels.

#include "engine/core/event.hpp"

struct Events {
  static inline engine::Event<> TreasureCartClicked;
  static inline engine::Event<> InGameTreasureBoxEnabled;
  static inline engine::Event<> GetRewardPanel;

  static void DoFireOnGameTreasureBoxEnabled() { InGameTreasureBoxEnabled.invoke(); }
  static void DoFireOnClickTreasureCart() { TreasureCartClicked.invoke(); }
};
