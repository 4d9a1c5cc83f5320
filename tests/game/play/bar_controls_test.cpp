// The bar's controls: sliding it, centring a tapped icon, the smooth scroll, and the panels the
// bar's controller owns.
#include <gtest/gtest.h>

#include "engine/ui/animator.hpp"
#include "engine/ui/button.hpp"
#include "game/ads/orvanta.hpp"
#include "game/play/content_view_handler_for_bottom_bar.hpp"
#include "game/rewards/daily_reward_manager.hpp"
#include "item_bar_fixture.hpp"

namespace bar_test {
namespace {

class BarControlsTest : public ItemBarTest {
 protected:
  BarControlsTest() {
    engine::Engine::Batch batch(engine);
    snapper = scroll->game_object().add_component<contentViewHandlerForBottomBar>();
    snapper->contentRt = content;
    snapper->_scrollRect = scroll;
    // The strip's own spring-back would pull short rows back to its edge; these tests watch the
    // moves alone.
    scroll->movement_type = engine::ui::ScrollRect::Movement::Unrestricted;
    scroll->inertia = false;
    animator = canvas->game_object().add_component<engine::ui::Animator>();
    animator->add_trigger("Down", "Down");
    animator->add_trigger("UP", "UP");
    bar->SvAnim = animator;
    bar->SVUpBtn = engine.create("SVUpBtn");
    bar->SVDownBtn = engine.create("SVDownBtn");
  }
  float content_x() {
    content->refresh();
    return content->transform().local_position.x;
  }
  // Where an icon stands in the viewport's space.
  float icon_x(const std::string& name) { return content_x() + icon(name)->transform().local_position.x; }

  contentViewHandlerForBottomBar* snapper = nullptr;
  engine::ui::Animator* animator = nullptr;
};

TEST_F(BarControlsTest, SlidingFiresItsTriggerAndSwapsTheButtons) {
  bar->DropDownTheSV();
  EXPECT_EQ(animator->state(), "Down");
  EXPECT_TRUE(bar->SVUpBtn->active_self());
  EXPECT_FALSE(bar->SVDownBtn->active_self());
  EXPECT_TRUE(logged("sv down "));
  bar->UpTheSV();
  EXPECT_EQ(animator->state(), "UP");
  EXPECT_FALSE(bar->SVUpBtn->active_self());
  EXPECT_TRUE(bar->SVDownBtn->active_self());
  EXPECT_TRUE(logged("sv up "));
}

TEST_F(BarControlsTest, ATappedIconSlidesToTheMiddleUnlessItIsThereAlready) {
  bar->PopulateHiddenObjectIcons(items({"a", "b", "c", "d", "e", "f", "g", "h"}));
  run(frame);
  icon("f")->objTapped();
  run(0.3);
  EXPECT_NEAR(icon_x("f"), 0, 0.5);

  const float centred = content_x();
  content->anchored_position.x += 8;  // within the tolerance
  icon("f")->objTapped();
  run(0.3);
  EXPECT_NEAR(content_x(), centred + 8, 0.01);
}

TEST_F(BarControlsTest, TheSmoothScrollClosesInAndStopsExactlyOnTheTarget) {
  bar->PopulateHiddenObjectIcons(items({"a", "b", "c"}));
  // A point beside the content, in the same space.
  auto* target = engine::ui::create_element(scroll->game_object(), "Target");
  target->anchored_position = {-900, 12};
  const float start = content_x();
  bar->ScrollToTarget(target);
  run(frame);
  const float after_one = content_x();
  EXPECT_LT(after_one, start);
  EXPECT_GT(after_one, -900);
  run(3);
  EXPECT_FLOAT_EQ(content_x(), -900);
  bar->ScrollToTarget(nullptr);  // nothing to scroll to: nothing happens
  run(frame);
  EXPECT_FLOAT_EQ(content_x(), -900);
}

TEST_F(BarControlsTest, PanelsOfTheBar) {
  store().set_float("AppericiatePanelFill", 1);
  engine::Engine::Batch batch(engine);
  auto* meter = engine.create("Meter");
  bar->ticketFill = meter->add_component<engine::ui::Image>();
  bar->notEnoughCoins = engine.create("notEnoughCoins");
  bar->noInternetPanel = engine.create("noInternetPanel");
  int home_presses = 0;
  auto* home = engine.create("HomeBtnInGP")->add_component<engine::ui::Button>();
  home->on_click.add([&] { ++home_presses; });
  bar->HomeBtnInGP = home;

  bar->SetAppericiatePanel();
  EXPECT_FLOAT_EQ(bar->ticketFill->fill_amount(), 0);  // a full meter was paid out
  store().set_float("AppericiatePanelFill", 0.4f);
  bar->SetAppericiatePanel();
  EXPECT_FLOAT_EQ(bar->ticketFill->fill_amount(), 0.4f);

  bar->CloseOutOfCashPanel();
  EXPECT_FALSE(bar->notEnoughCoins->active_self());
  // The ad framework's own dialog had slowed the clock; leaving for home lifts both.
  Orvanta::Instance().NoInternetDialog = engine.create("NoInternetDialog");
  engine.time().set_time_scale(0.1);
  bar->NoInternetPanelBackBtton();
  EXPECT_FALSE(bar->noInternetPanel->active_self());
  EXPECT_FALSE(Orvanta::Instance().NoInternetDialog->active_self());
  EXPECT_FLOAT_EQ(engine.time().time_scale(), 1);
  EXPECT_EQ(home_presses, 1);
  EXPECT_FLOAT_EQ(UIManagerTrove::Remap(5, 0, 10, 100, 200), 150);
}

TEST_F(BarControlsTest, TheTimeOfferAsksForAVideoAndOnlyACompletedOneCountsForTheMissions) {
  engine.create("Missions")->add_component<DailyRewardManager>();
  bar->TimeOfferMethod();
  run(0.5);
  EXPECT_TRUE(logged("Orvanta: Trying to show ad for Default"));
  EXPECT_FALSE(logged("DailyRewardManager.Watch_RewardedAds"));  // no network filled the request
  bar->OnrewardedCompleted();
  EXPECT_TRUE(logged("DailyRewardManager.Watch_RewardedAds"));
}

}  // namespace
}  // namespace bar_test
