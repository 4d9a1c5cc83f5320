#pragma once
// The home screen's list of regular levels: puts the cards into the installation's level order
// (stored once, from remote configuration), locks and unlocks them from stored progress, and
// fills each card from its level record.

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/run_scoped.hpp"
#include "game/modes/level_data.hpp"

class LevelCardInfo;
class contentViewHandlerScript;

class LevelSelectionScript : public engine::Component {
 public:
  static inline RunScoped<LevelSelectionScript*> instance;

  int currentUnlockedNumber = 0;
  engine::Ref<contentViewHandlerScript> contentScript;
  engine::Ref<engine::ui::RectTransform> lastActiveLevel;
  std::vector<levelData> _levelsData;
  // The same records under the name the game manager reads them by.
  std::vector<levelData>& levelsData = _levelsData;
  std::vector<LevelOrderData> levelCards;
  std::vector<std::string> LevelOrderStrings;
  std::vector<LevelOrderData> tempOrignalLevelOrder;
  std::vector<LevelOrderData> tempOrder;
  std::vector<levelData> templevelsData;

  // The configured position of the level at base index `val`: the first card in the configured
  // order with that level's name, or -1. Without a live list the stored order answers, matched
  // against the regular starter's path list.
  static int LevelIndex(int val);
  // The level number after the last entry of `levelsData` passed unlocked from the start; 1 when
  // the first entry is locked or there is none.
  int LatestUnlockedLevel() const;

  void updateLevel();
  void SetLevelOrderArray();
  void setPrefs();
  void assignIdsToCards();
  void levelCardsFill();
  void levelCardsFill_testing();

 protected:
  void on_created() override;
  void on_shown() override;
  void on_first_frame() override;
  void on_hidden() override;
  void on_destroyed() override;

 private:
  void fill_cards(bool unlock_all);
  LevelCardInfo* card_at(int position) const;
};
