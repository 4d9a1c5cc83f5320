/*
 * Moves remote values through a waiting set and an active set, with registered defaults behind
 * them. fetch() fills the waiting set, from the device's cache or from the profile's served
 * values, and activate() puts it into use, so reads do not see a fetch before that. Both make
 * their changes inside steps posted to the main-thread queue, while defaults count as soon as they
 * are set.
 */
#include "sdk/remote_config/firebase_remote_config.hpp"

#include "engine/core/engine.hpp"
#include "engine/device/device_profile.hpp"
#include "engine/device/wall_clock.hpp"
#include "sdk/core/main_thread_queue.hpp"
#include "sdk/remote_config/remote_value_conversion.hpp"

namespace sdk {

FirebaseRemoteConfig::FirebaseRemoteConfig(engine::Engine& engine)
    : engine_(engine), profile_(engine, "firebase") {}

double FirebaseRemoteConfig::latency() const { return profile_.answer_latency(); }

void FirebaseRemoteConfig::check_and_fix_dependencies(std::function<void(int status)> answer) {
  // The status is read when the check is requested, so a profile change during the wait does not
  // alter this answer.
  const int status = profile_.whole("dependency_status", dependency_available);
  engine_.service<MainThreadQueue>().post_after(latency(), [answer = std::move(answer), status] {
    if (answer) answer(status);
  });
}

void FirebaseRemoteConfig::set_defaults(std::map<std::string, nlohmann::json> defaults,
                                        std::function<void()> done) {
  // The new map replaces the earlier defaults whole; keys are not merged.
  defaults_ = std::move(defaults);
  engine_.service<MainThreadQueue>().post_after(latency(), std::move(done));
}

// A fetch within the cache expiration of the last one that reached the console is answered from
// the device's cache, with or without a connection; otherwise it goes out and, when it succeeds,
// refreshes the cache.
void FirebaseRemoteConfig::fetch(std::chrono::hours cache_expiration, std::function<void(FetchStatus)> done) {
  const long long now = engine_.service<engine::WallClock>().now_utc().time_since_epoch().count();
  if (auto cached = cached_values(now, cache_expiration)) {
    // The cache entry is not rewritten here, so its age goes on counting from the last fetch that
    // went out.
    engine_.service<MainThreadQueue>().post_after(
        0, [this, cached = std::move(*cached), done = std::move(done)]() mutable {
          fetched_ = std::move(cached);
          if (done) done(FetchStatus::Success);
        });
    return;
  }
  // The values are those the console holds when the request goes out.
  const bool ok = profile_.network_reachable() && !profile_.flag("fail");
  nlohmann::json served = profile_.values();
  engine_.service<MainThreadQueue>().post_after(
      latency(), [this, ok, now, served = std::move(served), done = std::move(done)]() mutable {
        // A failure leaves both the cache and any values waiting for activation as they were. The
        // stamp is the time of the request, not of the answer, so the latency counts towards the
        // cache's age.
        if (ok) {
          engine_.service<engine::DeviceProfile>().set_service_state(
              "firebase", "cache", {{"values", served}, {"fetched_utc", now}});
          fetched_ = std::move(served);
        }
        if (done) done(ok ? FetchStatus::Success : FetchStatus::Failure);
      });
}

// Gives the cached values only while their age is below the expiration. With 12 hours the limit is
// 43200 seconds: an age of 43199 is served, 43200 is not, and an expiration of zero sends each
// fetch out. A negative age, after the clock was set back, also counts as expired, and so does a
// malformed entry.
std::optional<nlohmann::json> FirebaseRemoteConfig::cached_values(long long now,
                                                                  std::chrono::hours expiration) const {
  const nlohmann::json cache = profile_.raw("cache");
  if (!cache.is_object() || !cache.contains("values") || !cache["values"].is_object()) return std::nullopt;
  const auto at = cache.find("fetched_utc");
  if (at == cache.end() || !at->is_number_integer()) return std::nullopt;
  const long long age = now - at->get<long long>();
  if (age < 0 || age >= std::chrono::seconds(expiration).count()) return std::nullopt;
  return cache["values"];
}

void FirebaseRemoteConfig::activate(std::function<void(bool changed)> done) {
  engine_.service<MainThreadQueue>().post_after(0, [this, done = std::move(done)] {
    bool changed = false;
    if (fetched_) {
      // The comparison must come before the move, which gives the fetched values away. Clearing
      // the waiting set makes a second activation without a new fetch report no change.
      changed = *fetched_ != active_;
      active_ = std::move(*fetched_);
      fetched_.reset();
    }
    if (done) done(changed);
  });
}

// A key in the active set hides its default even when the active value is null.
std::optional<nlohmann::json> FirebaseRemoteConfig::lookup(const std::string& key) const {
  if (auto it = active_.find(key); it != active_.end()) return *it;
  if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
  return std::nullopt;
}

std::string FirebaseRemoteConfig::get_string(const std::string& key) const {
  auto v = lookup(key);
  return v ? remote_text(*v) : std::string();
}

long long FirebaseRemoteConfig::get_long(const std::string& key) const {
  auto v = lookup(key);
  return v ? value_as_long(*v) : 0;
}

double FirebaseRemoteConfig::get_double(const std::string& key) const {
  auto v = lookup(key);
  return v ? value_as_double(*v) : 0.0;
}

bool FirebaseRemoteConfig::get_bool(const std::string& key) const {
  auto v = lookup(key);
  return v ? value_as_bool(*v) : false;
}

}  // namespace sdk
