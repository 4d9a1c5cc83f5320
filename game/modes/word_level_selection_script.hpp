#pragma once
// The home screen's list of word levels: the regular list's twin on its own keys. Word cards keep
// the order they were built in (the installation's level order is for regular levels only), and
// word progress and unlocks never touch the regular ones.

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/run_scoped.hpp"
#include "game/modes/level_data.hpp"

class LevelCardInfo;
class contentViewHandlerScript;

class WordLevelSelectionScript : public engine::Component {
 public:
  static inline RunScoped<WordLevelSelectionScript*> instance;

  int currentUnlockedNumber = 0;
  engine::Ref<contentViewHandlerScript> contentScript;
  engine::Ref<engine::ui::RectTransform> lastActiveLevel;
  std::vector<WordLevelData> _levelsData;
  std::vector<LevelOrderData> levelCards;
  // Kept for the regular list's shape; the word list is never reordered, so they stay empty.
  std::vector<std::string> LevelOrderStrings;
  std::vector<LevelOrderData> tempOrignalLevelOrder;
  std::vector<LevelOrderData> tempOrder;

  void setPrefs();
  void assignIdsToCards();
  void levelCardsFill();
  void levelCardsFill_testing();
  void updateLevel();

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
