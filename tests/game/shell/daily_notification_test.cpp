/*
 * Checks that the daily reminder is set up once per run, replaces what was scheduled before,
 * survives a failing service and does not depend on the permission answer. The component does its
 * work in the first frame after it is added, using the engine's wall clock and a simulated
 * notification service whose behaviour comes from the device profile. Clock and profile must
 * therefore be set before that frame.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/device/wall_clock.hpp"
#include "game/shell/daily_notification.hpp"
#include "sdk/notifications/notification_service.hpp"
#include "tests/game/services/services_fixture.hpp"

namespace {

using namespace std::chrono_literals;
using sdk::NotificationPermission;
using services_test::ServicesTest;

class DailyNotificationTest : public ServicesTest {
 protected:
  // A fixed nine o'clock start makes the expected fire time exact: the same hour on the following
  // day.
  DailyNotificationTest() { engine.service<engine::WallClock>().set_local(*engine::parse_date_time("2026-01-05T09:00:00")); }
  // Adds the component and steps one frame so that it starts. Another name lets a test add a
  // second one, as a later scene would.
  DailyNotification* start_scene(const char* name = "GameManager") {
    auto* made = engine.create(name)->add_component<DailyNotification>();
    engine.step(frame);
    return made;
  }
  sdk::NotificationService& phone() { return engine.service<sdk::NotificationService>(); }
};

TEST_F(DailyNotificationTest, TheFirstStartKeepsOneDailyReminderOnItsChannel) {
  // Something the app left behind, under the reminder's own identifier and another.
  phone().register_channel({"DailyNotification", "old", "", 3});
  // This one shares the reminder's identifier, 1234, and the next has 77. Both must be gone
  // afterwards, so the start clears the whole schedule and not just its own entry.
  phone().send({1234, "DailyNotification", "old", "old", engine::LocalSeconds{}, 1h});
  phone().send({77, "DailyNotification", "other", "other", engine::LocalSeconds{}, 0h});

  start_scene();
  const auto reminders = phone().scheduled();
  // An assertion rather than an expectation, because the lines below index the first element.
  ASSERT_EQ(reminders.size(), 1u);
  EXPECT_EQ(reminders[0].id, 1234);
  EXPECT_EQ(reminders[0].channel, "DailyNotification");
  EXPECT_EQ(reminders[0].title, "Findables");
  EXPECT_EQ(engine::format_date_time(reminders[0].fire_time), "2026-01-06T09:00:00");
  EXPECT_EQ(reminders[0].repeat_interval, 24h);
  const auto channels = phone().channels();
  // The channel registered above under the same identifier is replaced, not joined by a second:
  // the old name "old" gives way to the new one.
  ASSERT_EQ(channels.size(), 1u);
  EXPECT_EQ(channels[0].name, "DailyNotificationCH");
  EXPECT_EQ(channels[0].description, "Generic notifications");
  EXPECT_EQ(channels[0].importance, 3);
  EXPECT_TRUE(DailyNotification::isOnceDone.get());
  EXPECT_TRUE(logged("Notification: Daily Notification Canceled."));
  EXPECT_TRUE(logged("Notification: Scheduled Success."));
}

TEST_F(DailyNotificationTest, ALaterSceneOfTheSameRunLeavesTheReminderAlone) {
  start_scene();
  // Eleven hours later. If the second start scheduled again, the reminder would move from nine in
  // the morning to eight in the evening.
  engine.service<engine::WallClock>().set_local(*engine::parse_date_time("2026-01-05T20:00:00"));
  start_scene("LaterScene");
  ASSERT_EQ(phone().scheduled().size(), 1u);
  EXPECT_EQ(engine::format_date_time(phone().scheduled()[0].fire_time), "2026-01-06T09:00:00");
  EXPECT_EQ(count_logged("Notification: Scheduled Success."), 1);
}

TEST_F(DailyNotificationTest, ABrokenServiceIsLoggedAndTheGameGoesOn) {
  // The failure must be configured before the component starts, since it schedules in its first
  // frame.
  load_profile(R"({"remote_config": {"notifications": {"fail": true}}})");
  start_scene();
  EXPECT_TRUE(phone().scheduled().empty());
  EXPECT_TRUE(logged("Notification: Exception in Scheduling..."));
  EXPECT_TRUE(logged("Notification: Exception in Creating..."));
  EXPECT_FALSE(logged("Notification: Scheduled Success."));
  // The once-per-run flag is set even though nothing was scheduled.
  EXPECT_TRUE(DailyNotification::isOnceDone.get());
  // No expectation follows: the test passes if further frames run without trouble.
  run(0.5);
}

TEST_F(DailyNotificationTest, ThePermissionAnswerComesLaterAndSchedulingNeverWaitsForIt) {
  struct Case {
    const char* answer;
    NotificationPermission after;
    // True when the player never answers, so the prompt is still on screen at the end.
    bool prompt_left_up;
  };
  for (const Case& c : {Case{"granted", NotificationPermission::Granted, false},
                        Case{"denied", NotificationPermission::Denied, false},
                        Case{"never", NotificationPermission::NotDetermined, true}}) {
    engine::Engine fresh;
    fresh.service<engine::WallClock>();
    // Splices the answer into the profile and delays it by half a second, which leaves time to
    // look at the state before it.
    ASSERT_TRUE(fresh.service<engine::DeviceProfile>().load_text(
        std::string(R"({"remote_config": {"notifications": {"permission": ")") + c.answer + R"(", "latency_seconds": 0.5}}})",
        "test"));
    auto& service = fresh.service<sdk::NotificationService>();
    fresh.create("GameManager")->add_component<DailyNotification>();
    fresh.step(frame);
    // The reminder is already scheduled after one frame, while the permission is still undecided.
    EXPECT_EQ(service.scheduled().size(), 1u) << c.answer;
    EXPECT_EQ(service.permission(), NotificationPermission::NotDetermined) << c.answer;
    // Twenty more frames stay short of the half-second latency; the twenty after them go past it.
    for (int i = 0; i < 20; ++i) fresh.step(frame);
    EXPECT_EQ(service.permission(), NotificationPermission::NotDetermined) << c.answer << " before its latency";
    for (int i = 0; i < 20; ++i) fresh.step(frame);
    // For "never" the permission remains NotDetermined with the prompt up; the other two answers
    // settle it and close the prompt.
    EXPECT_EQ(service.permission(), c.after) << c.answer;
    EXPECT_EQ(service.prompt_showing(), c.prompt_left_up) << c.answer;
  }
}

}  // namespace
