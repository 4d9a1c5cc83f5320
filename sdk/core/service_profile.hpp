#pragma once
// What the device profile says about one outside service: its section under "remote_config"
// (values served, answer latency, forced failure) and the network as the app sees it.
//
//   "remote_config": { "firebase": { "values": { "KEY": VALUE }, "latency_seconds": 0.2,
//                                     "fail": false, "dependency_status": 0 },
//                      "bytebrew": { "values": { ... }, "latency_seconds": 0.2,
//                                    "init_seconds": 1, "fail": false },
//                      "appsflyer": { "latency_seconds": 0.2, "fail": false,
//                                     "conversion_data": { ... }, "conversion_fails": false },
//                      "messaging": { "latency_seconds": 0.2, "fail": false, "token": "..." },
//                      "facebook": { "latency_seconds": 0.2, "fail": false } }

#include <nlohmann/json.hpp>
#include <string>

namespace engine {
class Engine;
}

namespace sdk {

class ServiceProfile {
 public:
  ServiceProfile(engine::Engine& engine, std::string service)
      : engine_(engine), service_(std::move(service)) {}

  // The served values as they stand now (an empty object when the profile has none).
  nlohmann::json values() const;
  double seconds(const char* setting, double fallback) const;
  // How long the service takes to answer: its "latency_seconds", the same default for every service.
  double answer_latency() const;
  bool flag(const char* setting) const;
  // Any setting as written (null when absent).
  const nlohmann::json& setting(const char* name) const;
  int whole(const char* setting, int fallback) const;
  bool network_reachable() const;

 private:
  const nlohmann::json& section() const;

  engine::Engine& engine_;
  std::string service_;
};

// A served value as the text a remote-configuration service hands out.
std::string remote_text(const nlohmann::json& value);

}  // namespace sdk
