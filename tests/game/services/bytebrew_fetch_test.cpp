/*
 * Runs the framework's ByteBrew start against a simulated service and checks how often it tries,
 * when it gives up and when the game's hook runs. The framework switches on a hidden helper
 * object, the helper attempts a fetch, and a failure schedules another attempt while there is a
 * connection. Attempts are counted through the log line that a failure writes. The hook can be set
 * before or after the helper exists, and both orders must lead to a single call.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "game/ads/orvanta.hpp"
#include "game/services/byte_brew_helper.hpp"
#include "game/services/set_firebase_defaults.hpp"
#include "sdk/bytebrew/bytebrew.hpp"
#include "tests/game/services/services_fixture.hpp"

namespace {

using services_test::ServicesTest;

// Logged once per failed attempt, so its count stands for the number of failures so far.
constexpr const char* failed_line = "Orvanta BB:: Remote fetch failed. Retrying...";

class ByteBrewFetchTest : public ServicesTest {
 protected:
  // The framework's ByteBrew object, hidden until the game scene is entered.
  void build_framework() {
    engine::GameObject* framework = engine.create("Orvanta");
    orvanta = framework->add_component<Orvanta>();
    engine::GameObject* helper = engine.create("ByteBrewHelper", framework);
    helper->set_active(false);
    helper->add_component<ByteBrewHelper>();
    // The framework finds the helper through this field, and enabling ByteBrew shows the object;
    // until then the component has no live instance to receive a hook.
    orvanta->ByteBrewHelperObj = helper;
  }
  Orvanta* orvanta = nullptr;
};

TEST_F(ByteBrewFetchTest, AFailingStartRetriesElevenTimesThreeSecondsApartThenStops) {
  load_profile(R"({"remote_config":{"bytebrew":{"fail":true}}})");
  build_framework();
  orvanta->EnableByteBrewAndAppsFlyer();
  engine.step(frame);
  ASSERT_EQ(count_logged(failed_line), 1);
  // With the first failure in the first frame, the second is due three seconds later: still one
  // line after 2.9 seconds, two after 3.1 and three after 6.1.
  run(2.9);
  EXPECT_EQ(count_logged(failed_line), 1);
  run(0.2);
  EXPECT_EQ(count_logged(failed_line), 2);
  run(3.0);
  EXPECT_EQ(count_logged(failed_line), 3);
  // Eleven retries three seconds apart take 33 seconds, so a further minute would expose a
  // twelfth.
  run(60);
  EXPECT_EQ(count_logged(failed_line), 12) << "the first attempt and eleven retries";
  EXPECT_EQ(ByteBrewHelper::Instance()->retryCounter, ByteBrewHelper::max_retries);
  EXPECT_FALSE(ByteBrewHelper::Instance()->CR_retryConfig);
  EXPECT_EQ(SetFirebaseDefaults::instance().GetItemCountValue(), 4) << "built-in defaults stay in force";
}

TEST_F(ByteBrewFetchTest, NoConnectionAtTheFailureSchedulesNoRetry) {
  set_network(false);
  build_framework();
  orvanta->EnableByteBrewAndAppsFlyer();
  // Thirty seconds would have room for about ten retries, so a single line and a counter at zero
  // show that none was scheduled.
  run(30);
  EXPECT_EQ(count_logged(failed_line), 1);
  EXPECT_EQ(ByteBrewHelper::Instance()->retryCounter, 0);
}

TEST_F(ByteBrewFetchTest, ARetryAfterTheStartFinishesFetchesAndAppliesTheValues) {
  // The service needs one second to start, so the attempt in the first frame fails and the retry
  // three seconds later succeeds. The checks at two and four seconds lie on either side of that
  // retry.
  load_profile(R"({"remote_config":{"bytebrew":{"values":{"ItemCount":"7"},"init_seconds":1}}})");
  SetFirebaseDefaults::instance();  // registers its hooks before its first frame
  build_framework();
  engine.step(frame);
  orvanta->EnableByteBrewAndAppsFlyer();
  run(2);
  EXPECT_EQ(count_logged(failed_line), 1);
  EXPECT_FALSE(logged("Fetching Byte Brew Remote Values"));
  run(2);
  EXPECT_TRUE(logged("Orvanta BB:: Fetching Byte Brew Remote Values"));
  EXPECT_TRUE(logged("Orvanta BB:: Byte Brew Update End"));
  EXPECT_EQ(SetFirebaseDefaults::instance().GetItemCountValue(), 7);
  run(10);
  EXPECT_EQ(count_logged(failed_line), 1) << "a finished fetch ends the retry chain";
}

TEST_F(ByteBrewFetchTest, TheHookWaitsForTheHelperAndIsHandedOverOnce) {
  build_framework();
  int applied = 0;
  orvanta->setByteFuntionsForGameLogic([&] { ++applied; });
  EXPECT_TRUE(logged("Orvanta: ByteBerewHelper Instance Was Null. Will Initialize it Later."));
  // Until the helper exists the framework itself keeps the hook.
  EXPECT_TRUE(orvanta->byteBrewHelperRemoteFuntion);

  orvanta->EnableByteBrewAndAppsFlyer();
  EXPECT_EQ(count_logged("Orvanta: ByteBrew Remote is Set."), 1);
  EXPECT_TRUE(orvanta->callByteBrewRemoteOnce);
  // The second call stands for a later entry to the scene; callByteBrewRemoteOnce is already set,
  // so the hook is not handed over again.
  orvanta->EnableByteBrewAndAppsFlyer();
  EXPECT_EQ(count_logged("Orvanta: ByteBrew Remote is Set."), 1);
  run(5);
  EXPECT_EQ(applied, 1);
}

TEST_F(ByteBrewFetchTest, AHookForAnExistingHelperGoesStraightToIt) {
  build_framework();
  orvanta->EnableByteBrewAndAppsFlyer();
  int applied = 0;
  orvanta->setByteFuntionsForGameLogic([&] { ++applied; });
  EXPECT_TRUE(orvanta->callByteBrewRemoteOnce);
  EXPECT_FALSE(logged("Will Initialize it Later"));
  run(5);
  EXPECT_EQ(applied, 1);
}

TEST_F(ByteBrewFetchTest, WithByteBrewSwitchedOffTheHookIsDroppedAndNothingStarts) {
  build_framework();
  engine::GameObject* helper_object = engine.create("LooseHelper");
  helper_object->add_component<ByteBrewHelper>();  // placed by scene data although switched off
  // Ends the test here if no helper is live, since the instance is dereferenced below. With a live
  // helper, the refusal can be put down to EnableByteBrew alone.
  ASSERT_TRUE(ByteBrewHelper::Instance());
  orvanta->EnableByteBrew = false;
  orvanta->setByteFuntionsForGameLogic([] {});
  EXPECT_TRUE(logged("ByteBrew is Used but Disabled from Orvanta Prefab. Enable it to avoid major issues."));
  EXPECT_FALSE(orvanta->callByteBrewRemoteOnce);
  EXPECT_FALSE(ByteBrewHelper::Instance()->customRemoteValuesMethod);
  orvanta->EnableByteBrewAndAppsFlyer();
  EXPECT_FALSE(orvanta->ByteBrewHelperObj->active_self());
  run(5);
  // Not even the loose helper, which is active, tried to initialise the service in those five
  // seconds.
  EXPECT_EQ(engine.service<sdk::ByteBrew>().initialize_attempts(), 0);
}

}  // namespace
