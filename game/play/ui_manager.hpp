#pragma once
// The top-level dialogues of the game screen (home, level, level complete, the two game-over
// screens) and the two headers that slide in from the top: the level number and the balances.

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/tween/ease.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/core/run_scoped.hpp"

class UIManager : public engine::Component {
 public:
  static inline RunScoped<UIManager*> instance;

  // Where a header rests on screen and where it hides above the top edge.
  static constexpr float header_shown_y = -250;
  static constexpr float header_hidden_y = 1000;

  engine::Ref<engine::ui::RectTransform> CoinTextParent;
  engine::Ref<engine::ui::Text> CoinText, TicketText;
  engine::Ref<engine::GameObject> MainMenuDialogue;
  engine::Ref<engine::GameObject> GamePlayDialogue;
  engine::Ref<engine::ui::RectTransform> GamePlayLevelNumberParent;
  engine::Ref<engine::GameObject> LevelCompleteDialogue;
  engine::Ref<engine::GameObject> GameOverDialogueSP, GameOverDialogueHard;

  void SetGameStartUI();
  void SetGameResetUI();
  void SetLevelCompleteUI();
  void SetGameOverUI();
  void SetNextFromLevelCompleteForAllModes();
  void AnimateGamePlayLevelNumber(float Ypos, float speed, engine::tween::Ease ease);
  void AnimateCoinTextParent(float Ypos, float speed, engine::tween::Ease ease);
  void SetGamePlayLevelNumberText(int) {}
  // The balances header's two counters.
  void ShowBalances(int coins, int tickets);
  // The level's headers show with the level-side screens, never over the home screen.
  void show_headers_with_level_screens();

 protected:
  void on_created() override;
  void on_first_frame() override;
  void on_hidden() override;
  void on_destroyed() override;

 private:
  engine::Event<int, int>::Id balances_listener_ = 0;
};
