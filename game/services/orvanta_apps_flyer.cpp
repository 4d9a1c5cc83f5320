/*
 * Reports ad revenue, ad views and completed levels to AppsFlyer and logs the install attribution
 * it answers with. One component is reached through Instance: a placed one takes precedence over
 * the bare one that Instance makes when none is live. The revenue and level operations send only
 * when usable() holds, which needs a placed component on which initAppsFlyer has run; otherwise
 * they just log. So on_created has to come before initAppsFlyer, and initAppsFlyer before any
 * event.
 */
#include "game/services/orvanta_apps_flyer.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/json/outside.hpp"
#include "game/ads/orvanta.hpp"
#include "game/services/analytics_names.hpp"
#include "sdk/attribution/apps_flyer.hpp"
#include "sdk/messaging/cloud_messaging.hpp"

namespace {

// Set by Instance and on_created, cleared by on_destroyed. It only points at the component, which
// belongs to its game object.
engine::Ref<Orvanta_AppsFlyer> live_apps_flyer;

}  // namespace

// A caller always gets a component, but a bare one never becomes usable(), so what is reported to
// it is logged and dropped rather than sent.
Orvanta_AppsFlyer& Orvanta_AppsFlyer::Instance() {
  if (Orvanta_AppsFlyer* placed = live_apps_flyer.get()) return *placed;
  engine::Engine& e = engine::current_engine();
  engine::GameObject* holder = e.create("Orvanta_AppsFlyer");
  e.keep_across_loads(holder);
  auto* bare = holder->add_component<Orvanta_AppsFlyer>();
  // Inside a scene build the created call comes later; either way the instance is bare.
  bare->bare_ = true;
  // on_created may already have run inside add_component, before bare_ was set, and taken the
  // object for a placed one; this puts the flag right.
  bare->ObjAddedToScene = false;
  live_apps_flyer = bare;
  return *bare;
}

// The placed component starts only when the framework shows its object; a bare stand-in made for
// an earlier caller gives way to it then.
void Orvanta_AppsFlyer::on_created() {
  ObjAddedToScene = !bare_;
  if (Orvanta_AppsFlyer* live = live_apps_flyer.get(); live && live != this) {
    // Only a placed component may take over, and only from a bare one. A second placed component,
    // or a bare one arriving late, leaves the slot alone and is not reached through Instance.
    if (live->ObjAddedToScene || !ObjAddedToScene) return;
    // The whole object goes, since Instance made it just to carry the bare component.
    engine().destroy(&live->game_object());
  }
  live_apps_flyer = this;
}

void Orvanta_AppsFlyer::on_destroyed() {
  // The comparison matters when a bare component gives way: the slot may already point at its
  // placed successor, which clearing without a check would lose.
  if (live_apps_flyer.get() == this) live_apps_flyer = nullptr;
}

bool Orvanta_AppsFlyer::usable() const { return AppsFlyerInit_Sent && ObjAddedToScene; }

void Orvanta_AppsFlyer::initAppsFlyer() {
  Orvanta& framework = Orvanta::Instance();
  if (!ObjAddedToScene || !framework.EnableAppsflyer) {
    framework.log("AppsFlyer Obj is Not Added to Scene.");
    return;
  }
  auto& service = engine().service<sdk::AppsFlyer>();
  service.set_is_debug(framework.isTestModeEnabled);
  // For a child-directed game the consent is stated by hand, with data usage and personalized ads
  // both refused, instead of being collected through TCF. This must precede start so that the
  // first session already carries it.
  if (framework.isChildDirected) {
    service.enable_tcf_data_collection(false);
    service.set_consent_data({.gdpr_applies = true, .data_usage = false, .personalized_ads = false});
  }
  // Answers come on later frames; the component may be gone by then.
  const engine::Ref<Orvanta_AppsFlyer> self(this);
  service.init(dev_key, app_store_id,
               {.on_success = [self](const std::string& data) {
                  if (self) self->onConversionDataSuccess(data);
                },
                .on_failure = [self](const std::string& error) {
                  if (self) self->onConversionDataFail(error);
                }});
  service.start();
  // The framework starts the service at every entry to the main menu; one subscription is enough.
  if (FirebaseManager::Instance().isFirebaseOkToUse() && !token_subscribed_) {
    token_subscribed_ = true;
    engine().service<sdk::CloudMessaging>().on_token_received([self](const std::string& token) {
      if (self) self->OnTokenReceived(token);
    });
  }
  // Says that the start was requested, not that the service has answered; usable() can hold from
  // here on.
  AppsFlyerInit_Sent = true;
}

void Orvanta_AppsFlyer::OnTokenReceived(const std::string& token) {
  engine().service<sdk::AppsFlyer>().update_server_uninstall_token(token);
}

// The test names the exceptions, so every other format counts as full screen, NativeAds included.
// There is no usable() check here; the two revenue methods make it before they call.
void Orvanta_AppsFlyer::send_ad_view(FirebaseManager::AdFormats format) {
  const bool full_screen = format != FirebaseManager::AdFormats::Banner && format != FirebaseManager::AdFormats::MedRect;
  if (full_screen && Orvanta::Instance().LogAFExtraEvents)
    engine().service<sdk::AppsFlyer>().send_event("af_ad_view", {{"ad_type", member_name(format)}});
}

void Orvanta_AppsFlyer::trackAdmobRevenue(const sdk::AdMobPaidValue& adValue, FirebaseManager::AdFormats format) {
  Orvanta& framework = Orvanta::Instance();
  if (!usable()) {
    framework.log("Either AppsFlyer SDK is not Inited or AppsFlyer Orvanta Obj is Not Placed in Scene");
    return;
  }
  // AdMob counts in millionths of a currency unit, so 1500000 micros are reported as 1.5, in the
  // currency the ad value names.
  engine().service<sdk::AppsFlyer>().log_ad_revenue(
      "NoNetworkDefined", "GoogleAdMob", adValue.currency_code,
      static_cast<double>(FirebaseManager::micros_to_units(adValue.value_micros)), {{"ad_type", member_name(format)}});
  send_ad_view(format);
  framework.log("MMP Revenue Log Successful for Admob Impression Data");
}

void Orvanta_AppsFlyer::trackMaxRevenue(const sdk::MaxAdInfo& adInfo, FirebaseManager::AdFormats format) {
  Orvanta& framework = Orvanta::Instance();
  if (!usable()) {
    framework.log("Either AppsFlyer SDK is not Inited or AppsFlyer Orvanta Obj is Not Placed in Scene");
    return;
  }
  // MAX revenue is passed on unconverted, as US dollars. The ad_type sent here is the text from
  // adInfo; the format argument only steers send_ad_view.
  engine().service<sdk::AppsFlyer>().log_ad_revenue(adInfo.network_name, "ApplovinMax", "USD", adInfo.revenue,
                                                    {{"ad_unit", adInfo.ad_unit_identifier},
                                                     {"ad_type", adInfo.ad_format}});
  send_ad_view(format);
  framework.log("MMP Revenue Log Successful for Max Impression Data");
}

void Orvanta_AppsFlyer::logAppsFlyerLevelAchieved(FirebaseManager::LevelStatus status,
                                                  FirebaseManager::LevelType type, int level) {
  Orvanta& framework = Orvanta::Instance();
  if (!usable()) {
    framework.log("Either AppsFlyer SDK is not Inited or AppsFlyer Orvanta Obj is Not Placed in Scene");
    return;
  }
  // Starts, failures and skips end here without a log line, as does a completed level when the
  // extra events are off.
  if (status != FirebaseManager::LevelStatus::LevelComplete || !framework.LogAFExtraEvents) return;
  // Type and number become part of the event name, so Boss level 12 is sent as
  // af_level_achieved_Boss_12 and each level has an event of its own.
  const std::string value = member_name(type) + "_" + std::to_string(level);
  engine().service<sdk::AppsFlyer>().send_event("af_level_achieved_" + value, {{"Mode", member_name(type)}});
  framework.log("AF Level Achieve Event Sent with Value " + value);
}

void Orvanta_AppsFlyer::onConversionDataSuccess(const std::string& conversionData) {
  const auto data = engine::json::parse_outside(conversionData);
  // The text comes from outside the game, so anything but an object with af_status is ignored.
  if (!data.is_object() || !data.contains("af_status")) return;
  auto member = [&data](const char* name) {
    auto it = data.find(name);
    // A missing or non-text field, such as a null campaign, reads as "Unknown"; get on a
    // non-string would throw.
    return it != data.end() && it->is_string() ? it->get<std::string>() : std::string("Unknown");
  };
  Orvanta& framework = Orvanta::Instance();
  // Only the exact text "Non-organic" counts as a paid install; any other status, "Unknown"
  // included, is logged as organic.
  if (member("af_status") != "Non-organic") {
    framework.log("onConversionDataSuccess - Organic Install");
  } else {
    framework.log("onConversionDataSuccess - Non-organic Install from " + member("media_source") +
                  ", campaign: " + member("campaign"));
  }
}

void Orvanta_AppsFlyer::onConversionDataFail(const std::string& error) {
  Orvanta::Instance().log("AF Conversion Data Failed with Eroor " + error);
}

void Orvanta_AppsFlyer::onAppOpenAttribution(const std::string& attributionData) {
  // Written straight to the engine log, whereas the conversion answers above go through Orvanta's
  // log.
  engine::log::info("AppsFlyer: " + attributionData);
}

void Orvanta_AppsFlyer::onAppOpenAttributionFailure(const std::string& error) {
  engine::log::info("AppsFlyer: " + error);
}
