/*
 * Checks a simulated phone's notifications: when a repeating one fires next, what is refused, and
 * what survives into a new run. Time comes from the engine's wall clock, which the fixture sets to
 * nine in the morning so that the expected times can be written down. The fixture also registers
 * the channel before any test sends to it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"
#include "engine/device/device_profile.hpp"
#include "engine/device/wall_clock.hpp"
#include "sdk/notifications/notification_service.hpp"

namespace {

using namespace std::chrono_literals;

class NotificationServiceTest : public ::testing::Test {
 protected:
  NotificationServiceTest() {
    clock().set_local(*engine::parse_date_time("2026-01-05T09:00:00"));
    phone().register_channel({"Daily", "Daily", "", 3});
  }
  engine::WallClock& clock() { return engine.service<engine::WallClock>(); }
  sdk::NotificationService& phone() { return engine.service<sdk::NotificationService>(); }
  engine::Engine engine;
};

TEST_F(NotificationServiceTest, ARepeatingReminderThatHasFiredWaitsForItsNextTurn) {
  // First due a day after the fixture's start, then every 24 hours.
  phone().send({1, "Daily", "t", "x", clock().now_local() + 24h, 24h});
  const struct {
    const char* now;
    // At the exact second of a turn that turn is still the next one; a second later it is the
    // following day's. Turns that passed unseen are skipped: at ten on the ninth, the answer is
    // nine on the tenth.
    const char* next;
  } cases[] = {{"2026-01-06T08:59:59", "2026-01-06T09:00:00"},
               {"2026-01-06T09:00:00", "2026-01-06T09:00:00"},
               {"2026-01-06T09:00:01", "2026-01-07T09:00:00"},
               {"2026-01-09T10:00:00", "2026-01-10T09:00:00"}};
  for (const auto& c : cases) {
    clock().set_local(*engine::parse_date_time(c.now));
    ASSERT_EQ(phone().describe().size(), 1u);
    EXPECT_EQ(phone().describe()[0]["next_fire"], c.next) << c.now;
  }
}

TEST_F(NotificationServiceTest, RefusesWhatThePlatformWouldRefuse) {
  // One request names an unregistered channel, the other repeats at a negative interval.
  EXPECT_THROW(phone().send({1, "Unknown", "t", "x", clock().now_local(), 1h}), sdk::NotificationError);
  EXPECT_THROW(phone().send({1, "Daily", "t", "x", clock().now_local(), -1h}), sdk::NotificationError);
  // A refused request must leave nothing behind on the schedule.
  EXPECT_TRUE(phone().scheduled().empty());
}

TEST_F(NotificationServiceTest, WhatThePhoneHoldsIsKeptWithTheDevice) {
  phone().send({5, "Daily", "t", "x", clock().now_local() + 1h, 1h});
  // A new run on the same device: the app's next engine starts from the device's document.
  engine::Engine next;
  ASSERT_TRUE(next.service<engine::DeviceProfile>()
                  .load_text(engine.service<engine::DeviceProfile>().document().dump(), "device"));
  // Nothing was sent in this engine, so the entry can only have come from the loaded document.
  ASSERT_EQ(next.service<sdk::NotificationService>().scheduled().size(), 1u);
  EXPECT_EQ(next.service<sdk::NotificationService>().scheduled()[0].id, 5);
}

}  // namespace
