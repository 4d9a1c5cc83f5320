#include "game/services/firebase_manager.hpp"

#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/device/wall_clock.hpp"
#include "game/ads/orvanta.hpp"
#include "game/services/analytics_names.hpp"
#include "game/services/byte_brew_helper.hpp"

FirebaseManager::FirebaseManager(engine::Engine& engine) : engine_(engine) {
  Time1ForAds = engine_.service<engine::WallClock>().now_utc();
}

FirebaseManager& FirebaseManager::Instance() { return engine::current_engine().service<FirebaseManager>(); }

void FirebaseManager::setFirebaseRemoteValuesGameLogicFN(CustomDefaultsHook customDefaults, PullHook pull) {
  customRemoteValuesFuntion = std::move(customDefaults);
  setGameLogicRemoteValuesFuntion = std::move(pull);
}

long FirebaseManager::GetRemoteLong(const std::string& key, long defaultValue) {
  if (!_FirebaseOkToUse) {
    Orvanta::Instance().log("Firebase not ready. Returning default value for key: " + key);
    return defaultValue;
  }
  return defaultValue;
}

bool FirebaseManager::GetRemoteValueBool(const std::string& key, bool defaultValue) {
  if (!_FirebaseOkToUse) {
    Orvanta::Instance().log("Firebase not ready. Returning default value for key: " + key);
    return defaultValue;
  }
  return defaultValue;
}

double FirebaseManager::GetRemoteValueDouble(const std::string& key, double defaultValue) {
  if (!_FirebaseOkToUse) {
    Orvanta::Instance().log("Firebase not ready. Returning default value for key: " + key);
    return defaultValue;
  }
  return defaultValue;
}

std::string FirebaseManager::GetRemoteValueString(const std::string& key, const std::string& defaultValue) {
  if (!_FirebaseOkToUse) {
    Orvanta::Instance().log("Firebase not ready. Returning default value for key: " + key);
    return defaultValue;
  }
  return defaultValue;
}

bool FirebaseManager::IsTesting() { return GetRemoteValueBool("IsTesting", false); }
double FirebaseManager::getTestingAppVersionValue() {
  return GetRemoteValueDouble("TestingAppVersion", 1.23);
}

void FirebaseManager::setTime1ForAds() {
  FirebaseManager& self = Instance();
  self.Time1ForAds = self.engine_.service<engine::WallClock>().now_utc();
}

bool FirebaseManager::isDealayCompleteForAds() {
  FirebaseManager& self = Instance();
  const auto now = self.engine_.service<engine::WallClock>().now_utc();
  const long delay = 0;
  if ((now - self.Time1ForAds).count() > delay) {
    self.Time1ForAds = now;
    return true;
  }
  return false;
}

bool FirebaseManager::isQualityPoor() const { return false; }

void FirebaseManager::logEvent(const std::string& eventName) {
  engine::log::info("[Firebase] Firebase is not ready for analytics logging. " + eventName);
}

void FirebaseManager::logEventWithIntValueParameter(const std::string& eventName, const std::string&, long) {
  engine::log::info("[Firebase] Firebase is not ready for analytics logging. " + eventName);
}

void FirebaseManager::LogEventWithStringValueParameter(const std::string& eventName, const std::string&,
                                                       const std::string&) {
  engine::log::info("[Firebase] Firebase is not ready for analytics logging. " + eventName);
}

void FirebaseManager::logLevelProgression(LevelStatus levelStatus, LevelType levelType, int LevelNumber,
                                          LevelFailReason levelFailReason) {
  if (isQualityPoor()) return;
  engine::log::info(fmt::format("ProgressionEvent::{}:{}:{}: {}", member_name(levelStatus),
                                member_name(levelType), LevelNumber, member_name(levelFailReason)));
  currentLevelNumber = LevelNumber;
  currentLevelStatus = member_name(levelStatus);
  currentLevelType = member_name(levelType);
}

void FirebaseManager::logPowerUpUsage(PowerUpNames powerUpNameStandardized,
                                      const std::string& powerUpNameAsPerGame) {
  engine::log::info(fmt::format("PowerUp Used::: {} ::: {} LevelNo: {}, LevelType: {}",
                                member_name(powerUpNameStandardized), powerUpNameAsPerGame,
                                currentLevelNumber, currentLevelType));
}
