// The home screen's main menu: which panels each switch shows and which tab it selects, the
// settings over the whole screen, the missions and their lock, the "Go" buttons, the events
// panel, and the lower bar's place with and without a banner.
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/modes/events_info.hpp"
#include "game/modes/lowerbar_items.hpp"
#include "game/modes/main_menu_script.hpp"
#include "game/rewards/daily_task_definer_sc.hpp"
#include "game/services/set_firebase_defaults.hpp"
#include "tests/game/support/game_fixture.hpp"

namespace game_test {
namespace {

using Tab = LowerbarItems::Tab;

// Presses the home screen's real buttons by their scene paths and checks which panels are active,
// which tab is selected and how the tabs look. A test calls open_home first, since menu() and
// tabs() reach into the loaded scene. Each press runs one frame before the checks. The tests often
// begin on a tab other than the one they expect at the end, so that a switch which does nothing is
// noticed.
class MainMenuTest : public GameTest {
 protected:
  // Both settings go in before the scene loads. ForcedAds is text on a shared instance and
  // outlives a load, so each call writes it, also when it is "true".
  void open_home(bool banner = true) {
    store().set_int("TutorialPlayed", 1);
    SetFirebaseDefaults::instance().ForcedAds = banner ? "true" : "false";
    load_game_play();
    step_frames(2);
  }
  mainMenuScript& menu() { return *mainMenuScript::instance; }
  LowerbarItems& tabs() { return *menu().lowerbarItems; }
  // A path that finds nothing reads as not shown, just like a hidden object. The whole hierarchy
  // counts, so a panel under a hidden parent is not shown even if it is active itself.
  bool shown(const char* path) {
    engine::GameObject* object = engine.find_path(path);
    return object && object->active_in_hierarchy();
  }
  // Returns void because the ASSERT macros need it. A failed ASSERT leaves only this helper, and
  // the calling test runs on.
  void press(const char* path) {
    engine::GameObject* object = engine.find_path(path);
    ASSERT_TRUE(object) << path;
    auto* button = object->get_component<engine::ui::Button>();
    ASSERT_TRUE(button && button->press()) << path;
    step_frames(1);
  }
  // The pointers refer into the loaded scene's lower bar and own nothing.
  struct TabView {
    engine::ui::Image* face;
    const LowerbarItems::TabSprite* selected;
    const LowerbarItems::TabSprite* plain;
  };
  // Built anew on each call, so the pointers belong to the bar that is there now.
  std::vector<std::pair<Tab, TabView>> every_tab() {
    LowerbarItems& t = tabs();
    return {{Tab::Shop, {t.shopButton.get(), &t.shopButtonSelected, &t.shopButtonUnSelected}},
            {Tab::Home, {t.homeButton.get(), &t.homeButtonSelected, &t.homeButtonUnSelected}},
            {Tab::Challenge, {t.challengeModeButton.get(), &t.challengeModeButtonSelected, &t.challengeModeButtonUnSelected}},
            {Tab::Events, {t.eventsButton.get(), &t.eventsButtonSelected, &t.eventsButtonUnSelected}}};
  }
};

TEST_F(MainMenuTest, EachTabShowsItsPanelAloneAndStandsOutAsSelected) {
  open_home();
  struct Case {
    const char* tab;
    Tab selected;
    bool list, store, events, challenge;
    // Null means that the row checks no event, not that none may be sent.
    const char* event;
  };
  // The store after the challenge screen and after the events panel, and back: each leaves only
  // its own panel in the area.
  for (const Case& c : {Case{"*/lowerBar_Buttons/challengeModeButton", Tab::Challenge, false, false, false, true, "Mode_CHSP"},
                        Case{"*/lowerBar_Buttons/shopButton", Tab::Shop, false, true, false, false, "Store"},
                        Case{"*/lowerBar_Buttons/eventsButton", Tab::Events, false, false, true, false, "EventPanel"},
                        Case{"*/lowerBar_Buttons/shopButton", Tab::Shop, false, true, false, false, "Store"},
                        Case{"*/lowerBar_Buttons/homeButton", Tab::Home, true, false, false, false, nullptr}}) {
    press(c.tab);
    EXPECT_TRUE(shown("GamePlay/Canvas/HomeUIPanels")) << c.tab;
    EXPECT_EQ(shown("*/HomeUIPanels/LevelList"), c.list) << c.tab;
    EXPECT_EQ(shown("*/HomeUIPanels/StorePanel"), c.store) << c.tab;
    EXPECT_EQ(shown("*/HomeUIPanels/EventPanel"), c.events) << c.tab;
    EXPECT_EQ(shown("*/HomeUIPanels/ChallengeScreen"), c.challenge) << c.tab;
    EXPECT_EQ(tabs().selected(), c.selected) << c.tab;
    // Goes through all four tabs for each press: after the shop button, Shop must wear its
    // selected look and the other three their plain one, which also catches a tab that was never
    // reset.
    for (const auto& [which, view] : every_tab()) {
      const LowerbarItems::TabSprite& look = which == c.selected ? *view.selected : *view.plain;
      EXPECT_EQ(view.face->sprite_name(), look.sprite) << c.tab;
      EXPECT_EQ(view.face->color, look.color) << c.tab;
      // The face takes the size of its sprite, which is what lets a selected tab stand out.
      EXPECT_EQ(view.face->rect_transform()->size(), look.native_size) << c.tab;
    }
    if (c.event) {
      EXPECT_TRUE(event_sent(c.event)) << c.event;
    }
  }
  EXPECT_GT(tabs().homeButtonSelected.native_size.y, tabs().homeButtonUnSelected.native_size.y);
}

TEST_F(MainMenuTest, TheSettingsTakeTheWholeScreenAndLeavingThemKeepsTheTab) {
  open_home();
  // Starts from Events rather than Home, so a return that fell back to the home tab would be
  // noticed.
  press("*/lowerBar_Buttons/eventsButton");
  press("*/CurrencyHeader/SettingsButton");
  EXPECT_TRUE(shown("GamePlay/Canvas/SettingsPanel"));
  // The settings hide the parent of all home panels. The chosen panel has to keep its own state
  // underneath to be back when they close.
  EXPECT_FALSE(shown("GamePlay/Canvas/HomeUIPanels"));
  EXPECT_EQ(tabs().selected(), Tab::Events);
  press("*/SettingsPanel/Card/CloseButton");
  EXPECT_FALSE(shown("GamePlay/Canvas/SettingsPanel"));
  EXPECT_TRUE(shown("*/HomeUIPanels/EventPanel"));
  EXPECT_EQ(tabs().selected(), Tab::Events);
}

TEST_F(MainMenuTest, TheMissionsOpenOverTheHomeAreaLockedBelowTheirLevelAndLeadBackToTheList) {
  open_home();
  struct Case {
    int unlocked;
    bool open;
    const char* way_out;
  };
  // An unlocked number of 0 leads to the notice and 1 to the missions; each has its own button
  // back.
  for (const Case& c : {Case{0, false, "*/DailyMissionsLocked/LockedInfoPanel/OkButton"},
                        Case{1, true, "*/DailyMissionPanel/CloseButton"}}) {
    // Starting from the shop makes the missions close the store and move the tab to Home
    // themselves. It also hides the list before the key is set.
    press("*/lowerBar_Buttons/shopButton");
    // Set once the list has written its own unlock back as it hid.
    store().set_int("Level_Unlocked_", c.unlocked);
    press("*/TimedButtons/DailyMissionButton");
    EXPECT_EQ(shown("GamePlay/Canvas/DailyMissions"), c.open) << c.unlocked;
    EXPECT_EQ(shown("GamePlay/Canvas/DailyMissionsLocked"), !c.open) << c.unlocked;
    EXPECT_FALSE(shown("*/HomeUIPanels/StorePanel"));
    // The list stays hidden behind the missions although Home is already selected; only the way
    // out brings it back.
    EXPECT_FALSE(shown("*/HomeUIPanels/LevelList"));
    EXPECT_EQ(tabs().selected(), Tab::Home);
    press(c.way_out);
    EXPECT_FALSE(shown("GamePlay/Canvas/DailyMissions"));
    EXPECT_FALSE(shown("GamePlay/Canvas/DailyMissionsLocked"));
    EXPECT_TRUE(shown("*/HomeUIPanels/LevelList")) << c.unlocked;
  }
  EXPECT_EQ(menu().DailyTaskLocked_text->text, "Complete 2 levels to unlock daily missions");
}

TEST_F(MainMenuTest, AMissionsGoButtonOpensWhereItsMissionIsPlayed) {
  // The missions open from 1 on, so 3 keeps the lock out of this test.
  store().set_int("Level_Unlocked_", 3);
  open_home();
  struct Case {
    CustomType kind;
    const char* shown;  // the list, or the challenge screen's tab
    Tab selected;
  };
  // Rows for the list and for the challenge screen alternate, so each one must really change the
  // screen. Time leads to the special panel, as SpecialChalange does.
  for (const Case& c : {Case{CustomType::Compass, "*/HomeUIPanels/LevelList", Tab::Home},
                        Case{CustomType::HardChalange, "*/ChallengeScreen/Ch_HardPanel", Tab::Challenge},
                        Case{CustomType::CollectThings, "*/HomeUIPanels/LevelList", Tab::Home},
                        Case{CustomType::SpecialChalange, "*/ChallengeScreen/Ch_SpecialPanel", Tab::Challenge},
                        Case{CustomType::WatchAds, "*/HomeUIPanels/LevelList", Tab::Home},
                        Case{CustomType::Time, "*/ChallengeScreen/Ch_SpecialPanel", Tab::Challenge}}) {
    // Opened again for each row, because the button closes the missions.
    menu().open_Daily_Task_Pannel();
    auto* row = engine.find_path("*/TaskDefinerSpawnPos/MissionRow0")->get_component<DailyTaskDefinerSc>();
    // Overwrites the kind of the first row, so the test does not depend on which missions were
    // handed out.
    row->taskType = c.kind;
    row->GoNow();
    EXPECT_FALSE(shown("GamePlay/Canvas/DailyMissions")) << c.shown;
    EXPECT_TRUE(shown(c.shown)) << static_cast<int>(c.kind);
    // The list shows exactly when Home is the expected tab, so a challenge panel opened on top of
    // it fails.
    EXPECT_EQ(shown("*/HomeUIPanels/LevelList"), c.selected == Tab::Home) << static_cast<int>(c.kind);
    EXPECT_EQ(tabs().selected(), c.selected) << static_cast<int>(c.kind);
  }
}

TEST_F(MainMenuTest, TheEventsPanelShowsItsEventsNameDaysAndRewards) {
  open_home();
  press("*/lowerBar_Buttons/eventsButton");
  // The expected name, icon and days come from the event's own data, so editing those does not
  // break the test; the reward checks below use fixed values.
  const EventsInfoScriptable event = treasure_hunt_event();
  auto* handler = engine.find_path("*/HomeUIPanels/EventPanel")->get_component<EvemtInfoHandler>();
  EXPECT_EQ(handler->eventNameText->text, event.eventName);
  EXPECT_EQ(handler->eventIcon->sprite_name(), event.eventSprite);
  EXPECT_EQ(handler->timerText->text, std::to_string(event.timeToComplete));
  ASSERT_EQ(handler->eventRewards.size(), event.rewards.size());
  // The label puts an X before the amount, so 500 reads "X500".
  EXPECT_EQ(handler->eventRewards[0].amount->text, "X500");
  EXPECT_EQ(handler->eventRewards[0].picture->sprite_name(), "emoji_coin");
  EXPECT_EQ(handler->eventRewards[3].picture->sprite_name(), "emoji_hourglass");
}

TEST_F(MainMenuTest, TheLowerBarLeavesRoomForABannerOnlyWhileTheGamesAdsAreOn) {
  for (const bool banner : {true, false}) {
    open_home(banner);
    // Looked up after each load, so the measurements come from the scene built for this banner
    // setting.
    auto* bar = engine::ui::rect_of(engine.find_path("GamePlay/Canvas/lowerBar_Buttons"));
    auto* home = engine::ui::rect_of(engine.find_path("GamePlay/Canvas/HomeUIPanels"));
    // With a banner the bar moves up by 160 and the home area's lower edge sits at 160 as well, so
    // both keep the same strip free; without one both go back to 0.
    EXPECT_FLOAT_EQ(bar->anchored_position.y, banner ? 160.f : 0.f);
    EXPECT_FLOAT_EQ(home->offset_min().y, banner ? 160.f : 0.f);
    EXPECT_EQ(shown("*/lowerBar_Buttons/BannerRoom"), banner);
  }
}

}  // namespace
}  // namespace game_test
