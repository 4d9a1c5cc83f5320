/*
 * Runs the ByteBrew SDK for the game: one live component starts it on the first frame, fetches
 * remote values with timed retries, and forwards level, power-up and custom events. A level start
 * resets the clock and the ad counters, paid impressions raise the counters in between, and the
 * level's closing event reads both. The Orvanta switch is tested on entry to these operations and
 * turns them into log lines. An event that finds the SDK not ready is dropped, though the check
 * itself starts initialisation.
 */
#include "game/services/byte_brew_helper.hpp"

#include <fmt/format.h>

#include <exception>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/device/application.hpp"
#include "game/ads/orvanta.hpp"
#include "game/services/analytics_names.hpp"
#include "game/services/analytics_reach.hpp"
#include "sdk/bytebrew/bytebrew.hpp"

namespace {

// The elected instance. Being a Ref, it can be tested before use, and it stays empty while
// ByteBrew is switched off at creation.
engine::Ref<ByteBrewHelper> live_helper;

}  // namespace

ByteBrewHelper* ByteBrewHelper::Instance() { return live_helper.get(); }

// With no Orvanta instance yet the answer is false, so ByteBrew counts as enabled until the
// framework exists and says otherwise.
bool ByteBrewHelper::switched_off() const {
  const Orvanta* orvanta = Orvanta::instance_or_null();
  return orvanta && !orvanta->EnableByteBrew;
}

// Takes two readings of the same moment: the local wall-clock time for LevelStartTime, and the
// real-time reading that TimeTakenInSeconds subtracts from. They must be set together.
void ByteBrewHelper::restart_level_timer() {
  LevelStartTime = engine().service<engine::WallClock>().now_local();
  level_start_real_seconds_ = engine().time().realtime_since_startup();
}

void ByteBrewHelper::on_created() {
  // The timer starts before any early return, so a duration asked for before the first level start
  // counts from this component's creation rather than from zero.
  restart_level_timer();
  // Leaving here keeps live_helper and is_instance_ unset, so Instance() does not offer this
  // component and its first frame does nothing.
  if (switched_off()) {
    analytics_reach::bb_log("Bytebrew is DISABLED from Orvanta Prefab, Make sure you have enabled it before using. Awake");
    return;
  }
  // The first helper wins. A later one removes itself and leaves is_instance_ false, so it cannot
  // start the SDK a second time.
  if (live_helper && live_helper.get() != this) {
    engine().destroy(this);
    return;
  }
  live_helper = this;
  is_instance_ = true;
  // Only an object without a parent is marked to survive scene loads; a child depends on what
  // happens to its parent.
  if (!game_object().parent()) engine().keep_across_loads(&game_object());
}

void ByteBrewHelper::on_destroyed() {
  // The comparison matters when a duplicate is destroyed: it must not clear the reference to the
  // helper still in use.
  if (live_helper.get() == this) live_helper = nullptr;
}

void ByteBrewHelper::on_first_frame() {
  if (!is_instance_) return;
  if (switched_off()) {
    analytics_reach::bb_log("Bytebrew is DISABLED from Orvanta Prefab, Make sure you have enabled it before using Start.");
    return;
  }
  try {
    analytics_reach::bytebrew().initialize();
    // The fetch follows at once without waiting for initialisation. If the SDK is not ready yet,
    // the fetch schedules its own retry.
    fetchByteBrewRemoteConfig();
  } catch (const std::exception& e) {
    analytics_reach::bb_log(fmt::format("Error in BB Start {}", e.what()));
  }
}

// Subscribes to remote values once the SDK is ready, or schedules another try in 3 seconds. One
// first attempt and up to 11 retries give about 33 seconds of trying. The code here never sets
// retryCounter back to 0, so later calls share the same allowance.
void ByteBrewHelper::fetchByteBrewRemoteConfig() {
  try {
    if (switched_off()) {
      analytics_reach::bb_log("Bytebrew is DISABLED from Orvanta Prefab. Enable it before using. FetchByteBrew");
      return;
    }
    if (isByteBrewInitialized()) {
      analytics_reach::bb_log("Fetching Byte Brew Remote Values");
      // The callback may arrive after this component is gone, so it holds a Ref and tests it
      // instead of capturing a bare this.
      analytics_reach::bytebrew().remote_configs_updated([self = engine::Ref<ByteBrewHelper>(this)] {
        if (self) self->on_remote_configs_updated();
      });
      // A retry may still be pending if this fetch was called directly; stopping it prevents a
      // second subscription.
      if (CR_retryConfig) stop_routine(CR_retryConfig);
      CR_retryConfig = {};
      return;
    }
    analytics_reach::bb_log("Remote fetch failed. Retrying...");
    const bool online = engine().service<engine::Application>().internet_reachability() !=
                        engine::NetworkReachability::NotReachable;
    // When the device is offline no retry is scheduled and the chain ends here; a new call to this
    // method is needed to resume it.
    if (online && retryCounter < max_retries) {
      ++retryCounter;
      // Replacing a pending retry keeps a single chain running even when the method is called
      // again during the wait.
      if (CR_retryConfig) stop_routine(CR_retryConfig);
      CR_retryConfig = start_routine(retry_after_delay());
    }
  } catch (const std::exception& e) {
    analytics_reach::bb_log(fmt::format("Error in fetchByteBrewRemoteConfig: {}", e.what()));
  }
}

engine::Routine ByteBrewHelper::retry_after_delay() {
  co_await engine::wait_seconds(retry_delay_seconds);
  // The id must be cleared before fetching, because the fetch stops whatever routine
  // CR_retryConfig names, and that would be this one. Clearing it afterwards would also erase the
  // id of a newly scheduled retry.
  CR_retryConfig = {};
  fetchByteBrewRemoteConfig();
}

void ByteBrewHelper::on_remote_configs_updated() {
  analytics_reach::bb_log("Byte Brew Update Started");
  // The handler is looked up when the values arrive, so it may be set after the fetch began, as
  // long as it is in place by then.
  if (customRemoteValuesMethod)
    customRemoteValuesMethod();
  else
    analytics_reach::bb_log("Bytebrew Remote Values are not set.");
  analytics_reach::bb_log("Byte Brew Update End");
}

// Stores one handler, replacing any earlier one. It does not start a fetch, and while ByteBrew is
// switched off the handler is discarded.
void ByteBrewHelper::setRemoteConfigOnSuccess(std::function<void()> SuccessMethod) {
  if (switched_off()) {
    analytics_reach::bb_log(
        "Bytebrew is DISABLED from Orvanta Prefab, Make sure you have enabled it before using "
        "setRemoteConfigOnSuccess.");
    return;
  }
  customRemoteValuesMethod = std::move(SuccessMethod);
}

// More than a query: when the SDK is not ready it calls initialize() and still returns false, so
// the caller skips its work this time and a later call can succeed.
bool ByteBrewHelper::isByteBrewInitialized() {
  if (switched_off()) {
    analytics_reach::bb_log(
        "Bytebrew is DISABLED from Orvanta Prefab, Make sure you have enabled it before using. "
        "isByteBrewInitialized");
    return false;
  }
  if (analytics_reach::bytebrew().is_initialized()) return true;
  analytics_reach::bytebrew().initialize();
  return false;
}

void ByteBrewHelper::logEvent(const std::string&) {
  if (switched_off())
    analytics_reach::bb_log("Bytebrew is DISABLED from Orvanta Prefab, Make sure you have enabled it before using. LogEvent");
}

void ByteBrewHelper::logCustomEvent(const std::string& eventName, const std::string& parameterName,
                                    const std::string& parameterValue) {
  try {
    if (switched_off()) {
      analytics_reach::bb_log(
          "Bytebrew is DISABLED from Orvanta Prefab, Make sure you have enabled it before using. "
          "logCustomEvent");
      return;
    }
    analytics_reach::bytebrew().new_custom_event(eventName, {{parameterName, parameterValue}});
  } catch (const std::exception& e) {
    analytics_reach::bb_log(fmt::format("Error in BB logCustomEvent {}", e.what()));
  }
}

// With a level started at 120.5 on the real-time clock and read at 165.25, the result is 44.75.
double ByteBrewHelper::TimeTakenInSeconds() const {
  return engine().time().realtime_since_startup() - level_start_real_seconds_;
}

// Level start and level end take different paths. A start resets the measurements and sends a
// Started progression; the rest report time and ad counts, adding a Failed or Completed
// progression where it applies. LevelSkip sends its custom event with no progression event.
void ByteBrewHelper::logLevelProgression(FirebaseManager::LevelStatus levelStatus,
                                         FirebaseManager::LevelType levelType, int LevelNumber,
                                         FirebaseManager::LevelFailReason levelFailReason) {
  using Status = FirebaseManager::LevelStatus;
  try {
    if (switched_off()) {
      analytics_reach::bb_log(
          "Bytebrew is DISABLED from Orvanta Prefab, Make sure you have enabled it before using. "
          "loglevelProgression");
      return;
    }
    const std::string status = member_name(levelStatus);
    const std::string type = member_name(levelType);
    const std::string number = std::to_string(LevelNumber);
    // The current-level fields are stored before the readiness check, so they stay up to date even
    // when the event itself is dropped.
    currentLevelNumber = LevelNumber;
    currentLevelStatus = status;
    currentLevelType = type;
    if (!isByteBrewInitialized()) {
      Orvanta::Instance().log("ByteBrew has issues cannot log Event logLevelProgression.");
      return;
    }
    if (levelStatus == Status::LevelStart) {
      // The clock and ad counters restart here so that the closing event covers this level only.
      restart_level_timer();
      ResetAds();
      analytics_reach::bytebrew().new_custom_event("LevelStart",
                                 {{"LevelNo", number}, {"LevelType", type}, {"CurrentDay", analytics_reach::current_day()}});
      analytics_reach::bytebrew().new_progression_event(sdk::ProgressionType::Started, type, number);
      analytics_reach::bb_log(status + " : " + type + " : " + number);
      return;
    }
    // Default formatting gives the shortest text that reads back as the same number, so 44.75
    // seconds travels as "44.75".
    const std::string seconds = fmt::format("{}", TimeTakenInSeconds());
    sdk::EventParams params{{"LevelNo", number},
                            {"LevelType", type},
                            {"TimeTaken", seconds},
                            {"InterWatched", std::to_string(totalInterestitialAds)},
                            {"RVWatched", std::to_string(totalRewardedVideoAds)}};
    std::string line = fmt::format("{} : {} : {} : {}Sec : {}INT : {}RV", status, type, number, seconds,
                                   totalInterestitialAds, totalRewardedVideoAds);
    // The reason is attached only to failures; for the other statuses the levelFailReason argument
    // is ignored.
    if (levelStatus == Status::LevelFailed) {
      params.emplace_back("FailReason", member_name(levelFailReason));
      line += " : " + member_name(levelFailReason);
    }
    params.emplace_back("CurrentDay", analytics_reach::current_day());
    analytics_reach::bytebrew().new_custom_event(status, params);
    if (levelStatus == Status::LevelFailed)
      analytics_reach::bytebrew().new_progression_event(sdk::ProgressionType::Failed, type, number);
    if (levelStatus == Status::LevelComplete)
      analytics_reach::bytebrew().new_progression_event(sdk::ProgressionType::Completed, type, number);
    analytics_reach::bb_log(line);
  } catch (const std::exception& e) {
    analytics_reach::bb_log(fmt::format("Error in BB LogProgression {}", e.what()));
  }
}

void ByteBrewHelper::logPowerUpUsage(FirebaseManager::PowerUpNames powerUpNameStandardized,
                                     const std::string& powerUpNameAsPerGame) {
  try {
    if (switched_off()) {
      analytics_reach::bb_log(
          "Bytebrew is DISABLED from Orvanta Prefab, Make sure you have enabled it before using. logPowerUp");
      return;
    }
    if (!isByteBrewInitialized()) {
      analytics_reach::bb_log("Bytebrew has issues cannot log Event PowerUp.");
      return;
    }
    // Level number and type come from FirebaseManager, not from the fields this class sets in
    // logLevelProgression.
    const FirebaseManager& fm = FirebaseManager::Instance();
    analytics_reach::bytebrew().new_custom_event("PowerUpUsed", {{"StandardPowerUpName", member_name(powerUpNameStandardized)},
                                               {"LevelNo", std::to_string(fm.currentLevelNumber)},
                                               {"LevelType", fm.currentLevelType},
                                               {"GamePowerUpName", powerUpNameAsPerGame},
                                               {"CurrentDay", analytics_reach::current_day()}});
  } catch (const std::exception& e) {
    analytics_reach::bb_log(fmt::format("Error in BB LogPowerUp {}", e.what()));
  }
}

void ByteBrewHelper::AdWatched(FirebaseManager::AdFormats format) {
  using F = FirebaseManager::AdFormats;
  if (switched_off()) {
    analytics_reach::bb_log("Bytebrew is DISABLED from Orvanta Prefab, Make sure you have enabled it before using AdWatched.");
    return;
  }
  // Both rewarded formats share one counter, reported as "RVWatched"; interstitials feed
  // "InterWatched". Banners and the remaining formats are not counted.
  if (format == F::RewardedVideo || format == F::RewardedInterestitial)
    ++totalRewardedVideoAds;
  else if (format == F::Interestitial)
    ++totalInterestitialAds;
}

void ByteBrewHelper::ResetAds() {
  if (switched_off()) {
    analytics_reach::bb_log("Bytebrew is DISABLED from Orvanta Prefab, Make sure you have enabled it before using. ResetAds");
    return;
  }
  totalInterestitialAds = 0;
  totalRewardedVideoAds = 0;
}
