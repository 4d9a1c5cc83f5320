// The new-content markers (each shows exactly while its condition holds, the mode markers only
// once the first level is completed, the wheel's marker only the first time it is asked) and the
// lower bar the game takes when it has two.
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/modes/dot_system.hpp"
#include "game/modes/lower_bar_handler.hpp"
#include "game/play/ui_manager_trove.hpp"
#include "game/services/set_firebase_defaults.hpp"

namespace {

// Runs the marker component and the lower bar handler in a bare engine, without loading the game
// scene. The constructor gives DotSystem the marker objects it switches, and the tests write keys
// to the settings store, call the marker methods and read which objects are active. The lower bar
// test builds its own Canvas for each ads setting and removes it afterwards.
class MarkersAndLowerBarTest : public ::testing::Test {
 protected:
  MarkersAndLowerBarTest() {
    dots = engine.create("Dots")->add_component<DotSystem>();
    // The loop runs over the addresses of the fields, so each assignment fills the DotSystem
    // itself and not a copy.
    for (auto* marker : {&dots->Dotfor_DailyTask, &dots->Dotfor_ShopManager, &dots->Dotfor_ChalangeModes,
                         &dots->Dotfor_Hard_ChalangeModes, &dots->Dotfor_WordLevels, &dots->Dotfor_Spinner})
      *marker = engine.create("Marker");
  }
  engine::store::SettingsStore& store() { return engine.service<engine::store::SettingsStore>(); }
  bool shown(const engine::Ref<engine::GameObject>& marker) { return marker->active_self(); }

  engine::Engine engine;
  // Points to a component that belongs to the engine's "Dots" object, so it is not deleted here.
  DotSystem* dots = nullptr;
};

TEST_F(MarkersAndLowerBarTest, EachMarkerShowsWhileItsConditionHolds) {
  struct Case {
    const char* key;
    int value;
    bool daily, shop, special, hard, words;
  };
  // The daily marker depends on two counts: with 1 completed it shows until TotalClaimed reaches 1
  // as well.
  store().set_int("TotalCompleted", 1);
  // Each row changes one more key than the row before.
  for (const Case& c : {Case{"Claimed0", 0, true, true, false, false, false},
                        Case{"Level0Completed", 1, true, true, true, true, true},
                        Case{"TotalClaimed", 1, false, true, true, true, true},
                        Case{"Claimed0", 1, false, false, true, true, true},
                        Case{"istTimeOpened", 1, false, false, false, true, true},
                        Case{"HardOpened", 1, false, false, false, false, true},
                        Case{"1stTimeForWordLevel", 1, false, false, false, false, false}}) {
    store().set_int(c.key, c.value);
    engine.step(1.0 / 60);
    dots->DotSystemfor_DailyTask();
    dots->DotSystemfor_ShopManager();
    dots->DotSystemfor_ChalangeMode();
    dots->DotSystemfor_Hard_ChalangeMode();
    dots->DotSystemfor_WordLevel();
    EXPECT_EQ(shown(dots->Dotfor_DailyTask), c.daily) << c.key;
    EXPECT_EQ(shown(dots->Dotfor_ShopManager), c.shop) << c.key;
    EXPECT_EQ(shown(dots->Dotfor_ChalangeModes), c.special) << c.key;
    EXPECT_EQ(shown(dots->Dotfor_Hard_ChalangeModes), c.hard) << c.key;
    EXPECT_EQ(shown(dots->Dotfor_WordLevels), c.words) << c.key;
  }
}

TEST_F(MarkersAndLowerBarTest, TheWheelsMarkerShowsOnceAndIsNotRefreshedBeforeTheFirstFrame) {
  engine.step(1.0 / 60);
  EXPECT_TRUE(shown(dots->Dotfor_Spinner)) << "left as built until a level asks";
  // The missing key shows that the frame above did not use up the marker's only showing.
  EXPECT_FALSE(store().has_key("SpinnerGivenFirstTime"));
  // Shows the marker and stores the key in the same call, so it cannot be used just to ask. The
  // second call finds the key and hides the marker.
  dots->DotSystemfor_Spinner();
  EXPECT_TRUE(shown(dots->Dotfor_Spinner));
  EXPECT_EQ(store().get_int("SpinnerGivenFirstTime"), 1);
  dots->DotSystemfor_Spinner();
  EXPECT_FALSE(shown(dots->Dotfor_Spinner));
}

// The handler's other way: two lower bars, one of which becomes the bar the game shows.
TEST_F(MarkersAndLowerBarTest, WithTwoLowerBarsTheGameTakesTheOneForItsAdsSetting) {
  for (const bool banner : {true, false}) {
    auto* ui = engine.create("Canvas")->add_component<UIManagerTrove>();
    // Set to this round's Canvas before the handler exists, since the round before destroyed its
    // own.
    UIManagerTrove::instance = ui;
    SetFirebaseDefaults::instance().ForcedAds = banner ? "true" : "false";
    auto* with = engine::ui::create_element(ui->game_object(), "WithBanner");
    auto* without = engine::ui::create_element(ui->game_object(), "WithoutBanner");
    {
      // The handler's fields are filled in while the batch is open, and the closing brace ends it
      // before the checks.
      engine::Engine::Batch batch(engine);
      auto* handler = engine.create("Handler")->add_component<LowerBarHandler>();
      handler->isPanelPositionReset = false;
      handler->PanelWithBanner = with;
      handler->PanelWithoutBanner = without;
    }
    // The chosen bar becomes the one the UI refers to, and the other must be switched off, or two
    // bars would show.
    EXPECT_EQ(ui->lowerBar_Buttons.get(), &(banner ? with : without)->game_object());
    EXPECT_EQ(with->game_object().active_self(), banner);
    EXPECT_EQ(without->game_object().active_self(), !banner);
    // Removes this round's Canvas with both bars under it; the step lets that take effect before
    // the next round builds its own.
    engine.destroy(&ui->game_object());
    engine.step(1.0 / 60);
  }
}

}  // namespace
