#include "sdk/remote_config/firebase_remote_config.hpp"

#include "engine/core/engine.hpp"
#include "sdk/core/main_thread_queue.hpp"
#include "sdk/remote_config/remote_value_conversion.hpp"

namespace sdk {

FirebaseRemoteConfig::FirebaseRemoteConfig(engine::Engine& engine)
    : engine_(engine), profile_(engine, "firebase") {}

double FirebaseRemoteConfig::latency() const { return profile_.answer_latency(); }

void FirebaseRemoteConfig::check_and_fix_dependencies(std::function<void(int status)> answer) {
  const int status = profile_.whole("dependency_status", dependency_available);
  engine_.service<MainThreadQueue>().post_after(latency(), [answer = std::move(answer), status] {
    if (answer) answer(status);
  });
}

void FirebaseRemoteConfig::set_defaults(std::map<std::string, nlohmann::json> defaults,
                                        std::function<void()> done) {
  defaults_ = std::move(defaults);
  engine_.service<MainThreadQueue>().post_after(latency(), std::move(done));
}

void FirebaseRemoteConfig::fetch(std::chrono::hours, std::function<void(FetchStatus)> done) {
  // The values are those the console holds when the request goes out.
  const bool ok = profile_.network_reachable() && !profile_.flag("fail");
  nlohmann::json served = profile_.values();
  engine_.service<MainThreadQueue>().post_after(
      latency(), [this, ok, served = std::move(served), done = std::move(done)]() mutable {
        if (ok) fetched_ = std::move(served);
        if (done) done(ok ? FetchStatus::Success : FetchStatus::Failure);
      });
}

void FirebaseRemoteConfig::activate(std::function<void(bool changed)> done) {
  engine_.service<MainThreadQueue>().post_after(0, [this, done = std::move(done)] {
    bool changed = false;
    if (fetched_) {
      changed = *fetched_ != active_;
      active_ = std::move(*fetched_);
      fetched_.reset();
    }
    if (done) done(changed);
  });
}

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
