#pragma once
// The home screen's panel switching: the level list, the challenge screen, the events panel, the
// store and the daily missions each take the home panel area in turn, with their tab selected in
// the lower bar; the settings take the whole screen.

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/text.hpp"
#include "game/core/run_scoped.hpp"

class LevelSelectionScript;
class LowerbarItems;
class storeScript;

class mainMenuScript : public engine::Component {
 public:
  static inline RunScoped<mainMenuScript*> instance;

  engine::Ref<engine::GameObject> SettingsPanel;
  engine::Ref<storeScript> StorePanel;
  engine::Ref<LevelSelectionScript> LevelSelectionPanel;
  engine::Ref<engine::GameObject> mainMenuPanelsGO;
  engine::Ref<engine::GameObject> ChallengePanelsGO;
  engine::Ref<engine::GameObject> eventPanel;
  // The missions' layer with its card, and the card shown instead while they are locked.
  engine::Ref<engine::GameObject> DailyTaskPanel, DailyTaskMainPanel, DailyTaskLockedInfoPanel;
  engine::Ref<engine::ui::Text> DailyTaskLocked_text;
  engine::Ref<LowerbarItems> lowerbarItems;

  void openLevelSelection();
  void openChellengePanel();
  void openEventPanel();
  void openStore();
  void open_Daily_Task_Pannel();
  void settingsPressed();
  void exitSettingsBtn();

 protected:
  void on_created() override;
  void on_destroyed() override;

 private:
  // The panels of the home area that one switch shows and the others hide.
  struct Shown {
    bool level_list = false, challenge = false, events = false, store = false, missions = false;
  };
  void show_panels(Shown shown);
};
