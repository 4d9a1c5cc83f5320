#pragma once
// The attribution service as the game uses it. Start-up finishes on a later frame (after the
// profile's "latency_seconds") and fails with "fail"; events sent between start and that moment
// are held and go out, in order, once the service runs, or are dropped with one line when start
// fails. The install's conversion data is answered asynchronously after start: the profile's
// "conversion_data" object (an organic install without one), or a failure with
// "conversion_fails". Section "appsflyer" of the services profile.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "sdk/analytics/event_params.hpp"
#include "sdk/core/service_profile.hpp"

namespace engine {
class Engine;
}

namespace sdk {

// A user under GDPR who refused (or allowed) data use and personalised ads.
struct ConsentRecord {
  bool gdpr_applies = true;
  bool data_usage = false;
  bool personalized_ads = false;
};

struct ConversionReceiver {
  std::function<void(const std::string&)> on_success;
  std::function<void(const std::string&)> on_failure;
};

class AppsFlyer {
 public:
  explicit AppsFlyer(engine::Engine& engine);

  void set_is_debug(bool on) { debug_ = on; }
  bool is_debug() const { return debug_; }
  void enable_tcf_data_collection(bool on) { tcf_collection_ = on; }
  bool tcf_data_collection() const { return tcf_collection_; }
  void set_consent_data(const ConsentRecord& consent) { consent_ = consent; }
  const ConsentRecord& consent() const { return consent_; }

  void init(const std::string& dev_key, const std::string& app_id, ConversionReceiver receiver);
  void start();
  bool running() const { return running_; }

  void send_event(const std::string& name, const std::map<std::string, std::string>& values);
  void log_ad_revenue(const std::string& monetization_network, const std::string& mediation_network,
                      const std::string& currency, double revenue,
                      const std::map<std::string, std::string>& extra);
  void update_server_uninstall_token(const std::string& token);

 private:
  struct Held {
    std::string name;
    EventParams params;
  };
  void send(const std::string& name, EventParams params);
  void on_started(bool ok);

  engine::Engine& engine_;
  ServiceProfile profile_;
  bool debug_ = false;
  bool tcf_collection_ = true;
  ConsentRecord consent_{false, true, true};
  std::string dev_key_, app_id_;
  ConversionReceiver receiver_;
  bool starting_ = false;
  bool running_ = false;
  std::vector<Held> held_;
};

}  // namespace sdk
