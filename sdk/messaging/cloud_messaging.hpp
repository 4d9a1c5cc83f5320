#pragma once
// Cloud messaging as the game uses it: a notification that a new messaging token was received.
// The service starts with the first subscription; the token arrives once, on a later frame after
// the profile's "latency_seconds", to every subscriber (one subscribing after that gets it on the
// next frame). With "fail" no token ever comes. Section "messaging" of the services profile.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/service_profile.hpp"

namespace engine {
class Engine;
}

namespace sdk {

class CloudMessaging {
 public:
  static constexpr const char* default_token = "local-messaging-token";

  explicit CloudMessaging(engine::Engine& engine);
  void on_token_received(std::function<void(const std::string&)> receiver);

 private:
  void deliver(const std::string& token);

  engine::Engine& engine_;
  ServiceProfile profile_;
  bool started_ = false;
  std::optional<std::string> token_;
  std::vector<std::function<void(const std::string&)>> waiting_;
};

}  // namespace sdk
