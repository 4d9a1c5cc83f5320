/*
 * Drives the simulated Firebase and ByteBrew configuration services, the conversion of remote
 * values, and the queue that delivers answers, by stepping an engine frame by frame. Settings come
 * from a JSON device profile. Answers arrive on later frames, so a test makes its request, steps
 * the engine and only then looks. For Firebase, a fetch must succeed and then be activated before
 * reads change. The cache test hands the device document of one engine to the next.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/probes.hpp"
#include "engine/device/application.hpp"
#include "engine/device/device_profile.hpp"
#include "sdk/bytebrew/bytebrew.hpp"
#include "sdk/core/main_thread_queue.hpp"
#include "sdk/core/probes_install.hpp"
#include "sdk/remote_config/firebase_remote_config.hpp"
#include "sdk/remote_config/remote_value_conversion.hpp"

namespace {

constexpr double frame = 1.0 / 60;

class RemoteConfigTest : public ::testing::Test {
 protected:
  void load_profile(const std::string& text) {
    ASSERT_TRUE(engine.service<engine::DeviceProfile>().load_text(text, "test profile"));
  }
  // Runs whole frames for the given time, 0.4 seconds being 24 of them; the small margin keeps
  // rounding in the sum from adding one more.
  void run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += frame) engine.step(frame);
  }
  engine::Engine engine;
};

TEST_F(RemoteConfigTest, FetchAnswersOnALaterFrameAfterItsLatencyWithTheValuesOfTheMomentItWasSent) {
  load_profile(R"({"remote_config":{"firebase":{"values":{"IsTesting":"true"},"latency_seconds":0.5}}})");
  auto& remote = engine.service<sdk::FirebaseRemoteConfig>();
  std::optional<sdk::FetchStatus> answer;
  // The first argument is the age up to which an earlier fetch may be reused. The callback writes
  // to a local variable, which has to outlive the frames that deliver it.
  remote.fetch(std::chrono::hours(12), [&](sdk::FetchStatus s) { answer = s; });
  EXPECT_FALSE(answer) << "never inside the caller's own call";
  // A change after the request goes out waits for the next fetch.
  engine.service<engine::DeviceProfile>().set_remote_value("firebase", "IsTesting", "false");
  run(0.4);
  EXPECT_FALSE(answer);
  // The total is now 0.6 seconds, past the latency of 0.5.
  run(0.2);
  ASSERT_TRUE(answer);
  EXPECT_EQ(*answer, sdk::FetchStatus::Success);
  EXPECT_FALSE(remote.get_bool("IsTesting")) << "fetched values count only once activated";
  bool activated = false;
  remote.activate([&](bool) { activated = true; });
  // Activation also reports on a later frame, so one step is needed before its flag is checked.
  engine.step(frame);
  ASSERT_TRUE(activated);
  // The profile has said false since just after the request went out, so true can only be the
  // value captured when it was sent.
  EXPECT_TRUE(remote.get_bool("IsTesting"));
}

TEST_F(RemoteConfigTest, FetchFailsOfflineOrWhenTheProfileSaysSoAndKeepsTheDefaults) {
  struct Case {
    const char* profile;
    bool online;
  };
  // The first case has good settings but no connection, the second a connection but a profile that
  // makes the fetch fail. Both offer 7, so reading the default 3 proves that nothing came through.
  for (const Case& c : {Case{R"({"remote_config":{"firebase":{"values":{"K":"7"}}}})", false},
                        Case{R"({"remote_config":{"firebase":{"values":{"K":"7"},"fail":true}}})", true}}) {
    // Each case gets its own engine, so no default, cached value or pending answer passes from one
    // to the other.
    engine::Engine run_engine;
    ASSERT_TRUE(run_engine.service<engine::DeviceProfile>().load_text(c.profile, "case"));
    run_engine.service<engine::DeviceProfile>().set_network(c.online);
    auto& remote = run_engine.service<sdk::FirebaseRemoteConfig>();
    remote.set_defaults({{"K", 3}}, {});
    std::optional<sdk::FetchStatus> answer;
    remote.fetch(std::chrono::hours(12), [&](sdk::FetchStatus s) { answer = s; });
    // Activating with nothing fetched, and with no callback to call, must leave the defaults in
    // place.
    remote.activate({});
    for (int i = 0; i < 60; ++i) run_engine.step(frame);
    ASSERT_TRUE(answer) << c.profile;
    EXPECT_EQ(*answer, sdk::FetchStatus::Failure) << c.profile;
    EXPECT_EQ(remote.get_long("K"), 3) << c.profile;
  }
}

TEST_F(RemoteConfigTest, ReadsFallBackToDefaultsThenToTheEmptyValue) {
  auto& remote = engine.service<sdk::FirebaseRemoteConfig>();
  remote.set_defaults({{"AdsConfig", "{}"}, {"Var1", 2}}, {});
  EXPECT_EQ(remote.get_string("AdsConfig"), "{}");
  EXPECT_EQ(remote.get_long("Var1"), 2);
  // A key with neither a fetched value nor a default gives the empty value of the type asked for,
  // and does not throw.
  EXPECT_EQ(remote.get_string("Undefined"), "");
  EXPECT_EQ(remote.get_long("Undefined"), 0);
  EXPECT_EQ(remote.get_double("Undefined"), 0.0);
  EXPECT_FALSE(remote.get_bool("Undefined"));
}

TEST(RemoteValueConversion, ReadsEachFormOrRefusesIt) {
  using nlohmann::json;
  EXPECT_EQ(sdk::value_as_long(json("42")), 42);
  // Surrounding spaces are allowed, and an empty text counts as zero instead of an error.
  EXPECT_EQ(sdk::value_as_long(json(" -7 ")), -7);
  EXPECT_EQ(sdk::value_as_long(json(12)), 12);
  EXPECT_EQ(sdk::value_as_long(json("")), 0);
  EXPECT_DOUBLE_EQ(sdk::value_as_double(json("1.23")), 1.23);
  EXPECT_DOUBLE_EQ(sdk::value_as_double(json(2.5)), 2.5);
  EXPECT_TRUE(sdk::value_as_bool(json("TRUE")));
  EXPECT_TRUE(sdk::value_as_bool(json("1")));
  EXPECT_FALSE(sdk::value_as_bool(json("false")));
  EXPECT_FALSE(sdk::value_as_bool(json("")));
  // The whole text must be an integer that fits: a fraction or trailing letters are refused
  // instead of being cut off, and the twenty-digit number exceeds what 64 bits can hold.
  for (const char* bad : {"abc", "4.5", "12abc", "99999999999999999999"})
    EXPECT_THROW(sdk::value_as_long(json(bad)), std::invalid_argument) << bad;
  // The usual C parsing functions accept nan and inf, so these have to be refused separately.
  for (const char* bad : {"abc", "1.2.3", "nan", "inf"})
    EXPECT_THROW(sdk::value_as_double(json(bad)), std::invalid_argument) << bad;
  EXPECT_THROW(sdk::value_as_bool(json("maybe")), std::invalid_argument);
}

TEST_F(RemoteConfigTest, ByteBrewInitialisesLaterAndOnlyWithAConnection) {
  load_profile(R"({"remote_config":{"bytebrew":{"init_seconds":1}}})");
  auto& bytebrew = engine.service<sdk::ByteBrew>();
  engine.service<engine::DeviceProfile>().set_network(false);
  bytebrew.initialize();
  // The wait is longer than the one second that initialising takes, so the result means that it
  // failed, not that it was still under way.
  run(1.5);
  EXPECT_FALSE(bytebrew.is_initialized());
  engine.service<engine::DeviceProfile>().set_network(true);
  bytebrew.initialize();
  bytebrew.initialize();  // already under way: no second attempt
  // Three calls make two attempts: the offline one counts, and so does the first one online, but
  // the call made while that one is running does not.
  EXPECT_EQ(bytebrew.initialize_attempts(), 2);
  // At 0.9 seconds the attempt is still running; the next 0.2 take it past the configured second.
  run(0.9);
  EXPECT_FALSE(bytebrew.is_initialized());
  run(0.2);
  EXPECT_TRUE(bytebrew.is_initialized());
}

TEST_F(RemoteConfigTest, TheRemoteProbeChangesWhatTheNextLoadServes) {
  // The calls on the probes below are answered by what this connects, so it has to come first.
  sdk::install_probes(engine);
  auto& probes = engine.service<engine::Probes>();
  // An empty text means the change was accepted; for an unknown service the text is not empty.
  EXPECT_EQ(probes.set_remote("bytebrew", "ItemCount", "9"), "");
  EXPECT_NE(probes.set_remote("elsewhere", "ItemCount", "9"), "");
  auto& bytebrew = engine.service<sdk::ByteBrew>();
  // The new value is already set, but nothing has been loaded since, so the caller's fallback is
  // returned.
  EXPECT_EQ(bytebrew.get_remote_config_for_key("ItemCount", "4"), "4");
  bool updated = false;
  bytebrew.remote_configs_updated([&] { updated = true; });
  run(0.5);
  EXPECT_TRUE(updated);
  EXPECT_EQ(bytebrew.get_remote_config_for_key("ItemCount", "4"), "9");
  EXPECT_EQ(bytebrew.get_remote_config_for_key("Absent", "fallback"), "fallback");

  bytebrew.new_custom_event("LevelStart", {{"LevelNo", "3"}});
  // The event sent through the service is visible through the probes, numbered 1 as the first in
  // this engine's log.
  ASSERT_EQ(probes.last_event_seq(), 1u);
  const auto events = probes.events_since(0);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].service, "bytebrew");
  EXPECT_EQ(events[0].params.at("LevelNo"), "3");
}

TEST_F(RemoteConfigTest, SettingsOfTheWrongKindFallBackToTheirDefaults) {
  load_profile(
      R"({"remote_config":{"firebase":{"values":"oops","latency_seconds":-3,"fail":"yes","dependency_status":"bad"},)"
      R"("bytebrew":["not","an","object"]}})");
  // Each setting above has the wrong type or an impossible value: a text for the values, a
  // negative latency, words for a flag and a status, a list for a whole section. None may stop a
  // service from working.
  auto& remote = engine.service<sdk::FirebaseRemoteConfig>();
  std::optional<int> status;
  remote.check_and_fix_dependencies([&](int s) { status = s; });
  std::optional<sdk::FetchStatus> answer;
  remote.fetch(std::chrono::hours(12), [&](sdk::FetchStatus s) { answer = s; });
  // The negative latency must become a default short enough for both answers to arrive within 0.3
  // seconds.
  run(0.3);
  EXPECT_EQ(status, sdk::FirebaseRemoteConfig::dependency_available);
  EXPECT_EQ(answer, sdk::FetchStatus::Success);
  auto& bytebrew = engine.service<sdk::ByteBrew>();
  bytebrew.initialize();
  run(1.1);
  EXPECT_TRUE(bytebrew.is_initialized());
}

TEST_F(RemoteConfigTest, AnAnswerThatThrowsIsLoggedAndTheOthersStillArrive) {
  auto ring = std::make_shared<engine::log::RingSink>();
  engine::log::add_sink(ring);
  auto& queue = engine.service<sdk::MainThreadQueue>();
  int delivered = 0;
  // The throwing callback is queued first and both are due in the same step, so the count shows
  // that the exception did not end the delivery.
  queue.post_after(0, [] { throw std::runtime_error("broken callback"); });
  queue.post_after(0, [&] { ++delivered; });
  engine.step(frame);
  // The sink is removed before any check, so a failing one cannot leave it attached for later
  // tests.
  engine::log::remove_sink(ring);
  EXPECT_EQ(delivered, 1);
  EXPECT_TRUE(ring->contains_since(0, "A service answer failed: broken callback"));
}

}  // namespace

namespace {

// The device's cache outlives the run: the next run starts on the document this one leaves.
TEST(RemoteConfigCacheTest, AFetchWithinTwelveHoursOfTheLastOneIsAnsweredFromTheDevicesCache) {
  // Lives outside the block so that it survives the first engine, the way a device outlives one
  // run of the app.
  nlohmann::json device;
  {
    engine::Engine first;
    ASSERT_TRUE(first.service<engine::DeviceProfile>().load_text(
        R"({"remote_config":{"firebase":{"values":{"Var1":"fresh"}}}})", "profile"));
    auto& remote = first.service<sdk::FirebaseRemoteConfig>();
    // Activating from inside the fetch callback is the usual order of use, and the callback runs
    // only after the values have arrived.
    remote.fetch(std::chrono::hours(12), [&](sdk::FetchStatus) { remote.activate({}); });
    for (int i = 0; i < 60; ++i) first.step(frame);
    ASSERT_EQ(remote.get_string("Var1"), "fresh");
    // The document holds the fetched values along with the settings, which is what lets the next
    // engine answer from it.
    device = first.service<engine::DeviceProfile>().document();
  }
  // The console now fails and holds something else; only the cache's age decides the answer.
  device["remote_config"]["firebase"]["fail"] = true;
  device["remote_config"]["firebase"]["values"]["Var1"] = "newer";
  struct Case {
    int hours_later;
    std::optional<sdk::FetchStatus> expected;
    const char* value;
  };
  // After 11 hours the cached answer is still young enough, so the fetch succeeds with "fresh"
  // although the console would fail. At exactly 12 it is too old; the console is asked, it fails,
  // and the read gives an empty text, not the stale value.
  for (const Case& c : {Case{11, sdk::FetchStatus::Success, "fresh"}, Case{12, sdk::FetchStatus::Failure, ""}}) {
    engine::Engine next;
    auto& profile = next.service<engine::DeviceProfile>();
    ASSERT_TRUE(profile.load_text(device.dump(), "device"));
    // The clock moves before the fetch is sent, since the cache's age is judged against it.
    profile.advance_clock(std::chrono::hours(c.hours_later));
    auto& remote = next.service<sdk::FirebaseRemoteConfig>();
    std::optional<sdk::FetchStatus> answer;
    remote.fetch(std::chrono::hours(12), [&](sdk::FetchStatus s) {
      answer = s;
      remote.activate({});
    });
    EXPECT_FALSE(answer) << "a cached answer still comes on a later frame";
    for (int i = 0; i < 60; ++i) next.step(frame);
    // Comparing the optional itself also catches a callback that never came.
    EXPECT_EQ(answer, c.expected) << c.hours_later;
    EXPECT_EQ(remote.get_string("Var1"), c.value) << c.hours_later;
  }
}

}  // namespace
