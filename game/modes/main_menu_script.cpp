#include "game/modes/main_menu_script.hpp"

#include "engine/core/log.hpp"
#include "game/core/player_pref_keys.hpp"
#include "game/core/prefs.hpp"
#include "game/core/service_calls.hpp"
#include "game/modes/dot_system.hpp"
#include "game/modes/level_list_tabs.hpp"
#include "game/modes/level_selection_script.hpp"
#include "game/modes/lowerbar_items.hpp"
#include "game/play/ui_manager_trove.hpp"
#include "game/rewards/daily_reward_manager.hpp"
#include "game/rewards/store_script.hpp"

namespace {

void show_panel(const engine::Ref<engine::GameObject>& panel, bool shown) {
  if (auto* object = panel.get()) object->set_active(shown);
}

template <class Script>
void show_panel(const engine::Ref<Script>& script, bool shown) {
  if (auto* s = script.get()) s->game_object().set_active(shown);
}

}  // namespace

void mainMenuScript::on_created() {
  instance = this;
  // As the screen is made rather than at its first frame: a press in the frame the scene opens
  // would otherwise have its challenge screen hidden again a frame later.
  show_panel(ChallengePanelsGO, false);
}

void mainMenuScript::on_destroyed() {
  if (instance == this) instance = nullptr;
}

void mainMenuScript::show_panels(Shown shown) {
  show_panel(mainMenuPanelsGO, true);
  show_panel(SettingsPanel, false);
  // Hidden first, so a panel that stores something as it goes does so before the next one reads.
  if (!shown.level_list) show_panel(LevelSelectionPanel, false);
  if (!shown.challenge) show_panel(ChallengePanelsGO, false);
  if (!shown.events) show_panel(eventPanel, false);
  if (!shown.store)
    if (auto* store = StorePanel.get()) store->closeStore();
  if (!shown.missions) {
    show_panel(DailyTaskPanel, false);
    show_panel(DailyTaskLockedInfoPanel, false);
  }
  if (shown.level_list) show_panel(LevelSelectionPanel, true);
  if (shown.challenge) show_panel(ChallengePanelsGO, true);
  if (shown.events) show_panel(eventPanel, true);
  if (shown.store) show_panel(StorePanel, true);
}

void mainMenuScript::openLevelSelection() {
  show_panels({.level_list = true});
  // The level page opens on its regular list.
  if (auto* ui = UIManagerTrove::instance.get())
    if (auto* page = ui->levelListTabs.get()) page->openLevelSelection();
  if (auto* tabs = lowerbarItems.get()) tabs->Select(LowerbarItems::Tab::Home);
  if (prefs::get_int(progress_keys::completed(0)) == 1 && prefs::get_int(PlayerPrefKeys::firstTimeForWordLevel) == 0) {
    prefs::set_int(PlayerPrefKeys::firstTimeForWordLevel, 1);
    prefs::save();
    DotSystem::refresh_live<&DotSystem::DotSystemfor_WordLevel>();
  }
}

void mainMenuScript::openChellengePanel() {
  if (!ChallengePanelsGO) {
    // A home screen built without its challenge screen keeps the player on the level list.
    engine::log::warning("The home screen has no challenge screen; the level list stays");
    openLevelSelection();
    return;
  }
  show_panels({.challenge = true});
  if (auto* tabs = lowerbarItems.get()) tabs->Select(LowerbarItems::Tab::Challenge);
  if (auto* ui = UIManagerTrove::instance.get()) ui->Ch_SwitchToSpecial();
}

void mainMenuScript::openEventPanel() {
  show_panels({.events = true});
  if (auto* tabs = lowerbarItems.get()) tabs->Select(LowerbarItems::Tab::Events);
  service_calls::log_event("EventPanel");
  // The challenge screen behind it goes back to its special tab, which counts as opening that tab.
  if (auto* ui = UIManagerTrove::instance.get()) ui->Ch_SwitchToSpecial();
}

void mainMenuScript::openStore() {
  show_panels({.store = true});
  if (auto* tabs = lowerbarItems.get()) tabs->Select(LowerbarItems::Tab::Shop);
  service_calls::log_event("Store");
}

void mainMenuScript::open_Daily_Task_Pannel() {
  show_panels({.missions = true});
  if (auto* tabs = lowerbarItems.get()) tabs->Select(LowerbarItems::Tab::Home);
  const int unlocked = prefs::get_int(PlayerPrefKeys::levelUnlocked);
  engine::log::info("Unlocked level are " + std::to_string(unlocked));
  const int needed = service_calls::tuning::LevelToUnlockDailyMission();
  const bool locked = unlocked + 1 < needed;
  if (auto* text = DailyTaskLocked_text.get())
    text->text = "Complete " + std::to_string(needed) + " levels to unlock daily missions";
  show_panel(DailyTaskLockedInfoPanel, locked);
  show_panel(DailyTaskPanel, !locked);
  show_panel(DailyTaskMainPanel, !locked);
  if (!locked)
    if (auto* missions = DailyRewardManager::instance.get()) missions->StartupData();
}

void mainMenuScript::settingsPressed() {
  show_panel(SettingsPanel, true);
  show_panel(mainMenuPanelsGO, false);
}

void mainMenuScript::exitSettingsBtn() {
  show_panel(mainMenuPanelsGO, true);
  show_panel(SettingsPanel, false);
}
