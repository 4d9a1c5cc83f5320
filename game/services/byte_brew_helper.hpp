#pragma once
// The ByteBrew side of remote configuration and analytics. The ad framework shows this
// component's object when the game scene is entered; ByteBrew starts only then.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"
#include "engine/device/wall_clock.hpp"
#include "game/services/firebase_manager.hpp"

class ByteBrewHelper : public engine::Component {
 public:
  static constexpr int max_retries = 11;
  static constexpr double retry_delay_seconds = 3;

  // The live helper, or null when none has been created (or ByteBrew is switched off).
  static ByteBrewHelper* Instance();

  void setRemoteConfigOnSuccess(std::function<void()> SuccessMethod);
  void fetchByteBrewRemoteConfig();
  bool isByteBrewInitialized();

  void logEvent(const std::string& eventName);
  void logCustomEvent(const std::string& eventName, const std::string& parameterName,
                      const std::string& parameterValue);
  void logLevelProgression(FirebaseManager::LevelStatus levelStatus, FirebaseManager::LevelType levelType,
                           int LevelNumber, FirebaseManager::LevelFailReason levelFailReason);
  void logPowerUpUsage(FirebaseManager::PowerUpNames powerUpNameStandardized,
                       const std::string& powerUpNameAsPerGame);
  void logAdmobData(FirebaseManager::AdStatus adStatus, FirebaseManager::AdFormats adFormat,
                    const std::string& placeholderName, const std::string& subPlaceholder,
                    const std::optional<sdk::AdMobPaidValue>& adValue);
  void logMaxAdData(FirebaseManager::AdStatus adStatus, FirebaseManager::AdFormats adFormat,
                    const std::string& placeholderName, const std::string& subPlaceholder,
                    const std::optional<sdk::MaxAdInfo>& adInfo);
  void AdWatched(FirebaseManager::AdFormats format);
  void ResetAds();
  // Measured on the game's real-time clock, not the wall clock: setting the device's time back or
  // forward mid-level must not make a level take negative or years of seconds.
  double TimeTakenInSeconds() const;

  int retryCounter = 0;
  std::function<void()> customRemoteValuesMethod;
  engine::RoutineId CR_retryConfig;

  int currentLevelNumber = -1;
  std::string currentLevelType = "Default";
  std::string currentLevelStatus = "Default";
  engine::LocalSeconds LevelStartTime{};
  int totalInterestitialAds = 0;
  int totalRewardedVideoAds = 0;

 protected:
  void on_created() override;
  void on_first_frame() override;
  void on_destroyed() override;

 private:
  bool switched_off() const;
  bool can_send_ad_data(const char* disabled_line, const char* not_initialised_line);
  void count_paid_impression(FirebaseManager::AdFormats format, const std::string& placeholderName);
  void restart_level_timer();
  void on_remote_configs_updated();
  engine::Routine retry_after_delay();
  bool is_instance_ = false;
  double level_start_real_seconds_ = 0;
};
