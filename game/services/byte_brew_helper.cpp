#include "game/services/byte_brew_helper.hpp"

#include <fmt/format.h>

#include <exception>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/device/application.hpp"
#include "game/ads/orvanta.hpp"
#include "game/services/analytics_names.hpp"
#include "sdk/bytebrew/bytebrew.hpp"

namespace {

engine::Ref<ByteBrewHelper> live_helper;

void bb_log(const std::string& text) { engine::log::info("Orvanta BB:: " + text); }

sdk::ByteBrew& service() { return engine::current_engine().service<sdk::ByteBrew>(); }

}  // namespace

ByteBrewHelper* ByteBrewHelper::Instance() { return live_helper.get(); }

bool ByteBrewHelper::switched_off() const {
  const Orvanta* orvanta = Orvanta::instance_or_null();
  return orvanta && !orvanta->EnableByteBrew;
}

std::string ByteBrewHelper::current_day() const {
  const Orvanta* orvanta = Orvanta::instance_or_null();
  return std::to_string(orvanta ? orvanta->UserDayPlayingTheGame : 0);
}

void ByteBrewHelper::on_created() {
  LevelStartTime = engine().service<engine::WallClock>().now_local();
  if (switched_off()) {
    bb_log("Bytebrew is DISABLED from Orvanta Prefab, Make sure you have enabled it before using. Awake");
    return;
  }
  if (live_helper && live_helper.get() != this) {
    engine().destroy(this);
    return;
  }
  live_helper = this;
  is_instance_ = true;
  if (!game_object().parent()) engine().keep_across_loads(&game_object());
}

void ByteBrewHelper::on_destroyed() {
  if (live_helper.get() == this) live_helper = nullptr;
}

void ByteBrewHelper::on_first_frame() {
  if (!is_instance_) return;
  if (switched_off()) {
    bb_log("Bytebrew is DISABLED from Orvanta Prefab, Make sure you have enabled it before using Start.");
    return;
  }
  try {
    service().initialize();
    fetchByteBrewRemoteConfig();
  } catch (const std::exception& e) {
    bb_log(fmt::format("Error in BB Start {}", e.what()));
  }
}

void ByteBrewHelper::fetchByteBrewRemoteConfig() {
  try {
    if (switched_off()) {
      bb_log("Bytebrew is DISABLED from Orvanta Prefab. Enable it before using. FetchByteBrew");
      return;
    }
    if (isByteBrewInitialized()) {
      bb_log("Fetching Byte Brew Remote Values");
      service().remote_configs_updated([self = engine::Ref<ByteBrewHelper>(this)] {
        if (self) self->on_remote_configs_updated();
      });
      if (CR_retryConfig) stop_routine(CR_retryConfig);
      CR_retryConfig = {};
      return;
    }
    bb_log("Remote fetch failed. Retrying...");
    const bool online = engine().service<engine::Application>().internet_reachability() !=
                        engine::NetworkReachability::NotReachable;
    if (online && retryCounter < max_retries) {
      ++retryCounter;
      if (CR_retryConfig) stop_routine(CR_retryConfig);
      CR_retryConfig = start_routine(retry_after_delay());
    }
  } catch (const std::exception& e) {
    bb_log(fmt::format("Error in fetchByteBrewRemoteConfig: {}", e.what()));
  }
}

engine::Routine ByteBrewHelper::retry_after_delay() {
  co_await engine::wait_seconds(retry_delay_seconds);
  CR_retryConfig = {};
  fetchByteBrewRemoteConfig();
}

void ByteBrewHelper::on_remote_configs_updated() {
  bb_log("Byte Brew Update Started");
  if (customRemoteValuesMethod)
    customRemoteValuesMethod();
  else
    bb_log("Bytebrew Remote Values are not set.");
  bb_log("Byte Brew Update End");
}

void ByteBrewHelper::setRemoteConfigOnSuccess(std::function<void()> SuccessMethod) {
  if (switched_off()) {
    bb_log(
        "Bytebrew is DISABLED from Orvanta Prefab, Make sure you have enabled it before using "
        "setRemoteConfigOnSuccess.");
    return;
  }
  customRemoteValuesMethod = std::move(SuccessMethod);
}

bool ByteBrewHelper::isByteBrewInitialized() {
  if (switched_off()) {
    bb_log(
        "Bytebrew is DISABLED from Orvanta Prefab, Make sure you have enabled it before using. "
        "isByteBrewInitialized");
    return false;
  }
  if (service().is_initialized()) return true;
  service().initialize();
  return false;
}

void ByteBrewHelper::logEvent(const std::string&) {
  if (switched_off())
    bb_log("Bytebrew is DISABLED from Orvanta Prefab, Make sure you have enabled it before using. LogEvent");
}

void ByteBrewHelper::logCustomEvent(const std::string& eventName, const std::string& parameterName,
                                    const std::string& parameterValue) {
  try {
    if (switched_off()) {
      bb_log(
          "Bytebrew is DISABLED from Orvanta Prefab, Make sure you have enabled it before using. "
          "logCustomEvent");
      return;
    }
    service().new_custom_event(eventName, {{parameterName, parameterValue}});
  } catch (const std::exception& e) {
    bb_log(fmt::format("Error in BB logCustomEvent {}", e.what()));
  }
}

double ByteBrewHelper::TimeTakenInSeconds() const {
  const auto now = engine().service<engine::WallClock>().now_local();
  return static_cast<double>((now - LevelStartTime).count());
}

void ByteBrewHelper::logLevelProgression(FirebaseManager::LevelStatus levelStatus,
                                         FirebaseManager::LevelType levelType, int LevelNumber,
                                         FirebaseManager::LevelFailReason levelFailReason) {
  using Status = FirebaseManager::LevelStatus;
  try {
    if (switched_off()) {
      bb_log(
          "Bytebrew is DISABLED from Orvanta Prefab, Make sure you have enabled it before using. "
          "loglevelProgression");
      return;
    }
    const std::string status = member_name(levelStatus);
    const std::string type = member_name(levelType);
    const std::string number = std::to_string(LevelNumber);
    currentLevelNumber = LevelNumber;
    currentLevelStatus = status;
    currentLevelType = type;
    if (!isByteBrewInitialized()) {
      Orvanta::Instance().log("ByteBrew has issues cannot log Event logLevelProgression.");
      return;
    }
    if (levelStatus == Status::LevelStart) {
      LevelStartTime = engine().service<engine::WallClock>().now_local();
      ResetAds();
      service().new_custom_event("LevelStart",
                                 {{"LevelNo", number}, {"LevelType", type}, {"CurrentDay", current_day()}});
      service().new_progression_event(sdk::ProgressionType::Started, type, number);
      bb_log(status + " : " + type + " : " + number);
      return;
    }
    const std::string seconds = fmt::format("{}", TimeTakenInSeconds());
    std::map<std::string, std::string> params{{"LevelNo", number},
                                              {"LevelType", type},
                                              {"TimeTaken", seconds},
                                              {"InterWatched", std::to_string(totalInterestitialAds)},
                                              {"RVWatched", std::to_string(totalRewardedVideoAds)},
                                              {"CurrentDay", current_day()}};
    std::string line = fmt::format("{} : {} : {} : {}Sec : {}INT : {}RV", status, type, number, seconds,
                                   totalInterestitialAds, totalRewardedVideoAds);
    if (levelStatus == Status::LevelFailed) {
      params["FailReason"] = member_name(levelFailReason);
      line += " : " + member_name(levelFailReason);
    }
    service().new_custom_event(status, params);
    if (levelStatus == Status::LevelFailed)
      service().new_progression_event(sdk::ProgressionType::Failed, type, number);
    if (levelStatus == Status::LevelComplete)
      service().new_progression_event(sdk::ProgressionType::Completed, type, number);
    bb_log(line);
  } catch (const std::exception& e) {
    bb_log(fmt::format("Error in BB LogProgression {}", e.what()));
  }
}

void ByteBrewHelper::logPowerUpUsage(FirebaseManager::PowerUpNames powerUpNameStandardized,
                                     const std::string& powerUpNameAsPerGame) {
  try {
    if (switched_off()) {
      bb_log(
          "Bytebrew is DISABLED from Orvanta Prefab, Make sure you have enabled it before using. logPowerUp");
      return;
    }
    if (!isByteBrewInitialized()) {
      bb_log("Bytebrew has issues cannot log Event PowerUp.");
      return;
    }
    const FirebaseManager& fm = FirebaseManager::Instance();
    service().new_custom_event("PowerUpUsed", {{"StandardPowerUpName", member_name(powerUpNameStandardized)},
                                               {"LevelNo", std::to_string(fm.currentLevelNumber)},
                                               {"LevelType", fm.currentLevelType},
                                               {"GamePowerUpName", powerUpNameAsPerGame},
                                               {"CurrentDay", current_day()}});
  } catch (const std::exception& e) {
    bb_log(fmt::format("Error in BB LogPowerUp {}", e.what()));
  }
}

void ByteBrewHelper::AdWatched(FirebaseManager::AdFormats format) {
  using F = FirebaseManager::AdFormats;
  if (switched_off()) {
    bb_log("Bytebrew is DISABLED from Orvanta Prefab, Make sure you have enabled it before using AdWatched.");
    return;
  }
  if (format == F::RewardedVideo || format == F::RewardedInterestitial)
    ++totalRewardedVideoAds;
  else if (format == F::Interestitial)
    ++totalInterestitialAds;
}

void ByteBrewHelper::ResetAds() {
  if (switched_off()) {
    bb_log("Bytebrew is DISABLED from Orvanta Prefab, Make sure you have enabled it before using. ResetAds");
    return;
  }
  totalInterestitialAds = 0;
  totalRewardedVideoAds = 0;
}
