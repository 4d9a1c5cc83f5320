/*
 * Turns a level record into a card's look and reports when the level is finished. assignValues
 * fills the texts and picture and then picks the locked, unlocked or complete look.
 * levelProgressSlider moves the bar and, once it is full, marks the card complete and runs
 * onProgressComplete. The levelCompleted flag outlasts a refill, so set it before assignValues if
 * the card is to show as complete.
 */
#include "game/modes/level_card_info.hpp"

#include "engine/core/log.hpp"
#include "game/modes/level_data.hpp"
#include "game/modes/level_progress_bar.hpp"
#include "game/modes/simple_levels_level_manager.hpp"
#include "game/play/level_manager_trove.hpp"
#include "game/play/ui_manager_trove.hpp"

void LevelCardInfo::assignValues(const levelData& data) {
  levelId = data.levelID;
  setLevelBG(data.leveBg);
  setLevelName(data.levelNameToShow);
  // Name is kept as data and differs from the name shown on the card. The word level overload
  // leaves it untouched.
  Name = data.levelName;
  setLevelProgressText(data.levelProgressText);
  show_state(data.isLocked);
}

void LevelCardInfo::assignValues(const WordLevelData& data) {
  levelId = data.levelID;
  setLevelBG(data.leveBg);
  setLevelName(data.levelName);
  setLevelProgressText(data.levelProgressText);
  show_state(data.isLocked);
}

void LevelCardInfo::show_state(bool locked) {
  if (locked)
    levelLocked();
  else
    levelUnlocked();
  // Completion overrides the lock. The unlocked look is applied first because levelComplete does
  // not touch the button, and a card just locked would otherwise look complete but refuse presses.
  if (levelCompleted) {
    levelUnlocked();
    levelComplete();
  }
}

void LevelCardInfo::set_pressable(bool pressable) {
  engine::ui::Button* button =
      cardButton ? cardButton.get() : game_object().get_component<engine::ui::Button>();
  if (button) button->interactable = pressable;
}

void LevelCardInfo::set_progress_shown(bool shown) {
  if (auto* label = progressText.get()) label->game_object().set_active(shown);
  if (auto* bar = _slider.get()) bar->game_object().set_active(shown);
}

void LevelCardInfo::levelLocked() {
  // The four looks share these objects, so each state switches on what it needs and off what
  // another state may have left showing.
  set_shown(selectedPanel, false);
  set_shown(playButton, false);
  set_progress_shown(false);
  set_shown(lockedPanel, true);
  set_pressable(false);
}

void LevelCardInfo::levelUnlocked() {
  set_shown(selectedPanel, true);
  set_shown(playButton, true);
  set_progress_shown(true);
  set_shown(lockedPanel, false);
  set_pressable(true);
}

// The pressable state is left as it was: a completed level can be played again.
void LevelCardInfo::levelComplete() {
  // Besides steering the look, the flag makes show_state choose the complete look again on the
  // next assignValues.
  levelCompleted = true;
  set_shown(selectedPanel, false);
  set_shown(playButton, false);
  set_shown(completeBadge, true);
  setLevelProgressText("");
  if (auto* bar = _slider.get()) bar->game_object().set_active(false);
}

void LevelCardInfo::levelProgressSlider(float progress, float total) {
  auto* bar = _slider.get();
  if (!bar) return;
  bar->set_value(progress / total);
  // The value is read back from the bar after setting it. A progress of 3 out of 3 divides to
  // exactly 1 and goes on, while 2 out of 3 stops here.
  if (bar->value() != 1.0f) return;
  levelComplete();
  // Runs after the card is marked complete, so the list's handler already sees isCompleted() as
  // true. Any call that leaves the bar full runs it, not just the first.
  if (onProgressComplete) onProgressComplete();
}

void LevelCardInfo::WordLevelProgressSlider(float progress, float total) { levelProgressSlider(progress, total); }

void LevelCardInfo::LevelButtonPressed_SimpleLevel() {
  // The starter is given levelIndex, the base position, and not levelId, which comes from the
  // record.
  if (auto* starter = SimpleLevels_LevelManager::Instance.get()) starter->SetlevelByCountSimple(levelIndex);
}

void LevelCardInfo::SetSimpleLevelCheck() {
  if (auto* controller = LevelManagerTrove::instance.get()) controller->isWordLevel = false;
}

void LevelCardInfo::SetWordsLevelCheck() {
  if (auto* controller = LevelManagerTrove::instance.get()) controller->isWordLevel = true;
}

void LevelCardInfo::buttonPressed() {
  // The locked look itself is the test: a press on a card whose lock panel is showing is ignored.
  if (lockedPanel && lockedPanel->active_self()) return;
  engine::log::info("this level Pressed" + std::to_string(levelId));
}

void LevelCardInfo::setLevelName(const std::string& text) {
  if (auto* label = levelName.get()) label->text = text;
}

void LevelCardInfo::setLevelProgressText(const std::string& text) {
  if (auto* label = progressText.get()) label->text = text;
}

void LevelCardInfo::setLevelBG(const std::string& sprite) {
  if (auto* picture = levelImageBG.get()) picture->set_sprite(sprite);
}
