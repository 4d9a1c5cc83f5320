#pragma once
// Firebase Analytics as the game uses it: events without parameters or with a list of named
// parameters (text, whole number or double), each one event of the event log under "firebase".
// Whether Firebase may be used at all is the remote-configuration start-up's answer, which the
// game asks before sending. With "analytics_throws" in the profile's "firebase" section every
// call throws, as a broken service would.

#include <string>

#include "sdk/analytics/event_params.hpp"
#include "sdk/core/service_profile.hpp"

namespace engine {
class Engine;
}

namespace sdk {

class FirebaseAnalytics {
 public:
  explicit FirebaseAnalytics(engine::Engine& engine);
  void log_event(const std::string& name, const EventParams& parameters = {});

 private:
  engine::Engine& engine_;
  ServiceProfile profile_;
};

}  // namespace sdk
