#pragma once
// Firebase Remote Config as the game uses it: a dependency check, defaults, fetch and activate,
// each answered asynchronously on the main thread, and typed reads of the activated values.
// A read falls back to the registered default, then to the service's empty value (false, 0, "").
// A value that cannot be read in the asked form throws std::invalid_argument, as the real
// service does.

#include <chrono>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "sdk/core/service_profile.hpp"

namespace engine {
class Engine;
}

namespace sdk {

enum class FetchStatus { Success, Failure };

class FirebaseRemoteConfig {
 public:
  static constexpr int dependency_available = 0;

  explicit FirebaseRemoteConfig(engine::Engine& engine);

  void check_and_fix_dependencies(std::function<void(int status)> answer);
  void set_defaults(std::map<std::string, nlohmann::json> defaults, std::function<void()> done);
  void fetch(std::chrono::hours cache_expiration, std::function<void(FetchStatus)> done);
  void activate(std::function<void(bool changed)> done);

  std::string get_string(const std::string& key) const;
  long long get_long(const std::string& key) const;
  double get_double(const std::string& key) const;
  bool get_bool(const std::string& key) const;

 private:
  std::optional<nlohmann::json> lookup(const std::string& key) const;
  std::optional<nlohmann::json> cached_values(long long now_utc, std::chrono::hours expiration) const;
  double latency() const;

  engine::Engine& engine_;
  ServiceProfile profile_;
  std::map<std::string, nlohmann::json> defaults_;
  std::optional<nlohmann::json> fetched_;
  nlohmann::json active_ = nlohmann::json::object();
};

}  // namespace sdk
