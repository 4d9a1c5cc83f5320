// A simulated full-screen unit: loads that take time and may not fill, shows that may fail, and
// every answer on a later frame.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.hpp"
#include "engine/device/audio_listener.hpp"
#include "engine/device/device_profile.hpp"
#include "sdk/ads/interstitial_units.hpp"

namespace interstitial_unit_test {

constexpr double frame = 1.0 / 60;

class InterstitialUnitTest : public ::testing::Test {
 protected:
  void load_profile(const std::string& text) {
    ASSERT_TRUE(engine.service<engine::DeviceProfile>().load_text(text, "test profile"));
  }
  // Steps whole frames until the given time has passed. The small margin absorbs rounding in the
  // running sum, so 0.1 seconds is 6 frames and not sometimes 7.
  void run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += frame) engine.step(frame);
  }
  sdk::InterstitialAdUnit& max() { return engine.service<sdk::InterstitialUnits>().max; }
  engine::Engine engine;
};

TEST_F(InterstitialUnitTest, ALoadTakesTheNetworksLatencyAndFillsAsTheDeviceSays) {
  load_profile(R"({"ads":{"max":{"latency_seconds":1,"fill":true}}})");
  max().load();
  // After 54 frames, 0.9 seconds, the one-second latency is still running; the 12 frames that
  // follow take it to 1.1.
  run(0.9);
  EXPECT_EQ(max().state(), sdk::InterstitialAdUnit::State::Loading);
  run(0.2);
  EXPECT_TRUE(max().is_ready());

  // A separate engine starts with an empty unit and its own profile. That profile names no
  // latency, so a full second of frames is allowed for the answer.
  engine::Engine second;
  ASSERT_TRUE(second.service<engine::DeviceProfile>().load_text(R"({"ads":{"max":{"fill":false}}})", "p"));
  std::string reason;
  second.service<sdk::InterstitialUnits>().max.load({.failed = [&](const std::string& r) { reason = r; }});
  for (int i = 0; i < 60; ++i) second.step(frame);
  EXPECT_EQ(reason, "No fill");
  EXPECT_FALSE(second.service<sdk::InterstitialUnits>().max.is_ready());
}

TEST_F(InterstitialUnitTest, AShownAdPaysThenClosesByItselfAfterItsViewTime) {
  load_profile(R"({"ads":{"max":{"latency_seconds":0,"revenue":0.01,"view_seconds":3}}})");
  max().load();
  run(0.1);
  double paid = 0;
  int closed = 0;
  sdk::InterstitialShowCallbacks callbacks;
  callbacks.paid = [&](double revenue) { paid = revenue; };
  callbacks.closed = [&] { ++closed; };
  max().show(std::move(callbacks));
  EXPECT_EQ(paid, 0) << "never inside the show call";
  run(0.1);
  EXPECT_DOUBLE_EQ(paid, 0.01);
  // The ad has now been up for 2.8 of its 3 seconds, so it must still be open; the next 0.4 take
  // it to 3.2 and it closes without anyone pressing a button.
  run(2.7);
  EXPECT_EQ(closed, 0);
  run(0.4);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(max().state(), sdk::InterstitialAdUnit::State::Empty);
}

TEST_F(InterstitialUnitTest, AShowThatFailsOrFindsNothingSaysSoOnALaterFrame) {
  load_profile(R"({"ads":{"max":{"latency_seconds":0,"fail_show":true}}})");
  std::string reason;
  sdk::InterstitialShowCallbacks callbacks;
  callbacks.failed_to_display = [&](const std::string& r) { reason = r; };
  // Nothing has been loaded yet, so this show finds no ad. The callbacks are passed as a copy
  // because they are needed again for the second show.
  max().show(callbacks);
  run(0.1);
  EXPECT_EQ(reason, "Ad not ready");
  max().load();
  run(0.1);
  max().show(callbacks);
  // The old reason is still there, which shows that the second show has not answered inside its
  // own call.
  EXPECT_EQ(reason, "Ad not ready");
  run(0.1);
  EXPECT_EQ(reason, "Show failed");
  EXPECT_FALSE(max().is_ready()) << "the failed show used the ad up";
}

TEST_F(InterstitialUnitTest, TheCoverHoldsTheGamesClockAndSoundAndGivesBackWhatWasThere) {
  load_profile(R"({"ads":{"max":{"latency_seconds":0,"view_seconds":3}}})");
  max().load();
  run(0.1);
  // A scale other than 1 is what gives the last checks their worth: a cover that simply reset the
  // clock to normal would be caught.
  engine.time().set_time_scale(0.1);  // a no-internet dialog slowed the game
  max().show({}, "LevelComplete");
  // Unlike the callbacks, the hold takes effect inside the show call. The scale stays at zero
  // while the ad runs, so its own countdown cannot depend on scaled game time.
  EXPECT_EQ(engine.time().time_scale(), 0);
  EXPECT_TRUE(engine.service<engine::AudioListener>().paused());
  ASSERT_NE(engine.find_path("Kept/TestAd/Cover/Video/Placement"), nullptr);
  // This pointer is good only while the cover exists, so it is not used after the ad has closed.
  auto* close = engine.find_path("Kept/TestAd/Cover/CloseButton");
  run(1.9);
  EXPECT_FALSE(close->active_in_hierarchy()) << "no way out in the first two seconds";
  run(0.2);
  EXPECT_TRUE(close->active_in_hierarchy());
  // This brings the total to 3.1 seconds, past the view time of 3, so the cover is removed along
  // with everything it held.
  run(1);
  EXPECT_EQ(max().state(), sdk::InterstitialAdUnit::State::Empty) << "the viewer closed it at its end";
  EXPECT_EQ(engine.find_path("Kept/TestAd"), nullptr);
  EXPECT_DOUBLE_EQ(engine.time().time_scale(), 0.1);
  EXPECT_FALSE(engine.service<engine::AudioListener>().paused());
}

}  // namespace interstitial_unit_test
