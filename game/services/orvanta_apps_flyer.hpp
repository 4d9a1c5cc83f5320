#pragma once
// The attribution side of analytics: AppsFlyer's start, the level-achieved event and the install
// attribution callbacks. Reached through Instance(); a bare instance made on demand counts as not
// placed in a scene, so it sends nothing.

#include <string>

#include "engine/core/component.hpp"
#include "game/services/firebase_manager.hpp"

class Orvanta_AppsFlyer : public engine::Component {
 public:
  static Orvanta_AppsFlyer& Instance();

  void initAppsFlyer();
  void logAppsFlyerLevelAchieved(FirebaseManager::LevelStatus status, FirebaseManager::LevelType type,
                                 int level);
  void onConversionDataSuccess(const std::string& conversionData);
  void onConversionDataFail(const std::string& error);
  void onAppOpenAttribution(const std::string& attributionData);
  void onAppOpenAttributionFailure(const std::string& error);

  bool ObjAddedToScene = false;
  bool AppsFlyerInit_Sent = false;

 protected:
  void on_created() override;
  void on_destroyed() override;

 private:
  bool usable() const;
  bool bare_ = false;
};
