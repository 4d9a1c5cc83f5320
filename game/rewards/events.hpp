#pragma once
// The static event hub between gameplay and the reward panels.

#include <functional>

#include "engine/core/event.hpp"
#include "game/core/run_scoped.hpp"

class RewardPanelHandler;

struct Events {
  static inline RunScoped<engine::Event<>> TreasureCartClicked;
  static inline RunScoped<engine::Event<>> InGameTreasureBoxEnabled;
  // Answered by the live reward panel; empty while there is none.
  static inline RunScoped<std::function<RewardPanelHandler*()>> GetRewardPanel;

  static void DoFireOnGameTreasureBoxEnabled() { InGameTreasureBoxEnabled->invoke(); }
  static void DoFireOnClickTreasureCart() { TreasureCartClicked->invoke(); }
  static RewardPanelHandler* OnGetRewardPanel() {
    const auto& answer = GetRewardPanel.get();
    return answer ? answer() : nullptr;
  }
};
