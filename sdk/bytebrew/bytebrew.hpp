#pragma once
// ByteBrew as the game uses it: an initialisation that finishes on a later frame (and only with a
// connection), remote configs loaded on request and announced through a callback, and custom,
// progression and ad events sent to the event log.

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "sdk/analytics/event_params.hpp"
#include "sdk/core/service_profile.hpp"

namespace engine {
class Engine;
}

namespace sdk {

enum class ProgressionType { Started, Completed, Failed };
enum class ByteBrewAdType { Interstitial, Reward, Banner };

class ByteBrew {
 public:
  explicit ByteBrew(engine::Engine& engine);

  // Starts initialising unless already done or under way; it fails without a connection or when
  // the profile forces failure, and may then be started again.
  void initialize();
  bool is_initialized() const { return initialized_; }
  int initialize_attempts() const { return attempts_; }

  // Loads the remote configs and calls `updated` on the main thread once they are in.
  void remote_configs_updated(std::function<void()> updated);
  std::string get_remote_config_for_key(const std::string& key, const std::string& fallback) const;

  // Parameters travel as text, in the order given.
  void new_custom_event(const std::string& name, const EventParams& parameters = {});
  void new_progression_event(ProgressionType type, const std::string& environment, const std::string& stage);
  void track_ad_event(ByteBrewAdType type, const std::string& location);

 private:
  engine::Engine& engine_;
  ServiceProfile profile_;
  nlohmann::json configs_ = nlohmann::json::object();
  bool initialized_ = false;
  bool initializing_ = false;
  int attempts_ = 0;
};

}  // namespace sdk
