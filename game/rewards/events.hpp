#pragma once
// The static event hub between gameplay and the reward panels.

#include <functional>

#include "engine/core/event.hpp"

class RewardPanelHandler;

struct Events {
  static inline engine::Event<> TreasureCartClicked;
  static inline engine::Event<> InGameTreasureBoxEnabled;
  // Answered by the live reward panel; empty while there is none.
  static inline std::function<RewardPanelHandler*()> GetRewardPanel;

  static void DoFireOnGameTreasureBoxEnabled() { InGameTreasureBoxEnabled.invoke(); }
  static RewardPanelHandler* OnGetRewardPanel() { return GetRewardPanel ? GetRewardPanel() : nullptr; }
};
