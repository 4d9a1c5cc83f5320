/*
 * Keeps a notification centre as one JSON section of the device profile: the permission, the
 * channels and the scheduled reminders. Each change reads a copy with held(), edits it and writes
 * the whole back with keep(); an edit without keep() is lost. Sending only records a reminder, and
 * describe() works out its next time from the wall clock. A channel has to be registered before a
 * send names it. The prompt flag lives in the object instead, so it does not survive a restart.
 */
#include "sdk/notifications/notification_service.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"
#include "engine/device/device_profile.hpp"
#include "sdk/core/main_thread_queue.hpp"

namespace sdk {
namespace {

using nlohmann::json;

// Where the phone keeps what the app gave it, beside the device's own settings.
constexpr const char* held_section = "notification_centre";

// The names must match permission_name exactly, capitals included. A missing or unknown name
// counts as undecided, which is what lets a fresh device show the prompt.
NotificationPermission permission_from(const std::string& name) {
  if (name == "Granted") return NotificationPermission::Granted;
  if (name == "Denied") return NotificationPermission::Denied;
  return NotificationPermission::NotDetermined;
}

std::string text_at(const json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string{};
}

// A number written as text or with a fraction counts as absent and gives 0.
long long whole_at(const json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_number_integer() ? it->get<long long>() : 0;
}

// Rebuilds the list without the matching entries and keeps the order of the rest. Callers then
// append the new entry, so a replaced one moves to the end.
template <class Match>
void drop_where(json& list, Match match) {
  json kept = json::array();
  for (const json& entry : list)
    if (!match(entry)) kept.push_back(entry);
  list = std::move(kept);
}

// The keys and units must stay in step with notification_from, which reads both times back as
// whole seconds.
json notification_json(const LocalNotification& n) {
  return {{"id", n.id},
          {"channel", n.channel},
          {"title", n.title},
          {"text", n.text},
          {"fire_time", n.fire_time.time_since_epoch().count()},
          {"repeat_seconds", n.repeat_interval.count()}};
}

LocalNotification notification_from(const json& j) {
  LocalNotification n;
  n.id = static_cast<int>(whole_at(j, "id"));
  n.channel = text_at(j, "channel");
  n.title = text_at(j, "title");
  n.text = text_at(j, "text");
  n.fire_time = engine::LocalSeconds{std::chrono::seconds{whole_at(j, "fire_time")}};
  n.repeat_interval = std::chrono::seconds{whole_at(j, "repeat_seconds")};
  return n;
}

}  // namespace

// These names are also the stored form of the answer, so changing one makes permissions already
// kept on a device read as undecided.
const char* permission_name(NotificationPermission p) {
  switch (p) {
    case NotificationPermission::Granted:
      return "Granted";
    case NotificationPermission::Denied:
      return "Denied";
    case NotificationPermission::NotDetermined:
      break;
  }
  return "NotDetermined";
}

NotificationService::NotificationService(engine::Engine& engine) : engine_(engine), profile_(engine, "notifications") {}

// Returns a repaired copy: a section that is not an object becomes an empty one, and a missing or
// malformed list becomes an empty array. Callers can therefore index and walk both lists without
// checking.
json NotificationService::held() const {
  const json& kept = engine_.service<engine::DeviceProfile>().section(held_section);
  json h = kept.is_object() ? kept : json::object();
  for (const char* list : {"channels", "scheduled"})
    if (!h.contains(list) || !h[list].is_array()) h[list] = json::array();
  return h;
}

void NotificationService::keep(const json& h) { engine_.service<engine::DeviceProfile>().set_section(held_section, h); }

// Guards registering, cancelling and sending. Reads and the permission request do not pass through
// here and go on working under "fail".
void NotificationService::check_working(const char* operation) const {
  if (profile_.flag("fail")) throw NotificationError(std::string("the notification service refused ") + operation);
}

NotificationPermission NotificationService::permission() const { return permission_from(text_at(held(), "permission")); }

void NotificationService::request_permission(const std::string& permission,
                                             std::function<void(NotificationPermission)> answered) {
  auto& queue = engine_.service<MainThreadQueue>();
  const NotificationPermission decided = this->permission();
  // Another permission's name or a decision already made gets the current state as its answer,
  // through the queue, so the callback does not run inside the caller's own call.
  if (permission != post_permission || decided != NotificationPermission::NotDetermined) {
    if (answered) queue.post_after(0, [answered, decided] { answered(decided); });
    return;
  }
  // A request made while the prompt is up is dropped together with its callback.
  if (prompt_showing_) return;
  const json& remote = engine_.service<engine::DeviceProfile>().section("remote_config");
  const json* settings = remote.is_object() && remote.contains("notifications") ? &remote["notifications"] : nullptr;
  // Without a settings object the answer is "granted". An object lacking the key gives empty text,
  // which also grants, since only "denied" and "never" are told apart below.
  const std::string choice = settings && settings->is_object() ? text_at(*settings, "permission") : "granted";
  prompt_showing_ = true;
  // A player who never answers leaves the prompt up and the permission undecided.
  if (choice == "never") return;
  const NotificationPermission chosen =
      choice == "denied" ? NotificationPermission::Denied : NotificationPermission::Granted;
  // The section is read again here, not captured at the request, so a channel or reminder stored
  // while the prompt was up is not overwritten. The flag is cleared and the choice kept before the
  // callback runs, so the callback already sees the new state.
  queue.post_after(profile_.answer_latency(), [this, chosen, answered] {
    prompt_showing_ = false;
    json h = held();
    h["permission"] = permission_name(chosen);
    keep(h);
    if (answered) answered(chosen);
  });
}

void NotificationService::register_channel(const NotificationChannel& channel) {
  check_working("a channel");
  json h = held();
  json& list = h["channels"];
  drop_where(list, [&](const json& c) { return text_at(c, "id") == channel.id; });
  list.push_back({{"id", channel.id}, {"name", channel.name}, {"description", channel.description},
                  {"importance", channel.importance}});
  keep(h);
}

void NotificationService::cancel_all() {
  check_working("cancelling");
  json h = held();
  h["scheduled"] = json::array();
  keep(h);
}

// The checks come before the list is touched and keep() comes last, so a refused send leaves the
// earlier reminder of that identifier in place.
void NotificationService::send(const LocalNotification& notification) {
  check_working("a notification");
  json h = held();
  bool channel_known = false;
  for (const json& c : h["channels"]) channel_known |= text_at(c, "id") == notification.channel;
  if (!channel_known) throw NotificationError("no channel " + notification.channel);
  if (notification.repeat_interval.count() < 0) throw NotificationError("a negative repeat interval");
  json& list = h["scheduled"];
  drop_where(list, [&](const json& n) { return whole_at(n, "id") == notification.id; });
  list.push_back(notification_json(notification));
  keep(h);
}

std::vector<NotificationChannel> NotificationService::channels() const {
  std::vector<NotificationChannel> out;
  const json h = held();
  for (const json& c : h["channels"])
    out.push_back({text_at(c, "id"), text_at(c, "name"), text_at(c, "description"), static_cast<int>(whole_at(c, "importance"))});
  return out;
}

std::vector<LocalNotification> NotificationService::scheduled() const {
  std::vector<LocalNotification> out;
  const json h = held();
  for (const json& n : h["scheduled"]) out.push_back(notification_from(n));
  return out;
}

std::vector<json> NotificationService::describe() const {
  const engine::LocalSeconds now = engine_.service<engine::WallClock>().now_local();
  std::vector<json> out;
  for (const LocalNotification& n : scheduled()) {
    // The next time is moved on by whole intervals until it lies after now. With a fire time of
    // 10:00, a repeat of 4 hours and now at 19:00, 9 h / 4 h is 2, plus 1 makes 3 turns, giving
    // 22:00. At exactly 18:00 the result is also 22:00. A past reminder without a repeat keeps its
    // old time.
    engine::LocalSeconds next = n.fire_time;
    // A repeating reminder that has fired waits for its next turn.
    if (next < now && n.repeat_interval.count() > 0) next += ((now - next) / n.repeat_interval + 1) * n.repeat_interval;
    out.push_back({{"id", n.id},
                   {"channel", n.channel},
                   {"title", n.title},
                   {"text", n.text},
                   {"fire_time", engine::format_date_time(n.fire_time)},
                   {"repeat_hours", static_cast<double>(n.repeat_interval.count()) / 3600},
                   {"next_fire", engine::format_date_time(next)},
                   {"permission", permission_name(permission())}});
  }
  return out;
}

}  // namespace sdk
