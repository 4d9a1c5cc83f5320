#include "game/play/ui_manager.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "game/core/game_manager.hpp"
#include "game/play/game_over_manager.hpp"
#include "game/play/level_complete_manager.hpp"

namespace {

using engine::tween::Ease;

void show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (auto* o = object.get()) o->set_active(shown);
}

// A header keeps one slide at a time: a new one replaces the running one from where it stands.
void slide(const engine::Ref<engine::ui::RectTransform>& header, float y, float seconds, Ease ease) {
  auto* rect = header.get();
  if (!rect) return;
  engine::tween::pause_target(&rect->game_object());
  engine::tween::kill_target(&rect->game_object());
  if (seconds <= 0) {
    rect->anchored_position.y = y;
    return;
  }
  engine::ui::anchor_move_y(*rect, y, seconds)->set_ease(ease);
}

}  // namespace

void UIManager::on_created() {
  instance = this;
  AnimateGamePlayLevelNumber(header_hidden_y, 0, Ease::Linear);
  AnimateCoinTextParent(header_hidden_y, 0, Ease::Linear);
}

void UIManager::on_first_frame() {
  AnimateGamePlayLevelNumber(header_shown_y, 1, Ease::Linear);
  AnimateCoinTextParent(header_shown_y, 1, Ease::Linear);
  engine::Ref<UIManager> self(this);
  auto guarded = [self](void (UIManager::*fn)()) {
    return [self, fn] {
      if (auto* ui = self.get()) (ui->*fn)();
    };
  };
  if (auto* gm = GameManager::instance) {
    gm->gameStarFuncEvent.push_back(guarded(&UIManager::SetGameStartUI));
    gm->gameResetFuncEvent.push_back(guarded(&UIManager::SetGameResetUI));
  }
  if (auto* over = GameOverManager::instance)
    over->gameOverFuncEvent.push_back(guarded(&UIManager::SetGameOverUI));
  if (auto* complete = LevelCompleteManager::instance)
    complete->levelCompleteFuncEvent.push_back(guarded(&UIManager::SetLevelCompleteUI));
}

void UIManager::on_hidden() {
  if (auto* rect = GamePlayLevelNumberParent.get()) engine::tween::pause_target(&rect->game_object());
  if (auto* rect = CoinTextParent.get()) engine::tween::pause_target(&rect->game_object());
}

void UIManager::on_destroyed() {
  if (instance == this) instance = nullptr;
}

void UIManager::SetGameStartUI() {
  engine::game_time().set_time_scale(1);
  show(MainMenuDialogue, false);
  show(GamePlayDialogue, true);
}

void UIManager::SetGameResetUI() {
  show(MainMenuDialogue, true);
  show(GamePlayDialogue, false);
  show(GameOverDialogueSP, false);
  show(GameOverDialogueHard, false);
  show(LevelCompleteDialogue, false);
  AnimateGamePlayLevelNumber(header_shown_y, 1, Ease::Linear);
}

void UIManager::SetLevelCompleteUI() {
  show(LevelCompleteDialogue, true);
  show(MainMenuDialogue, false);
  show(GamePlayDialogue, false);
  AnimateGamePlayLevelNumber(header_hidden_y, 1, Ease::Linear);
}

void UIManager::SetGameOverUI() {
  const GameMode mode = GameManager::current_mode();
  if (mode == GameMode::Ch_Hard) show(GameOverDialogueHard, true);
  if (mode == GameMode::CH_Special) show(GameOverDialogueSP, true);
  show(MainMenuDialogue, false);
  show(GamePlayDialogue, false);
  AnimateGamePlayLevelNumber(header_hidden_y, 1, Ease::Linear);
  AnimateCoinTextParent(header_hidden_y, 1, Ease::Linear);
}

void UIManager::SetNextFromLevelCompleteForAllModes() {
  show(MainMenuDialogue, false);
  show(GamePlayDialogue, false);
  show(GameOverDialogueSP, false);
  show(GameOverDialogueHard, false);
  show(LevelCompleteDialogue, false);
}

void UIManager::AnimateGamePlayLevelNumber(float Ypos, float speed, Ease ease) {
  slide(GamePlayLevelNumberParent, Ypos, speed, ease);
}

void UIManager::AnimateCoinTextParent(float Ypos, float speed, Ease ease) {
  slide(CoinTextParent, Ypos, speed, ease);
}
