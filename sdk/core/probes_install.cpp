/*
 * Connects the automation probes to the services: each probe gets a lambda that looks up its
 * service when called and turns the scenario's words into calls on it. Probes that act answer with
 * an empty text on success and a message otherwise; the others return data. The lambdas hold the
 * engine by reference, so it has to outlive them. install_probes() fills the general probes and
 * then has install_ad_probes() fill those for ads in the same object.
 */
#include "sdk/core/probes_install.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"
#include "engine/core/probes.hpp"
#include "engine/device/device_profile.hpp"
#include "sdk/ads/ad_network_settings.hpp"
#include "sdk/ads/ad_networks.hpp"
#include "sdk/ads/shown_ad.hpp"
#include "sdk/ads/banner_view.hpp"
#include "sdk/ads/native_ad_unit.hpp"
#include "sdk/app_update/app_update_service.hpp"
#include "sdk/consent/consent_service.hpp"
#include "sdk/analytics/event_log.hpp"
#include "sdk/analytics/event_text.hpp"
#include "sdk/notifications/notification_service.hpp"
#include "sdk/review/review_service.hpp"

namespace sdk {

namespace {

// The scenario's words for a network's behaviour, as the profile's "ads" section keeps them.
std::string set_ad_behaviour(engine::Engine& engine, const std::string& network,
                             const std::vector<std::string>& setting) {
  // The rewarded unit is looked up only to learn whether the network exists. This comes before any
  // write, so an unknown name leaves the profile unchanged.
  if (!engine.service<AdNetworks>().rewarded(network)) return "unknown ad network '" + network + "'";
  auto& profile = engine.service<engine::DeviceProfile>();
  // at() throws std::out_of_range when a word is missing, and std::stod below throws when the text
  // does not start with a number. For the switches, any word other than "on" means off.
  const std::string& what = setting.at(0);
  if (what == "fill") {
    profile.set_ad_fill(network, setting.at(1) == "on");
  } else if (what == "fail-show") {
    profile.set_ad_setting(network, "fail_show", setting.at(1) == "on");
  } else if (what == "latency") {
    profile.set_ad_setting(network, "latency_seconds", std::stod(setting.at(1)));
  } else if (what == "revenue") {
    // One value per format; a single number kept from a profile becomes the other formats' value.
    nlohmann::json revenue = ad_network_settings(engine, network).value("revenue", nlohmann::json::object());
    if (!revenue.is_object()) revenue = nlohmann::json::object();
    // Only the named format changes before the object is written back, so values set earlier for
    // other formats stay.
    revenue[setting.at(1)] = std::stod(setting.at(2));
    profile.set_ad_setting(network, "revenue", std::move(revenue));
  } else {
    return "unknown ad setting '" + what + "'";
  }
  return "";
}

void install_ad_probes(engine::Engine& engine, engine::Probes& probes) {
  probes.set_ad_behaviour = [&engine](const std::string& network, const std::vector<std::string>& setting) {
    return set_ad_behaviour(engine, network, setting);
  };
  probes.ad_action = [&engine](const std::string& action) -> std::string {
    AdNetworks& networks = engine.service<AdNetworks>();
    // An app-open ad has no end to run to: either way the viewer goes on to the app.
    if (AppOpenAdUnit* open_ad = networks.showing_app_open()) {
      open_ad->close();
      return "";
    }
    ShownAd* ad = networks.showing();
    if (!ad) return "no test ad is showing";
    // Any word other than "finish" or "click" closes the ad.
    if (action == "finish")
      ad->finish();
    else if (action == "click")
      ad->click();
    else
      ad->close();
    return "";
  };
  probes.ad_showing = [&engine] {
    AdNetworks& networks = engine.service<AdNetworks>();
    // Looks at the same two places as ad_action, so this is true exactly when that probe has an ad
    // to act on.
    return networks.showing() != nullptr || networks.showing_app_open() != nullptr;
  };
  probes.ads_json = [&engine] {
    nlohmann::json networks = engine.service<AdNetworks>().describe();
    // The banners are added to the local description under their own key, so one document covers
    // both services.
    networks["banners"] = engine.service<LiveBanners>().describe();
    return networks.dump();
  };
  probes.banner_action = [&engine](const std::string& kind, const std::string& action) -> std::string {
    // A native ad has a single action: whatever word is given, it is tapped.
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
      // Every action but "tap" ends here, so a banner that cannot collapse refuses them all. On a
      // collapsible one "expand" expands and any other word collapses.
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
    // dump() without an indent writes compact JSON, so each reminder takes exactly one line.
    for (const auto& reminder : engine.service<NotificationService>().describe()) lines.push_back(reminder.dump());
    return lines;
  };
  probes.review_answer = [&engine](const std::string& answer) -> std::string {
    // The word is parsed before the service is looked up, so an unknown one changes nothing.
    const auto named = launch_answer_named(answer);
    if (!named) return "the review sheet answers ok, fail or never, not '" + answer + "'";
    engine.service<ReviewService>().set_launch_answer(*named);
    return "";
  };
  probes.consent = [&engine](const std::string& setting, const std::string& value) -> std::string {
    auto& consent = engine.service<ConsentService>();
    // These two settings carry their meaning in the name, and `value` is ignored for them.
    if (setting == "required" || setting == "not-required") {
      consent.set_required(setting == "required");
      return "";
    }
    const auto named = consent_answer_named(value);
    // One message covers both mistakes: an unknown setting, and "answer" with a word other than
    // accept, decline or never.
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
    // Only the count is given here; the other fields of the query keep their defaults.
    for (const StoredEvent& e : engine.service<EventLog>().read({.newest = newest}))
      lines.push_back(event_table_line(e));
    return lines;
  };
  probes.set_remote = [&engine](const std::string& service, const std::string& key,
                                const std::string& value) -> std::string {
    // Other names are refused before the profile is written. For ByteBrew a new value is not seen
    // at once: its configs are a copy taken when a load is requested, so the game reads the change
    // after its next load.
    if (service != "firebase" && service != "bytebrew") return "unknown remote service '" + service + "'";
    // Served as the text the console would hold; the typed reads convert it.
    engine.service<engine::DeviceProfile>().set_remote_value(service, key, value);
    return "";
  };
  // Filled last, but the order does not matter: the two functions assign different probes.
  install_ad_probes(engine, probes);
}

}  // namespace sdk
