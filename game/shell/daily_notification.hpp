#pragma once
// Keeps one repeating reminder on the phone. At the first start in each run it asks to post
// notifications, registers its channel, clears whatever the app had scheduled and schedules the
// reminder afresh, so opening the game always pushes the next reminder back a full interval.
// Later scenes of the same run leave it alone.

#include <string>

#include "engine/core/component.hpp"
#include "game/core/run_scoped.hpp"

class DailyNotification : public engine::Component {
 public:
  std::string channelID = "DailyNotification";
  std::string channelName = "DailyNotificationCH";
  int NotificationID = 1234;
  int Hours = 24;
  std::string MessageText = "Your hidden items are waiting. Come back and find them all!";

  // Whether the set-up already ran in this run; a restart starts a new run.
  static inline RunScoped<bool> isOnceDone{false};

  void ScheduleCustom();

 protected:
  void on_first_frame() override;
};
