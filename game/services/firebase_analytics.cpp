// FirebaseManager's analytics operations: one call fans out to ByteBrew, AppsFlyer and Firebase
// Analytics, each skipped with a log line when it cannot take the event. Nothing reaches the
// caller: every operation catches its own failures.

#include <fmt/format.h>

#include <exception>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "game/ads/orvanta.hpp"
#include "game/services/analytics_names.hpp"
#include "game/services/analytics_reach.hpp"
#include "game/services/byte_brew_helper.hpp"
#include "game/services/firebase_manager.hpp"
#include "game/services/orvanta_apps_flyer.hpp"

namespace {

// Read afresh at each event rather than cached, so a change of the switch counts from the next
// event on. Of the operations below, logLevelProgression and logPowerUpUsage ask it; the plain and
// single-parameter events depend on Firebase readiness alone.
bool firebase_custom_logs_on() { return Orvanta::Instance().enableFirebaseLogs; }

}  // namespace

// ByteBrew comes first and does not depend on _FirebaseOkToUse, so an event logged before
// on_defaults_registered is still handed to it, while Firebase's copy is dropped and not queued.
// One try covers both services: an exception from ByteBrew also skips Firebase. There is no
// isQualityPoor check here, so the event goes out on a device rated Poor too.
void FirebaseManager::logEvent(const std::string& eventName) {
  try {
    if (ByteBrewHelper* bb = ByteBrewHelper::Instance()) bb->logEvent(eventName);
    if (_FirebaseOkToUse) {
      analytics_reach::firebase().log_event(eventName);
      log("[Firebase] Event Logged: " + eventName);
    } else {
      log("[Firebase] Firebase is not ready for analytics logging.");
    }
  } catch (const std::exception& e) {
    log(fmt::format("[Error] Exception while logging event '{}' to Firebase: {}", eventName, e.what()));
  }
}

void FirebaseManager::logEventWithIntValueParameter(const std::string& eventName,
                                                    const std::string& parameterName, long parameterValue) {
  // A Poor rating drops the event for both services before anything is sent.
  if (isQualityPoor()) return;
  try {
    // ByteBrew gets the number as text, 7 as "7", whereas Firebase below keeps it a whole number.
    // It also gets an empty parameterName unchanged; the fallback to a bare event concerns
    // Firebase only.
    if (ByteBrewHelper* bb = ByteBrewHelper::Instance())
      bb->logCustomEvent(eventName, parameterName, std::to_string(parameterValue));
    if (!_FirebaseOkToUse) {
      log("[Firebase] Firebase is not ready for analytics logging.");
    } else if (parameterName.empty()) {
      // Without a name there is no key to file the value under, so Firebase gets the event alone
      // and the value is left out.
      analytics_reach::firebase().log_event(eventName);
      log("[Firebase] Event Logged (without parameters): " + eventName);
    } else {
      // The width of long differs between platforms; widening to long long gives the parameter one
      // integer type and cannot lose a value.
      analytics_reach::firebase().log_event(eventName, {{parameterName, static_cast<long long>(parameterValue)}});
      log(fmt::format("[Firebase] Parameterized Event Logged: {} | {} = {}", eventName, parameterName,
                      parameterValue));
    }
  } catch (const std::exception& e) {
    log(fmt::format("[Error] Exception while logging event '{}' with int parameter to Firebase: {}",
                    eventName, e.what()));
  }
}

void FirebaseManager::LogEventWithStringValueParameter(const std::string& eventName,
                                                       const std::string& parameterName,
                                                       const std::string& parameterValue) {
  if (isQualityPoor()) return;
  try {
    if (ByteBrewHelper* bb = ByteBrewHelper::Instance())
      bb->logCustomEvent(eventName, parameterName, parameterValue);
    if (!_FirebaseOkToUse) {
      log("[Firebase] Firebase is not ready for analytics logging.");
    } else if (parameterName.empty() || parameterValue.empty()) {
      // An empty value counts as missing here, unlike the integer variant, where 0 is sent as a
      // real value. For the call ("shop_open", "source", "") Firebase receives shop_open alone,
      // while ByteBrew has already been handed all three strings.
      analytics_reach::firebase().log_event(eventName);
      log("[Firebase] Event Logged (without parameters): " + eventName);
    } else {
      analytics_reach::firebase().log_event(eventName, {{parameterName, parameterValue}});
      log("[Firebase] Parameterized Event Logged: " + eventName + " | " + parameterName + " = " +
          parameterValue);
    }
  } catch (const std::exception& e) {
    log(fmt::format("[Error] Exception while logging event '{}' with string parameter to Firebase: {}",
                    eventName, e.what()));
  }
}

void FirebaseManager::logLevelProgression(LevelStatus levelStatus, LevelType levelType, int LevelNumber,
                                          LevelFailReason levelFailReason) {
  // Leaving here also keeps currentLevelNumber, currentLevelStatus and currentLevelType at their
  // earlier values.
  if (isQualityPoor()) return;
  try {
    const std::string status = member_name(levelStatus);
    const std::string type = member_name(levelType);
    const std::string reason = member_name(levelFailReason);
    log(fmt::format("ProgressionEvent::{}:{}:{}: {}", status, type, LevelNumber, reason));
    // Stored before any service is called, so the level context is up to date even when a service
    // throws or Firebase is not ready. logPowerUpUsage reads the number and type from here.
    currentLevelNumber = LevelNumber;
    currentLevelStatus = status;
    currentLevelType = type;
    // Called for every status; logAppsFlyerLevelAchieved itself passes on only completed levels,
    // and only with the extra events switched on.
    Orvanta_AppsFlyer::Instance().logAppsFlyerLevelAchieved(levelStatus, levelType, LevelNumber);
    if (ByteBrewHelper* bb = ByteBrewHelper::Instance())
      bb->logLevelProgression(levelStatus, levelType, LevelNumber, levelFailReason);
    if (!_FirebaseOkToUse) {
      log("Firebase has issues cannot log Event, Cannot Log Progression Event to Firebase.");
    } else if (!firebase_custom_logs_on()) {
      log("Firebase Custom Logs are Disabled, Cannot Log Progression Event to Firebase.");
    } else {
      // The status text is the event name and the rest are parameters, so starts, failures,
      // completions and skips arrive as separate Firebase events rather than as one event with a
      // status field.
      analytics_reach::firebase().log_event(status, {{"LevelType", type},
                                              {"LevelNo", static_cast<long long>(LevelNumber)},
                                              {"LevelFailReason", reason},
                                              {"CurrentDay", analytics_reach::current_day()}});
    }
  } catch (const std::exception& e) {
    log(std::string("Exception while logging progressions ") + e.what());
  }
}

// The caller passes no level: number and type come from the last logLevelProgression, which
// therefore has to run first. Before it the event carries level -1 and type "Default".
void FirebaseManager::logPowerUpUsage(PowerUpNames powerUpNameStandardized,
                                      const std::string& powerUpNameAsPerGame) {
  try {
    const std::string standard = member_name(powerUpNameStandardized);
    log(fmt::format("PowerUp Used::: {} ::: {} ", standard, powerUpNameAsPerGame) +
        fmt::format("LevelNo: {}, LevelType: {}", currentLevelNumber, currentLevelType));
    // Checked only after the line above is logged, so the use is still traced on a device rated
    // Poor, where no service receives it.
    if (isQualityPoor()) return;
    if (ByteBrewHelper* bb = ByteBrewHelper::Instance())
      bb->logPowerUpUsage(powerUpNameStandardized, powerUpNameAsPerGame);
    // The switch is tested before readiness, so when both stand in the way the log names the
    // switch; logLevelProgression tests them the other way round and names readiness.
    if (!firebase_custom_logs_on()) {
      engine::log::info("Firebase Custom Logs are disabled. No custom event will be logged.");
    } else if (_FirebaseOkToUse) {
      analytics_reach::firebase().log_event("PowerUpUsed", {{"LevelType", currentLevelType},
                                                     {"LevelNo", static_cast<long long>(currentLevelNumber)},
                                                     {"StandardPowerUpName", standard},
                                                     {"GamePowerUpName", powerUpNameAsPerGame}});
    } else {
      log("Firebase has issues, cannot log event.");
    }
  } catch (const std::exception& e) {
    log(fmt::format("Exception while logging PowerUp usage: {}", e.what()));
  }
}
