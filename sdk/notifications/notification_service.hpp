#pragma once
// The phone's local notifications as the game uses them: a runtime permission whose answer comes
// on a later frame (or never, while the prompt stays up), channels, cancelling everything the
// app has scheduled, and repeating notifications with explicit identifiers, a new one replacing
// any of the same identifier. What the phone holds outlives the app: it is kept with the device,
// so a restart finds the reminders the last run scheduled.
//
//   "remote_config": { "notifications": { "permission": "granted" | "denied" | "never",
//                                         "latency_seconds": 0.3, "fail": false } }
//
// With "fail" the platform calls throw NotificationError, as a broken notification service does.

#include <chrono>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/device/wall_clock.hpp"
#include "sdk/core/service_profile.hpp"

namespace engine {
class Engine;
}

namespace sdk {

class NotificationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class NotificationPermission { NotDetermined, Granted, Denied };
const char* permission_name(NotificationPermission p);

struct NotificationChannel {
  std::string id, name, description;
  int importance = 3;
};

struct LocalNotification {
  int id = 0;
  std::string channel, title, text;
  engine::LocalSeconds fire_time{};
  std::chrono::seconds repeat_interval{0};
};

class NotificationService {
 public:
  static constexpr const char* post_permission = "android.permission.POST_NOTIFICATIONS";

  explicit NotificationService(engine::Engine& engine);

  // Shows the prompt when the permission is not yet decided; `answered` runs on a later frame
  // with the player's choice, at once-decided permissions without a prompt.
  void request_permission(const std::string& permission, std::function<void(NotificationPermission)> answered = {});
  NotificationPermission permission() const;
  bool prompt_showing() const { return prompt_showing_; }

  void register_channel(const NotificationChannel& channel);
  void cancel_all();
  // Replaces a notification of the same identifier; the channel must be registered.
  void send(const LocalNotification& notification);

  std::vector<NotificationChannel> channels() const;
  std::vector<LocalNotification> scheduled() const;
  // One line per reminder, with the next time it fires from now on, for dumps and overlays.
  std::vector<nlohmann::json> describe() const;

 private:
  void check_working(const char* operation) const;
  nlohmann::json held() const;
  void keep(const nlohmann::json& held);

  engine::Engine& engine_;
  ServiceProfile profile_;
  bool prompt_showing_ = false;
};

}  // namespace sdk
