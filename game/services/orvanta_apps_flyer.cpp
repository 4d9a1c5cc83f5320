#include "game/services/orvanta_apps_flyer.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/json/outside.hpp"
#include "game/ads/orvanta.hpp"
#include "game/services/analytics_names.hpp"
#include "sdk/analytics/analytics_senders.hpp"

namespace {

engine::Ref<Orvanta_AppsFlyer> live_apps_flyer;

}  // namespace

Orvanta_AppsFlyer& Orvanta_AppsFlyer::Instance() {
  if (Orvanta_AppsFlyer* placed = live_apps_flyer.get()) return *placed;
  engine::Engine& e = engine::current_engine();
  engine::GameObject* holder = e.create("Orvanta_AppsFlyer");
  e.keep_across_loads(holder);
  auto* bare = holder->add_component<Orvanta_AppsFlyer>();
  // Inside a scene build the created call comes later; either way the instance is bare.
  bare->bare_ = true;
  bare->ObjAddedToScene = false;
  live_apps_flyer = bare;
  return *bare;
}

// The placed component starts only when the framework shows its object; a bare stand-in made for
// an earlier caller gives way to it then.
void Orvanta_AppsFlyer::on_created() {
  ObjAddedToScene = !bare_;
  if (Orvanta_AppsFlyer* live = live_apps_flyer.get(); live && live != this) {
    if (live->ObjAddedToScene || !ObjAddedToScene) return;
    engine().destroy(&live->game_object());
  }
  live_apps_flyer = this;
}

void Orvanta_AppsFlyer::on_destroyed() {
  if (live_apps_flyer.get() == this) live_apps_flyer = nullptr;
}

bool Orvanta_AppsFlyer::usable() const { return AppsFlyerInit_Sent && ObjAddedToScene; }

void Orvanta_AppsFlyer::initAppsFlyer() {
  Orvanta& framework = Orvanta::Instance();
  if (!ObjAddedToScene || !framework.EnableAppsflyer) {
    framework.log("AppsFlyer Obj is Not Added to Scene.");
    return;
  }
  engine().service<sdk::AppsFlyer>().start(framework.isTestModeEnabled, framework.isChildDirected);
  AppsFlyerInit_Sent = true;
}

void Orvanta_AppsFlyer::logAppsFlyerLevelAchieved(FirebaseManager::LevelStatus status,
                                                  FirebaseManager::LevelType type, int level) {
  Orvanta& framework = Orvanta::Instance();
  if (!usable()) {
    framework.log("Either AppsFlyer SDK is not Inited or AppsFlyer Orvanta Obj is Not Placed in Scene");
    return;
  }
  if (status != FirebaseManager::LevelStatus::LevelComplete || !framework.LogAFExtraEvents) return;
  const std::string value = member_name(type) + "_" + std::to_string(level);
  engine().service<sdk::AppsFlyer>().send_event("af_level_achieved_" + value, {{"Mode", member_name(type)}});
  framework.log("AF Level Achieve Event Sent with Value " + value);
}

void Orvanta_AppsFlyer::onConversionDataSuccess(const std::string& conversionData) {
  const auto data = engine::json::parse_outside(conversionData);
  if (!data.is_object() || !data.contains("af_status")) return;
  auto member = [&data](const char* name) {
    auto it = data.find(name);
    return it != data.end() && it->is_string() ? it->get<std::string>() : std::string("Unknown");
  };
  Orvanta& framework = Orvanta::Instance();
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
  engine::log::info("AppsFlyer: " + attributionData);
}

void Orvanta_AppsFlyer::onAppOpenAttributionFailure(const std::string& error) {
  engine::log::info("AppsFlyer: " + error);
}
