#pragma once
// Typed access to the stored progress of GamePlayerPrefKeys. Holds nothing of its own.

#include "engine/core/component.hpp"
#include "game/core/run_scoped.hpp"
#include "game/core/level_randomization.hpp"

class GameData : public engine::Component {
 public:
  static inline RunScoped<GameData*> instance;

  static int GetCoins();
  static void SetCoins(int value);
  static int GetTickets();
  static void SetTickets(int value);
  static int GetLevelNumber();
  static void SetLevelNumber(int value);
  static int GetLevelNumberIndex();
  static void SetLevelNumberIndex(int value);
  static int GetLevelAttemptRate();
  static void SetLevelAttemptRate(int count);
  static bool GameVersionHasKey(int veriosnnumber);
  static int GetGameVersionKey(int veriosnnumber);
  static void SetGameVerionKey(int veriosnnumber, int value);
  static bool LevelRandomizationOrderHasKey();
  static LevelRandomization GetLevelRandomizationOrder();
  static void SetLevelRandomizationOrder(const LevelRandomization& LR);
  // Marks a fresh store as set up for the current data version.
  static void Initialization();

 protected:
  void on_created() override;
  void on_destroyed() override;
};
