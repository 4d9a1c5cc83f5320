#include "game/scenes/game_play_wiring.hpp"

#include "engine/core/handle.hpp"
#include "engine/world/camera_controller.hpp"
#include "game/core/game_manager.hpp"
#include "game/modes/level_manager.hpp"
#include "game/modes/level_selection_script.hpp"
#include "game/modes/simple_levels_level_manager.hpp"
#include "game/play/level_manager_trove.hpp"
#include "game/core/find_coins.hpp"
#include "game/play/ui_manager.hpp"
#include "game/play/ui_manager_trove.hpp"
#include "game/rewards/reward_panel_handler.hpp"
#include "game/rewards/unpaid_rewards.hpp"

void wire_game_play(GameManager& manager, UIManagerTrove& bar, LevelManagerTrove& controller,
                    engine::world::CameraController& camera) {
  engine::Ref<GameManager> gm(&manager);
  engine::Ref<UIManagerTrove> ui(&bar);
  engine::Ref<LevelManagerTrove> level(&controller);

  manager.homeOpened.add([ui](bool tutorialPlayed) {
    if (ui) ui->OpenHome(tutorialPlayed);
    if (auto* screens = UIManager::instance.get()) screens->show_headers_with_level_screens();
  });
  manager.tutorialLevelRequested.add([] {
    if (auto* starter = SimpleLevels_LevelManager::Instance.get()) starter->SetTutorialLevel();
  });
  // The manager's level list is read when asked, so a list swapped in later still answers.
  manager.latestUnlockedLevel = [gm] {
    const auto* list = gm ? gm->levelSelectionScript.get() : nullptr;
    return list ? list->LatestUnlockedLevel() : 1;
  };
  bar.loadedLevel = [gm]() -> engine::GameObject* {
    const auto* starter = gm ? gm->CurrentLevelManager.get() : nullptr;
    return starter ? starter->LevelParent.get() : nullptr;
  };
  camera.picked.add([level](const engine::world::PickHit& hit) {
    if (level) level->OnPickItemLM(hit);
  });
  // Coins of finds whose flight the last run cut short are paid as the game scene starts.
  find_coins::PayOwed();
  // And the rewards of a chest whose reward scene the last run closed before every tap, and a
  // prize it won but had not paid.
  unpaid_rewards::PayLeftOver();
  RewardPanelHandler::PayLeftOver();
}
