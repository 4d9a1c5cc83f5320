#pragma once
// The attribution side of analytics: AppsFlyer's start, the level-achieved event and the install
// attribution callbacks. Reached through Instance(); a bare instance made on demand counts as not
// placed in a scene, so it sends nothing.

#include <string>

#include "engine/core/component.hpp"
#include "game/services/firebase_manager.hpp"
#include "sdk/ads/paid_records.hpp"

class Orvanta_AppsFlyer : public engine::Component {
 public:
  // The attribution account of this app. The framework's settings carry no values of their own.
  static constexpr const char* dev_key = "findables-local-dev-key";
  static constexpr const char* app_store_id = "findables.hidden.objects";

  static Orvanta_AppsFlyer& Instance();

  void initAppsFlyer();
  void logAppsFlyerLevelAchieved(FirebaseManager::LevelStatus status, FirebaseManager::LevelType type,
                                 int level);
  void trackAdmobRevenue(const sdk::AdMobPaidValue& adValue, FirebaseManager::AdFormats format);
  void trackMaxRevenue(const sdk::MaxAdInfo& adInfo, FirebaseManager::AdFormats format);
  void onConversionDataSuccess(const std::string& conversionData);
  void onConversionDataFail(const std::string& error);
  void onAppOpenAttribution(const std::string& attributionData);
  void onAppOpenAttributionFailure(const std::string& error);
  // A new messaging token: handed to the attribution service for uninstall tracking.
  void OnTokenReceived(const std::string& token);

  bool ObjAddedToScene = false;
  bool AppsFlyerInit_Sent = false;

 protected:
  void on_created() override;
  void on_destroyed() override;

 private:
  bool usable() const;
  void send_ad_view(FirebaseManager::AdFormats format);
  bool bare_ = false;
  bool token_subscribed_ = false;
};
