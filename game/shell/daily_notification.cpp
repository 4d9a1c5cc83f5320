/*
 * Sets up the repeating reminder once per run: permission, channel, clearing of old notifications,
 * then scheduling. The run-scoped flag makes later instances return at once.
 */
#include "game/shell/daily_notification.hpp"

#include <chrono>
#include <exception>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/device/application.hpp"
#include "engine/device/wall_clock.hpp"
#include "sdk/notifications/notification_service.hpp"

namespace {

constexpr int default_importance = 3;

}  // namespace

void DailyNotification::on_first_frame() {
  if (isOnceDone) return;
  auto& notifications = engine().service<sdk::NotificationService>();
  // The reminder is scheduled whatever the player answers; a refusal only keeps it from showing.
  notifications.request_permission(sdk::NotificationService::post_permission);
  // A failure here is logged and swallowed, so the reminder is still scheduled below. Clearing has
  // to come before ScheduleCustom, or it would remove the new reminder too.
  try {
    notifications.register_channel({channelID, channelName, "Generic notifications", default_importance});
    notifications.cancel_all();
    engine::log::info("Notification: Daily Notification Canceled.");
  } catch (const std::exception& e) {
    engine::log::info(std::string("Notification: Exception in Scheduling...") + e.what());
  }
  ScheduleCustom();
  // Set even when scheduling failed, since ScheduleCustom catches and logs its standard
  // exceptions; there is no second try in this run.
  isOnceDone = true;
}

void DailyNotification::ScheduleCustom() {
  try {
    const std::chrono::hours interval{Hours};
    sdk::LocalNotification reminder;
    reminder.id = NotificationID;
    reminder.channel = channelID;
    reminder.title = engine().service<engine::Application>().product_name;
    reminder.text = MessageText;
    // The first reminder comes one full interval from now: with 24 hours, a start at 18:00 fires
    // at 18:00 the next day.
    reminder.fire_time = engine().service<engine::WallClock>().now_local() + interval;
    reminder.repeat_interval = interval;
    engine().service<sdk::NotificationService>().send(reminder);
    engine::log::info("Notification: Scheduled Success.");
  } catch (const std::exception& e) {
    engine::log::info(std::string("Notification: Exception in Creating...") + e.what());
  }
}
