#include "sdk/core/probes_install.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"
#include "engine/core/probes.hpp"
#include "engine/device/device_profile.hpp"
#include "sdk/ads/ad_networks.hpp"
#include "sdk/app_update/app_update_service.hpp"
#include "sdk/consent/consent_service.hpp"
#include "sdk/analytics/event_log.hpp"
#include "sdk/analytics/event_text.hpp"
#include "sdk/notifications/notification_service.hpp"
#include "sdk/review/review_service.hpp"

namespace sdk {

namespace {

void install_ad_probes(engine::Engine& engine, engine::Probes& probes) {
  probes.set_ad_fill = [&engine](const std::string& network, bool fill) -> std::string {
    if (!engine.service<AdNetworks>().rewarded(network)) return "unknown ad network '" + network + "'";
    engine.service<engine::DeviceProfile>().set_ad_fill(network, fill);
    return "";
  };
  probes.set_ad_latency = [&engine](const std::string& network, double seconds) -> std::string {
    if (!engine.service<AdNetworks>().rewarded(network)) return "unknown ad network '" + network + "'";
    auto& profile = engine.service<engine::DeviceProfile>();
    nlohmann::json ads = profile.section("ads").is_object() ? profile.section("ads") : nlohmann::json::object();
    if (!ads[network].is_object()) ads[network] = nlohmann::json::object();
    ads[network]["latency_seconds"] = seconds;
    profile.set_section("ads", std::move(ads));
    return "";
  };
  probes.ad_action = [&engine](const std::string& action) -> std::string {
    AdNetworks& networks = engine.service<AdNetworks>();
    // An app-open ad has no end to run to: either way the viewer goes on to the app.
    if (AppOpenAdUnit* open_ad = networks.showing_app_open()) {
      open_ad->close();
      return "";
    }
    RewardedAdUnit* unit = networks.showing();
    if (!unit) return "no test ad is showing";
    if (action == "finish")
      unit->finish();
    else
      unit->close();
    return "";
  };
  probes.ad_showing = [&engine] {
    AdNetworks& networks = engine.service<AdNetworks>();
    return networks.showing() != nullptr || networks.showing_app_open() != nullptr;
  };
  probes.ads_json = [&engine] { return engine.service<AdNetworks>().describe().dump(); };
}

}  // namespace

void install_probes(engine::Engine& engine) {
  auto& probes = engine.service<engine::Probes>();
  probes.events_since = [&engine](std::uint64_t after) { return engine.service<EventLog>().since(after); };
  probes.last_event_seq = [&engine] { return engine.service<EventLog>().last_seq(); };
  probes.notifications = [&engine] {
    std::vector<std::string> lines;
    for (const auto& reminder : engine.service<NotificationService>().describe()) lines.push_back(reminder.dump());
    return lines;
  };
  probes.review_answer = [&engine](const std::string& answer) -> std::string {
    const auto named = launch_answer_named(answer);
    if (!named) return "the review sheet answers ok, fail or never, not '" + answer + "'";
    engine.service<ReviewService>().set_launch_answer(*named);
    return "";
  };
  probes.consent = [&engine](const std::string& setting, const std::string& value) -> std::string {
    auto& consent = engine.service<ConsentService>();
    if (setting == "required" || setting == "not-required") {
      consent.set_required(setting == "required");
      return "";
    }
    const auto named = consent_answer_named(value);
    if (setting != "answer" || !named) return "the consent service takes required, not-required or answer";
    consent.set_simulated_answer(*named);
    return "";
  };
  probes.update_available = [&engine](bool available) -> std::string {
    engine.service<AppUpdateService>().set_available(available);
    return "";
  };
  probes.recent_event_lines = [&engine](std::size_t newest) {
    std::vector<std::string> lines;
    for (const StoredEvent& e : engine.service<EventLog>().read({.newest = newest}))
      lines.push_back(event_table_line(e));
    return lines;
  };
  probes.set_remote = [&engine](const std::string& service, const std::string& key,
                                const std::string& value) -> std::string {
    if (service != "firebase" && service != "bytebrew") return "unknown remote service '" + service + "'";
    // Served as the text the console would hold; the typed reads convert it.
    engine.service<engine::DeviceProfile>().set_remote_value(service, key, value);
    return "";
  };
  install_ad_probes(engine, probes);
}

}  // namespace sdk
