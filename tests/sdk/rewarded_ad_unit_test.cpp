// The simulated network's rewarded unit: loads that take time and fill as the device says, a
// full-screen test ad, and answers that always come on a later frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/probes.hpp"
#include "engine/device/device_profile.hpp"
#include "engine/ui/button.hpp"
#include "sdk/ads/ad_networks.hpp"
#include "sdk/core/probes_install.hpp"

namespace rewarded_ad_unit_test {

// Steps an engine in frames of a sixtieth of a second and checks what a rewarded unit does between
// load, show and close. The fixture's constructor loads the device profile first, then each test
// acts on a unit, runs some frames and reads the answers its callbacks added to one shared list. A
// show needs a finished load before it and uses that ad up, so a second show needs another load.
// Answers arrive during an engine step, so a check made straight after a call sees the list
// unchanged.
constexpr double ad_frame = 1.0 / 60;

class RewardedAdUnitTest : public ::testing::Test {
 protected:
  RewardedAdUnitTest() {
    EXPECT_TRUE(engine.service<engine::DeviceProfile>().load_text(
        R"({"ads":{"max":{"fill":true,"latency_seconds":0.5,"rewarded_seconds":3}}})", "test profile"));
  }
  // The 1e-9 absorbs rounding in the summed time: run(0.1) takes six frames even if six sixtieths
  // add up to slightly under 0.1.
  void run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += ad_frame) engine.step(ad_frame);
  }
  sdk::RewardedAdUnit& unit() { return *engine.service<sdk::AdNetworks>().rewarded("max"); }
  // Every callback of a show, in the order it arrived.
  sdk::RewardedShowCallbacks recording() {
    return {[this] { heard.push_back("displayed"); }, [this] { heard.push_back("rewarded"); },
            [this] { heard.push_back("closed"); },
            [this](const std::string& why) { heard.push_back("failed: " + why); }};
  }
  // Waits 0.6 seconds against the profile's latency of 0.5. A failed ASSERT here leaves only this
  // helper; the calling test carries on.
  void load_and_wait() {
    unit().load();
    run(0.6);
    ASSERT_TRUE(unit().is_ready());
  }
  // Looked up afresh on each call, so it gives null once the ad has left the scene.
  engine::GameObject* screen() { return engine.find_path("Kept/TestAd"); }

  engine::Engine engine;
  std::vector<std::string> heard;
};

TEST_F(RewardedAdUnitTest, ALoadTakesTheNetworksLatencyAndFillsAsTheDeviceSays) {
  bool loaded = false;
  unit().load([&] { loaded = true; });
  // 27 frames make 0.45 seconds, short of the 0.5 latency; the six frames after that reach 0.55.
  run(0.45);
  EXPECT_FALSE(unit().is_ready());
  run(0.1);
  EXPECT_TRUE(unit().is_ready());
  EXPECT_TRUE(loaded);

  engine.service<engine::DeviceProfile>().set_ad_fill("admob", false);
  auto& admob = *engine.service<sdk::AdNetworks>().rewarded("admob");
  std::string failure;
  admob.load({}, [&](const std::string& why) { failure = why; });
  run(1);
  EXPECT_FALSE(admob.is_ready());
  EXPECT_EQ(failure, "No fill");

  // Fill is still off for this network, so the new reason shows that a missing connection is
  // reported ahead of a missing fill.
  engine.service<engine::DeviceProfile>().set_network(false);
  admob.load({}, [&](const std::string& why) { failure = why; });
  run(1);
  EXPECT_EQ(failure, "No network");
}

TEST_F(RewardedAdUnitTest, AWatchedAdCoversTheScreenCountsDownThenReportsTheRewardBeforeItsClose) {
  load_and_wait();
  unit().show(recording());
  ASSERT_NE(screen(), nullptr);
  EXPECT_TRUE(unit().showing());
  engine.step(ad_frame);
  EXPECT_EQ(heard, std::vector<std::string>{"displayed"});
  auto* close = engine.find_path("Kept/TestAd/Cover/CloseButton");
  ASSERT_NE(close, nullptr);
  // With the single frame above this makes about 2.92 of the 3 seconds; the next 0.2 passes the
  // end at about 3.12.
  run(2.9);
  EXPECT_FALSE(close->active_in_hierarchy()) << "no close button before the countdown ends";
  EXPECT_FALSE(unit().reward_earned());
  run(0.2);
  EXPECT_TRUE(unit().reward_earned());
  EXPECT_TRUE(close->active_in_hierarchy());
  ASSERT_TRUE(close->get_component<engine::ui::Button>()->press());
  EXPECT_EQ(heard.size(), 1u) << "answers come on a later frame";
  engine.step(ad_frame);
  EXPECT_EQ(heard, (std::vector<std::string>{"displayed", "rewarded", "closed"}));
  EXPECT_EQ(screen(), nullptr);
  EXPECT_FALSE(unit().is_ready()) << "a shown ad is used up";
}

TEST_F(RewardedAdUnitTest, ClosingEarlyForfeitsTheRewardAndShowingWithoutAnAdFailsLater) {
  load_and_wait();
  unit().show(recording());
  // One second of a three-second countdown, so the close comes before the reward is earned.
  run(1);
  unit().close();
  run(0.1);
  EXPECT_EQ(heard, (std::vector<std::string>{"displayed", "closed"}));

  // The first show used up the ad and nothing has loaded since, so this one must fail.
  heard.clear();
  unit().show(recording());
  EXPECT_TRUE(heard.empty());
  engine.step(ad_frame);
  EXPECT_EQ(heard, std::vector<std::string>{"failed: Ad not ready"});
  EXPECT_EQ(screen(), nullptr);
}

TEST_F(RewardedAdUnitTest, AutomationSeesFinishesAndClosesTheAdOnScreen) {
  sdk::install_probes(engine);
  auto& probes = engine.service<engine::Probes>();
  EXPECT_EQ(probes.ad_action("finish"), "no test ad is showing");
  EXPECT_FALSE(probes.ad_showing());
  EXPECT_EQ(probes.set_ad_fill("nowhere", true), "unknown ad network 'nowhere'");
  load_and_wait();
  unit().show(recording());
  EXPECT_TRUE(probes.ad_showing());
  EXPECT_NE(probes.ads_json().find(R"("rewarded":{"format":"rewarded","reward_earned":false)"),
            std::string::npos);
  // An empty string means the action worked. Finishing skips the countdown and closes the ad, and
  // as no frame has run since the show, the next step delivers all three answers together.
  EXPECT_EQ(probes.ad_action("finish"), "");
  engine.step(ad_frame);
  EXPECT_EQ(heard, (std::vector<std::string>{"displayed", "rewarded", "closed"}));
  EXPECT_FALSE(probes.ad_showing());
}

}  // namespace rewarded_ad_unit_test
