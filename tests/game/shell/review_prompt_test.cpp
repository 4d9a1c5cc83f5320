/*
 * Follows a rating request from the level gate through the in-game panels to the store's review
 * sheet. Review information is loaded ahead of time and is good for one launch, so a test that
 * needs another must clear it and load again. The stored key "userhasreviewed" decides whether the
 * player is asked again. Presses act at once, while the sheet and the analytics events need frames
 * to pass, which is why most checks on them follow a step or a run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/orvanta.hpp"
#include "game/core/prefs.hpp"
#include "game/scenes/rating_builder.hpp"
#include "game/services/firebase_manager.hpp"
#include "game/shell/google_play_review_manager.hpp"
#include "game/shell/rate_us_panels.hpp"
#include "sdk/review/review_service.hpp"
#include "tests/game/services/services_fixture.hpp"

namespace {

using services_test::ServicesTest;

// Logged both when the information was used up and when loading it failed, so two tests share it.
constexpr const char* spent_message =
    "inAppReviewDialog: Review Manager is Null or _playReviewInfo is Null because it has Failed or Shown once.";

class ReviewPromptTest : public ServicesTest {
 protected:
  // Starts the analytics first, so that events can be recorded, then builds the dialog and sheet
  // on one canvas and requests the review information.
  ReviewPromptTest() {
    FirebaseManager::Instance().InitializeFirebase();
    run(2);
    auto* canvas = engine::ui::create_canvas(engine, "Canvas");
    engine::Engine::Batch batch(engine);
    dialog = build_rating_dialog(canvas->game_object());
    build_review_sheet(canvas->game_object());
    sheet = canvas->game_object().find("ReviewSheetHost/ReviewSheet");
    reviews().loadData();
  }
  // Runs after the constructor has finished and its batch has ended; this second lets the
  // requested review information arrive.
  void SetUp() override { run(1); }
  GooglePlayReviewManager& reviews() { return GooglePlayReviewManager::Instance(); }
  sdk::ReviewService& store() { return engine.service<sdk::ReviewService>(); }
  // Looks through the recorded events by name alone; parameters and repeats do not matter.
  bool sent(const std::string& name) {
    for (const auto& e : events("firebase"))
      if (e.name == name) return true;
    return false;
  }
  // Invokes the click handler directly, so neither layout nor the button's visibility plays a
  // part.
  void press(engine::ui::Button* button) { button->on_click.invoke("test"); }
  RateUSManager& star_panel() { return *dialog->PortraitDialogType1->get_component<RateUSManager>(); }
  // Stars are numbered from 1, as in their object names.
  EmptyStarModel& star(int n) {
    return *star_panel().game_object().find("Content/Stars/Star" + std::to_string(n))->get_component<EmptyStarModel>();
  }
  RateUsOrientationManager* dialog = nullptr;
  engine::GameObject* sheet = nullptr;
};

// The configured level is 3 and must match exactly: both 4 and 2 are refused, and the log shows
// the level asked for before the configured one, as in "4/3".
TEST_F(ReviewPromptTest, TheGateAsksOnlyAtItsLevelUntilThePlayerHasRated) {
  struct Case {
    int level;
    int reviewed;
    bool enabled;
    bool asked;
    const char* says;
  };
  for (const Case& c : {Case{3, 0, true, true, "Level Matched.Trying to Show Rating Dialog"},
                        Case{4, 0, true, false, "Level Not Matched.Rating Dialog will not be shown.4/3"},
                        Case{2, 0, true, false, "Level Not Matched.Rating Dialog will not be shown.2/3"},
                        Case{3, 1, true, false, "Cannot Show Review, Already done by User."},
                        Case{3, 0, false, false, "Review System is Disabled."}}) {
    prefs::set_int("userhasreviewed", c.reviewed);
    reviews().EnableInAppReview = c.enabled;
    // The first case leaves the dialog open, so it is hidden before each case; otherwise the
    // refused cases would find it active.
    dialog->dialogRoot->set_active(false);
    EXPECT_EQ(Orvanta::Instance().ShowRateUsDialog(c.level), c.asked) << c.says;
    EXPECT_EQ(dialog->dialogRoot->active_self(), c.asked) << c.says;
    EXPECT_TRUE(logged(c.says)) << c.says;
  }
}

// Here, unlike in the pre-prompt dialogs, upside-down portrait counts as portrait. Type 1 picks
// the first design, and both 2 and 7 pick the second.
TEST_F(ReviewPromptTest, ThePanelFitsTheScreenAndTheConfiguredDesign) {
  struct Case {
    engine::Orientation orientation;
    int type;
    engine::GameObject* expected;
  };
  for (const Case& c : {Case{engine::Orientation::Portrait, 1, dialog->PortraitDialogType1.get()},
                        Case{engine::Orientation::PortraitUpsideDown, 2, dialog->PortraitDialogType2.get()},
                        Case{engine::Orientation::LandscapeLeft, 1, dialog->LandscapeDialogType1.get()},
                        Case{engine::Orientation::LandscapeRight, 7, dialog->LandscapeDialogType2.get()}}) {
    engine.screen().set_orientation(c.orientation);
    reviews().ReviewDialogType = c.type;
    dialog->Show();
    // Looks at all four panels, so one left over from the previous case would be caught.
    for (auto* panel : {dialog->PortraitDialogType1.get(), dialog->LandscapeDialogType1.get(),
                        dialog->PortraitDialogType2.get(), dialog->LandscapeDialogType2.get()})
      EXPECT_EQ(panel->active_self(), panel == c.expected) << panel->name();
  }
}

TEST_F(ReviewPromptTest, StarsDecideBetweenTheStoreSheetAndABadRating) {
  // Selects the design with stars, which star_panel() reads from.
  reviews().ReviewDialogType = 1;
  // Not Now without stars records nothing and the prompt may come back.
  ASSERT_TRUE(Orvanta::Instance().ShowRateUsDialog(3));
  EXPECT_EQ(star_panel().NotNowButtonTxt->text, "Not Now");
  press(star_panel().NotNowBtn.get());
  EXPECT_FALSE(dialog->dialogRoot->active_self());
  // With no key stored, the gate may ask again, as the next call relies on.
  EXPECT_FALSE(prefs::has("userhasreviewed"));
  EXPECT_FALSE(sent("UserRatedInGame"));

  ASSERT_TRUE(Orvanta::Instance().ShowRateUsDialog(3));
  press(star(3).button.get());
  // The same button changes its meaning once a star is chosen: from leaving without a rating to
  // sending one.
  EXPECT_EQ(star_panel().NotNowButtonTxt->text, "Submit");
  std::vector<bool> filled;
  for (auto& s : star_panel().filledStars) filled.push_back(s->active_self());
  EXPECT_EQ(filled, (std::vector<bool>{true, true, true, false, false}));
  press(star_panel().NotNowBtn.get());
  // Stored during the press itself; the events are checked after a further second.
  EXPECT_EQ(prefs::get_int("userhasreviewed"), 1);
  run(1);
  EXPECT_TRUE(sent("UserRatedInGame"));
  EXPECT_TRUE(sent("BadRatingGiven"));
  EXPECT_FALSE(sent("GoodRatingGiven"));
  // Three stars count as a bad rating, so the store is never opened.
  EXPECT_EQ(store().launches(), 0);

  // Five stars: the store's sheet opens on the next frame, not inside the press.
  prefs::remove("userhasreviewed");
  // Needs the key removed just above, or the gate would refuse because the player has already
  // rated.
  ASSERT_TRUE(Orvanta::Instance().ShowRateUsDialog(3));
  press(star(5).button.get());
  press(star_panel().NotNowBtn.get());
  // Still closed directly after the press; the sheet must not open from within the click handler.
  EXPECT_FALSE(store().sheet_showing());
  engine.step(frame);
  engine.step(frame);
  EXPECT_TRUE(store().sheet_showing());
  run(0.5);
  EXPECT_TRUE(sent("GoodRatingGiven"));
}

TEST_F(ReviewPromptTest, TheStoreSheetShowsAtMostOncePerRun) {
  // Returns true once the launch has started, before the sheet is visible.
  EXPECT_TRUE(reviews().ShowRateUsDialog());
  engine.step(frame);
  EXPECT_TRUE(store().sheet_showing());
  EXPECT_TRUE(sheet->active_self());
  // The result is reported after the sheet closes, so the log line and event are checked only
  // after this.
  store().close_sheet();
  run(0.5);
  EXPECT_TRUE(logged("inAppReviewDialog Showing"));
  EXPECT_TRUE(sent("inAppReviewDialogShown"));
  EXPECT_FALSE(sheet->active_self());

  EXPECT_FALSE(reviews().ShowRateUsDialog());
  EXPECT_TRUE(logged(spent_message));
  run(0.5);
  // Still one after the refused second request and more time.
  EXPECT_EQ(store().launches(), 1);
}

TEST_F(ReviewPromptTest, AStoreThatFailsOrNeverAnswersLeavesTheGameAsItWas) {
  for (auto answer : {sdk::LaunchAnswer::Fail, sdk::LaunchAnswer::Never}) {
    // Clears the information left over from the fixture or the previous pass and loads it again,
    // so that both answers get a real launch attempt.
    reviews()._playReviewInfo.reset();
    reviews().loadData();
    run(1);
    ASSERT_TRUE(reviews()._playReviewInfo.has_value());
    store().set_launch_answer(answer);
    // True even though the launch will not succeed: it says that the attempt began, not how it
    // ended.
    EXPECT_TRUE(reviews().ShowRateUsDialog());
    run(1);
    EXPECT_FALSE(store().sheet_showing());
    EXPECT_FALSE(prefs::has("userhasreviewed"));
    // An attempt that failed or was never answered still uses up the information, so the next
    // request is refused.
    EXPECT_FALSE(reviews().ShowRateUsDialog());
  }
  // These traces come from the Fail pass; the missing "shown" event holds for both.
  EXPECT_TRUE(logged("inAppReviewDialog Error While Showing..: ErrorLaunchFailed"));
  EXPECT_TRUE(sent("inAppReviewDialogFailed"));
  EXPECT_FALSE(sent("inAppReviewDialogShown"));
}

TEST_F(ReviewPromptTest, AFailedPreparationIsLoggedAndNoSheetShows) {
  // The fixture has already loaded its information successfully, so the failure is configured and
  // then the information is dropped and requested again.
  load_profile(R"({"remote_config": {"review": {"fail": true}}})");
  reviews()._playReviewInfo.reset();
  reviews().loadData();
  run(1);
  EXPECT_TRUE(logged("inAppReviewDialog Error While Loading.: ErrorRequestFailed"));
  EXPECT_FALSE(reviews().ShowRateUsDialog());
  EXPECT_TRUE(logged(spent_message));
}

TEST_F(ReviewPromptTest, TheBypassGoesStraightToTheStoreSheetAndRecordsNothing) {
  // Skips the in-game panel; the level still has to be the configured 3.
  Orvanta::Instance().byPassCutomRateUsDialog = true;
  EXPECT_TRUE(Orvanta::Instance().ShowRateUsDialog(3));
  EXPECT_FALSE(dialog->dialogRoot->active_self());
  engine.step(frame);
  EXPECT_TRUE(store().sheet_showing());
  // The sheet is showing, but the key stays unset: it is the in-game panels that store it.
  EXPECT_FALSE(prefs::has("userhasreviewed"));
}

TEST_F(ReviewPromptTest, ThePlainPanelRatesOrCancels) {
  // The handlers of the second design are reached directly from its panel, whichever design is set
  // to show.
  auto& plain = *dialog->PortraitDialogType2->get_component<RateUSManagerType2>();
  ASSERT_TRUE(Orvanta::Instance().ShowRateUsDialog(3));
  press(plain.CloseBtn.get());
  run(0.5);
  EXPECT_TRUE(sent("UserCancelledRating"));
  EXPECT_FALSE(prefs::has("userhasreviewed"));

  // Cancelling stored nothing and used up no review information, so the prompt can come back and
  // still reach the store.
  ASSERT_TRUE(Orvanta::Instance().ShowRateUsDialog(3));
  press(plain.ReviewButton.get());
  EXPECT_EQ(prefs::get_int("userhasreviewed"), 1);
  EXPECT_FALSE(dialog->dialogRoot->active_self());
  run(0.5);
  EXPECT_TRUE(sent("UserRatedInGame"));
  // This panel has no stars to judge, so its review button leads straight to the store's sheet.
  EXPECT_TRUE(store().sheet_showing());
}

}  // namespace
