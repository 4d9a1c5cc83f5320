#include "sdk/core/probes_install.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"
#include "engine/core/probes.hpp"
#include "engine/device/device_profile.hpp"
#include "sdk/ads/ad_networks.hpp"
#include "sdk/ads/banner_view.hpp"
#include "sdk/ads/native_ad_unit.hpp"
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
  probes.ad_action = [&engine](const std::string& action) -> std::string {
    RewardedAdUnit* unit = engine.service<AdNetworks>().showing();
    if (!unit) return "no test ad is showing";
    if (action == "finish")
      unit->finish();
    else
      unit->close();
    return "";
  };
  probes.ad_showing = [&engine] { return engine.service<AdNetworks>().showing() != nullptr; };
  probes.ads_json = [&engine] {
    nlohmann::json networks = engine.service<AdNetworks>().describe();
    networks["banners"] = engine.service<LiveBanners>().describe();
    return networks.dump();
  };
  probes.banner_action = [&engine](const std::string& kind, const std::string& action) -> std::string {
    if (kind == "native") {
      NativeAdUnit* unit = engine.service<LiveNativeAds>().showing();
      if (!unit) return "no native ad is showing";
      unit->tap();
      return "";
    }
    BannerView* view = engine.service<LiveBanners>().shown(kind);
    if (!view) return "no " + kind + " is showing";
    if (action == "tap") {
      view->tap();
    } else {
      if (!view->collapsible()) return "the banner on screen is not collapsible";
      view->set_expanded(action == "expand");
    }
    return "";
  };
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
