#pragma once
// The analytics and attribution services as send-only stand-ins: each call becomes one event of
// the event log under the service's name, parameters kept in their text form.

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Engine;
}

namespace sdk {

// Firebase Analytics parameters keep their order of declaration; the log stores them by name.
using NamedParameters = std::vector<std::pair<std::string, std::string>>;

class FirebaseAnalytics {
 public:
  explicit FirebaseAnalytics(engine::Engine& engine) : engine_(engine) {}
  void log_event(const std::string& name, const NamedParameters& parameters = {});

 private:
  engine::Engine& engine_;
};

class AppsFlyer {
 public:
  explicit AppsFlyer(engine::Engine& engine) : engine_(engine) {}
  // Debug mode follows the framework's test mode; a child-directed app refuses data use and
  // personalised ads in its consent record.
  void start(bool debug, bool child_directed);
  bool started() const { return started_; }
  bool child_directed() const { return child_directed_; }
  void send_event(const std::string& name, const std::map<std::string, std::string>& values);
  void log_ad_revenue(const std::string& monetization_network, const std::string& mediation_network,
                      const std::string& currency, double revenue, std::map<std::string, std::string> extra);

 private:
  engine::Engine& engine_;
  bool started_ = false;
  bool child_directed_ = false;
};

}  // namespace sdk
