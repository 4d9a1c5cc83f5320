/*
 * Connects parts that other builders have already made: it fills the main menu script with its
 * panels, gives the lower bar's tabs their actions, attaches the new-content markers and prepares
 * the bar for a banner. Many parts are found by object name or path, so the missions panel and the
 * home screen must exist first and keep those names. Optional parts that are not found leave their
 * tab or marker unwired.
 */
#include "game/scenes/main_menu_builder.hpp"

#include <functional>

#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/modes/challenge/challenge_tabs.hpp"
#include "game/modes/dot_system.hpp"
#include "game/modes/level_selection_script.hpp"
#include "game/modes/lower_bar_handler.hpp"
#include "game/modes/lowerbar_items.hpp"
#include "game/modes/main_menu_script.hpp"
#include "game/play/ui_manager_trove.hpp"
#include "game/rewards/store_script.hpp"
#include "game/scenes/events_panel_builder.hpp"
#include "game/scenes/kit/kit.hpp"

namespace {

using engine::GameObject;

// A main-menu switch as a button action; nothing happens once the menu is gone.
std::function<void()> menu_action(void (mainMenuScript::*action)()) {
  // The menu is looked up at each tap, so the action stays valid if the menu object is replaced.
  return [action] {
    if (auto* menu = mainMenuScript::instance.get()) (menu->*action)();
  };
}

// A tab becomes interactable here, together with its action. If the image is unset or has no
// button beside it, nothing is changed.
void bind_tab(const engine::Ref<engine::ui::Image>& tab, std::function<void()> action) {
  auto* button = tab ? tab->game_object().get_component<engine::ui::Button>() : nullptr;
  if (!button) return;
  button->on_click.add(std::move(action));
  button->interactable = true;
}

// These paths must match the names used by the missions panel builder. Both panels are hidden by
// then, so the lookup has to reach inactive objects too.
void wire_missions(mainMenuScript& menu, GameObject& canvas) {
  menu.DailyTaskPanel = canvas.find("DailyMissions");
  menu.DailyTaskMainPanel = canvas.find("DailyMissions/DailyMissionPanel");
  menu.DailyTaskLockedInfoPanel = canvas.find("DailyMissionsLocked");
  if (GameObject* text = canvas.find("DailyMissionsLocked/LockedInfoPanel/Message"))
    menu.DailyTaskLocked_text = text->get_component<engine::ui::Text>();
}

void wire_markers(DotSystem& dots, const MainMenuParts& parts) {
  dots.Dotfor_ShopManager = parts.lowerBar.shopMarker;
  if (GameObject* missions = parts.home->find("TimedButtons/DailyMissionButton")) dots.Dotfor_DailyTask = kit::marker(*missions, 56);
  if (GameObject* wheel = parts.home->find("TimedButtons/SpinWheelButton")) dots.Dotfor_Spinner = kit::marker(*wheel, 56);
  if (GameObject* words = parts.home->find("LevelTabs/WordLevelsBtn")) dots.Dotfor_WordLevels = kit::marker(*words);
  // Both challenge markers depend on the challenge screen: without it neither is set, even though
  // the bar has made its own marker.
  if (GameObject* challenges = parts.home->find("ChallengeScreen")) {
    dots.Dotfor_ChalangeModes = parts.lowerBar.challengeMarker;
    // The search includes inactive children, as the challenge screen may be hidden at this point.
    if (auto* tabs = challenges->get_component_in_children<ChallengeTabs>(true))
      if (GameObject* hard = tabs->Ch_UperbtnHrd.get()) dots.Dotfor_Hard_ChalangeModes = kit::marker(*hard);
  }
}

// Gives the handler the bar, the home panels above it and the hidden strip below. The required
// height is the same constant that sized the strip, so the two stay equal.
void place_lower_bar(const MainMenuParts& parts) {
  GameObject& bar = parts.lowerBar.items->game_object();
  auto* handler = bar.add_component<LowerBarHandler>();
  handler->PanelWithBanner = engine::ui::rect_of(&bar);
  handler->requiredHeight = banner_room_height;
  handler->panelsAbove = engine::ui::rect_of(parts.home);
  handler->bannerRoom = bar.find("BannerRoom");
}

}  // namespace

void build_main_menu(const MainMenuParts& parts) {
  GameObject& managers = *parts.managers;
  auto* menu = managers.add_component<mainMenuScript>();
  menu->mainMenuPanelsGO = parts.home;
  menu->SettingsPanel = parts.settings;
  menu->StorePanel = parts.store;
  menu->LevelSelectionPanel = parts.home->get_component_in_children<LevelSelectionScript>(true);
  // The events panel is created under the home screen here, so this must run before the currency
  // header is moved to the end, or the panel would cover the balances.
  menu->eventPanel = build_events_panel(*parts.home);
  menu->ChallengePanelsGO = parts.home->find("ChallengeScreen");
  menu->lowerbarItems = parts.lowerBar.items;
  wire_missions(*menu, *parts.canvas);

  LowerbarItems& tabs = *parts.lowerBar.items;
  bind_tab(tabs.shopButton, menu_action(&mainMenuScript::openStore));
  bind_tab(tabs.homeButton, menu_action(&mainMenuScript::openLevelSelection));
  bind_tab(tabs.eventsButton, menu_action(&mainMenuScript::openEventPanel));
  // With no challenge screen to open, the tab gets no action and its interactable state is left as
  // built.
  if (menu->ChallengePanelsGO) bind_tab(tabs.challengeModeButton, menu_action(&mainMenuScript::openChellengePanel));

  wire_markers(*managers.add_component<DotSystem>(), parts);
  // The balances stay over every panel of the home area, and over what pokes up from them.
  if (GameObject* header = parts.home->find("CurrencyHeader")) header->set_as_last_sibling();
  place_lower_bar(parts);
}
