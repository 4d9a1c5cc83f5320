#pragma once
// One card of the home screen's level list: picture, name, progress bar and the locked,
// unlocked and complete looks, and the press that starts its level.

#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

class LevelProgressBar;
struct levelData;
struct WordLevelData;

class LevelCardInfo : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> levelImageBG;
  std::string Name;
  engine::Ref<engine::ui::Text> levelName;
  engine::Ref<engine::ui::Text> progressText;
  engine::Ref<engine::GameObject> lockedPanel, selectedPanel, playButton, completeBadge;
  engine::Ref<LevelProgressBar> _slider;
  // The pressable area; the button on the card's own object when not set.
  engine::Ref<engine::ui::Button> cardButton;
  bool levelCompleted = false;
  int levelId = 0;
  // The level's base index: its place in the editor order of the cards and the starters' paths.
  int levelIndex = 0;
  // Run when the progress bar reaches full: the list that holds the card unlocks the next one.
  std::function<void()> onProgressComplete;

  void assignValues(const levelData& data);
  // A word card shows the record's level name.
  void assignValues(const WordLevelData& data);
  void levelLocked();
  void levelUnlocked();
  void levelComplete();
  void levelProgressSlider(float progress, float total);
  // The word list's name for the same step: which list a completion advances is the list's own
  // `onProgressComplete`.
  void WordLevelProgressSlider(float progress, float total);
  void LevelButtonPressed_SimpleLevel();
  void SetSimpleLevelCheck();
  void SetWordsLevelCheck();
  void buttonPressed();

  int getId() const { return levelId; }
  bool isCompleted() const { return levelCompleted; }
  void setLevelCompleted(bool completed) { levelCompleted = completed; }
  void setLevelName(const std::string& text);
  void setLevelProgressText(const std::string& text);
  void setLevelBG(const std::string& sprite);

 private:
  void show_state(bool locked);
  void set_pressable(bool pressable);
  void set_progress_shown(bool shown);
};
