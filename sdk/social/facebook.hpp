#pragma once
// The social SDK as the game uses it: initialisation that completes on a later frame (after the
// profile's "latency_seconds"; with "fail" it completes uninitialised) and the app-activation
// report, one event of the event log under "facebook". Section "facebook" of the services profile.

#include <functional>
#include <vector>

#include "sdk/core/service_profile.hpp"

namespace engine {
class Engine;
}

namespace sdk {

class Facebook {
 public:
  explicit Facebook(engine::Engine& engine);

  bool is_initialized() const { return initialized_; }
  // The completion callback runs once initialisation has finished, whether or not it succeeded.
  void init(std::function<void()> on_init_complete);
  // Reported only once initialised; before that the call is dropped with a line.
  void activate_app();

 private:
  engine::Engine& engine_;
  ServiceProfile profile_;
  bool initialized_ = false;
  bool initializing_ = false;
  std::vector<std::function<void()>> waiting_;
};

}  // namespace sdk
