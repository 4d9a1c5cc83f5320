/*
 * Switches the game screen between its dialogues and keeps the two headers in step with them. The
 * headers start off screen and slide in on the first frame, which also subscribes the UI methods
 * to the game's start, reset, game-over and level-complete events. Those methods set the dialogues
 * first and call show_headers_with_level_screens last, because it reads the dialogues' active
 * flags back. Balance changes arrive separately through BalanceAnnouncements and only rewrite the
 * two counter texts.
 */
#include "game/play/ui_manager.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "game/core/game_currency_handler.hpp"
#include "game/core/game_manager.hpp"
#include "game/play/game_over_manager.hpp"
#include "game/play/level_complete_manager.hpp"
#include "game/play/ui_manager_trove.hpp"

namespace {

using engine::tween::Ease;

// A header keeps one slide at a time: a new one replaces the running one from where it stands.
void slide(const engine::Ref<engine::ui::RectTransform>& header, float y, float seconds, Ease ease) {
  auto* rect = header.get();
  if (!rect) return;
  // The running slide has to go before a new one starts, or both would write the header's
  // position.
  engine::tween::pause_target(&rect->game_object());
  engine::tween::kill_target(&rect->game_object());
  // A zero duration places the header directly and ignores the ease. on_created uses this to put
  // both headers at 1000, so the first slide runs from there down to -250.
  if (seconds <= 0) {
    rect->anchored_position.y = y;
    return;
  }
  engine::ui::anchor_move_y(*rect, y, seconds)->set_ease(ease);
}

}  // namespace

void UIManager::on_created() {
  instance = this;
  // This listener captures the bare object, so its id is kept and on_destroyed removes it.
  balances_listener_ = engine().service<BalanceAnnouncements>().changed.add(
      [this](int coins, int tickets) { ShowBalances(coins, tickets); });
  AnimateGamePlayLevelNumber(header_hidden_y, 0, Ease::Linear);
  AnimateCoinTextParent(header_hidden_y, 0, Ease::Linear);
}

void UIManager::on_first_frame() {
  AnimateGamePlayLevelNumber(header_shown_y, 1, Ease::Linear);
  AnimateCoinTextParent(header_shown_y, 1, Ease::Linear);
  show_headers_with_level_screens();
  // The callbacks below hold a Ref instead of the bare pointer, so an event raised after this
  // object is gone does nothing.
  engine::Ref<UIManager> self(this);
  auto guarded = [self](void (UIManager::*fn)()) {
    return [self, fn] {
      if (auto* ui = self.get()) (ui->*fn)();
    };
  };
  if (auto* gm = GameManager::instance.get()) {
    gm->gameStarFuncEvent.add(guarded(&UIManager::SetGameStartUI));
    gm->gameResetFuncEvent.add(guarded(&UIManager::SetGameResetUI));
  }
  if (auto* over = GameOverManager::instance.get()) over->gameOverFuncEvent.add(guarded(&UIManager::SetGameOverUI));
  if (auto* complete = LevelCompleteManager::instance.get())
    complete->levelCompleteFuncEvent.add(guarded(&UIManager::SetLevelCompleteUI));
}

void UIManager::on_hidden() {
  if (auto* rect = GamePlayLevelNumberParent.get()) engine::tween::pause_target(&rect->game_object());
  if (auto* rect = CoinTextParent.get()) engine::tween::pause_target(&rect->game_object());
}

void UIManager::on_destroyed() {
  engine().service<BalanceAnnouncements>().changed.remove(balances_listener_);
  // on_created takes the pointer over unconditionally, so it is cleared only while it still points
  // here and a newer instance keeps its place.
  if (instance == this) instance = nullptr;
}

void UIManager::ShowBalances(int coins, int tickets) {
  if (auto* text = CoinText.get()) text->text = std::to_string(coins);
  if (auto* text = TicketText.get()) text->text = std::to_string(tickets);
}

void UIManager::SetGameStartUI() {
  // A level begins at normal speed, whatever time scale was left behind.
  engine::game_time().set_time_scale(1);
  set_shown(MainMenuDialogue, false);
  set_shown(GamePlayDialogue, true);
  // A level started after another one ended brings its title back.
  AnimateGamePlayLevelNumber(header_shown_y, 1, Ease::Linear);
  show_headers_with_level_screens();
}

void UIManager::SetGameResetUI() {
  set_shown(MainMenuDialogue, true);
  set_shown(GamePlayDialogue, false);
  set_shown(GameOverDialogueSP, false);
  set_shown(GameOverDialogueHard, false);
  set_shown(LevelCompleteDialogue, false);
  AnimateGamePlayLevelNumber(header_shown_y, 1, Ease::Linear);
  show_headers_with_level_screens();
}

void UIManager::SetLevelCompleteUI() {
  set_shown(LevelCompleteDialogue, true);
  set_shown(MainMenuDialogue, false);
  set_shown(GamePlayDialogue, false);
  // The title's object stays active during this slide, because the complete screen counts as a
  // level-side screen.
  AnimateGamePlayLevelNumber(header_hidden_y, 1, Ease::Linear);
  show_headers_with_level_screens();
}

void UIManager::SetGameOverUI() {
  const GameMode mode = GameManager::current_mode();
  // Only these two modes open a game-over screen here. In another mode the headers are switched
  // off below, unless some other level-side dialogue is still open.
  if (mode == GameMode::Ch_Hard) set_shown(GameOverDialogueHard, true);
  if (mode == GameMode::CH_Special) set_shown(GameOverDialogueSP, true);
  set_shown(MainMenuDialogue, false);
  set_shown(GamePlayDialogue, false);
  AnimateGamePlayLevelNumber(header_hidden_y, 1, Ease::Linear);
  AnimateCoinTextParent(header_hidden_y, 1, Ease::Linear);
  show_headers_with_level_screens();
}

void UIManager::SetNextFromLevelCompleteForAllModes() {
  set_shown(MainMenuDialogue, false);
  set_shown(GamePlayDialogue, false);
  set_shown(GameOverDialogueSP, false);
  set_shown(GameOverDialogueHard, false);
  set_shown(LevelCompleteDialogue, false);
  // With all five dialogues closed no level-side screen is left, so this switches both headers
  // off.
  show_headers_with_level_screens();
}

// The headers sit beside the dialogues, so the balances stay in sight on the complete screen;
// the home screen shows balances of its own.
void UIManager::show_headers_with_level_screens() {
  // Reads the object's own flag, the one set_shown writes; a missing dialogue counts as hidden.
  auto is_shown = [](const engine::Ref<engine::GameObject>& o) { return o && o->active_self(); };
  // The home screen covers the level screen rather than hiding it, so it decides first.
  const bool level_side = !is_shown(MainMenuDialogue) &&
                          (is_shown(GamePlayDialogue) || is_shown(LevelCompleteDialogue) ||
                           is_shown(GameOverDialogueSP) || is_shown(GameOverDialogueHard));
  // Both headers follow the same answer: home and level active together give false, the level
  // alone gives true.
  if (auto* rect = CoinTextParent.get()) rect->game_object().set_active(level_side);
  if (auto* rect = GamePlayLevelNumberParent.get()) rect->game_object().set_active(level_side);
}

void UIManager::AnimateGamePlayLevelNumber(float Ypos, float speed, Ease ease) {
  slide(GamePlayLevelNumberParent, Ypos, speed, ease);
}

void UIManager::AnimateCoinTextParent(float Ypos, float speed, Ease ease) {
  slide(CoinTextParent, Ypos, speed, ease);
}
