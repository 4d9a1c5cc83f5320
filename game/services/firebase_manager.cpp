/*
 * Brings up Firebase Remote Config, then serves typed reads of its values, the lifetime-value
 * thresholds, the interstitial delay and the device-quality gate. Start-up is a chain of
 * callbacks: InitializeFirebase asks for the dependency check, on_dependencies registers the
 * defaults, on_defaults_registered raises _FirebaseOkToUse and fetches, and FetchComplete applies
 * the result. Until that flag is up, the typed reads return the caller's default. The game's hooks
 * have to be set before InitializeFirebase, since the chain uses them as it runs. The callbacks
 * capture this, so the manager must outlive them.
 */
#include "game/services/firebase_manager.hpp"

#include <fmt/format.h>

#include <exception>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/device/application.hpp"
#include "engine/device/wall_clock.hpp"
#include "engine/resources/resources.hpp"
#include "game/ads/orvanta.hpp"
#include "game/ads/placement_document_text.hpp"
#include "sdk/remote_config/firebase_remote_config.hpp"

namespace {
// Fetched values younger than this are reused instead of requested again, so a newly published
// value can take up to 12 hours to reach a device.
constexpr std::chrono::hours fetch_cache_expiration{12};
}  // namespace

// Starting the clock here makes the first interstitial delay count from the creation of the
// manager.
FirebaseManager::FirebaseManager(engine::Engine& engine) : engine_(engine) {
  Time1ForAds = engine_.service<engine::WallClock>().now_utc();
}

FirebaseManager& FirebaseManager::Instance() { return engine::current_engine().service<FirebaseManager>(); }

void FirebaseManager::log(const std::string& msg) const { Orvanta::Instance().log(msg); }

// Both hooks are replaced together. Either may be empty, as each is tested before it is called.
void FirebaseManager::setFirebaseRemoteValuesGameLogicFN(CustomDefaultsHook customDefaults, PullHook pull) {
  customRemoteValuesFuntion = std::move(customDefaults);
  setGameLogicRemoteValuesFuntion = std::move(pull);
}

void FirebaseManager::InitializeFirebase() {
  // LTVjson still holds the built-in document on the first run, so the thresholds are filled even
  // if no fetch ever completes.
  read_ltv_thresholds();
  // Has to come before on_dependencies copies AdsJson into the defaults. If the resource is
  // absent, AdsJson keeps what it had.
  if (auto shipped = engine_.service<engine::Resources>().load_now("AdsConfig")) AdsJson = *shipped;
  // Offline, the chain is not started and _FirebaseOkToUse is not raised. The open-ad logic is
  // started here because setUpSDKAfterFBInit, which starts it otherwise, will not run.
  if (engine_.service<engine::Application>().internet_reachability() ==
      engine::NetworkReachability::NotReachable) {
    Orvanta::Instance().StartOpenAdLogic("Call from Default");
    return;
  }
  if (canCallStartUpScene) Orvanta::Instance().startFirebaseBackupCoroutine();
  engine_.service<sdk::FirebaseRemoteConfig>().check_and_fix_dependencies(
      [this](int status) { on_dependencies(status); });
}

void FirebaseManager::on_dependencies(int status) {
  if (status != sdk::FirebaseRemoteConfig::dependency_available) {
    log(fmt::format("Could not resolve all Firebase dependencies: {}", status));
    Orvanta::Instance().StartOpenAdLogic("Call from Default");
    Orvanta::Instance().checkForNoInternetDialog();
    return;
  }
  // Both documents go in before the game's hook runs, so the hook can replace them as well as add
  // its own keys.
  defaults["LTVjson_Android"] = LTVjson;
  defaults["AdsConfig"] = AdsJson;
  if (customRemoteValuesFuntion)
    customRemoteValuesFuntion(defaults);
  else
    log("Firebase Default Set Values Funtion is Null, is this intentional?");
  log("Custom Default Values Set.");
  engine_.service<sdk::FirebaseRemoteConfig>().set_defaults(defaults, [this] { on_defaults_registered(); });
}

void FirebaseManager::on_defaults_registered() {
  // Raised once the defaults are registered, not when the fetch ends: reads made in between
  // already go to the service.
  _FirebaseOkToUse = true;
  log("Firebase is ready");
  auto& remote = engine_.service<sdk::FirebaseRemoteConfig>();
  // Activation follows whatever the fetch status, and its own result is ignored. Capturing remote
  // by reference is sound after this method returns, because it refers to the service object and
  // not to a local.
  remote.fetch(fetch_cache_expiration, [this, &remote](sdk::FetchStatus status) {
    remote.activate([this, status](bool) { FetchComplete(status == sdk::FetchStatus::Success); });
  });
}

// A failed fetch still applies: the values then come from the registered defaults.
void FirebaseManager::FetchComplete(bool) {
  // The order counts: setUpSDKAfterFBInit puts the served text into LTVjson, and only then can the
  // thresholds be read from it.
  setUpSDKAfterFBInit();
  read_ltv_thresholds();
}

void FirebaseManager::read_ltv_thresholds() {
  const auto parsed = ads_document::parse_ltv(LTVjson);
  // A document that does not parse leaves the earlier thresholds in place. ltvData and the
  // separate LtvDay1 fields change together or not at all.
  if (!parsed) return;
  ltvData = *parsed;
  LtvDay1Top10 = parsed->AdLTV_OneDay_Top10Percent;
  LtvDay1Top20 = parsed->AdLTV_OneDay_Top20Percent;
  LtvDay1Top30 = parsed->AdLTV_OneDay_Top30Percent;
  LtvDay1Top40 = parsed->AdLTV_OneDay_Top40Percent;
  LtvDay1Top50 = parsed->AdLTV_OneDay_Top50Percent;
}

namespace {

// The typed reads share their shape: readiness, the read, its log line, the error path.
template <class T, class Read, class Describe>
T read_remote(bool ready, const std::string& key, T fallback, Read read, const char* kind,
              Describe describe) {
  Orvanta& framework = Orvanta::Instance();
  if (!ready) {
    framework.log("Firebase not ready. Returning default value for key: " + key);
    return fallback;
  }
  try {
    // The read and its log line share the try, so a failure in either gives the caller the
    // fallback.
    T value = read();
    framework.log(describe(value));
    return value;
  } catch (const std::exception& e) {
    framework.log(fmt::format(
        "[Error] Exception while retrieving {} for key: {}. Returning default value. Exception: {}", kind,
        key, e.what()));
    return fallback;
  }
}

const char* true_false(bool b) { return b ? "True" : "False"; }

}  // namespace

long FirebaseManager::GetRemoteLong(const std::string& key, long defaultValue) {
  auto& remote = engine_.service<sdk::FirebaseRemoteConfig>();
  // The lambdas capture the key and the service by reference, which holds because read_remote
  // calls them before it returns.
  return read_remote<long>(
      _FirebaseOkToUse, key, defaultValue, [&] { return static_cast<long>(remote.get_long(key)); },
      "remote value",
      [&](long v) { return fmt::format("Retrieved remote value for key: {}. Value: {}", key, v); });
}

bool FirebaseManager::GetRemoteValueBool(const std::string& key, bool defaultValue) {
  auto& remote = engine_.service<sdk::FirebaseRemoteConfig>();
  return read_remote<bool>(
      _FirebaseOkToUse, key, defaultValue, [&] { return remote.get_bool(key); }, "remote boolean value",
      [&](bool v) {
        return fmt::format("Retrieved remote boolean value for key: {}. Value: {}", key, true_false(v));
      });
}

double FirebaseManager::GetRemoteValueDouble(const std::string& key, double defaultValue) {
  auto& remote = engine_.service<sdk::FirebaseRemoteConfig>();
  return read_remote<double>(
      _FirebaseOkToUse, key, defaultValue, [&] { return remote.get_double(key); }, "remote double value",
      [&](double v) { return fmt::format("Retrieved remote double value for key: {}. Value: {}", key, v); });
}

std::string FirebaseManager::GetRemoteValueString(const std::string& key, const std::string& defaultValue) {
  auto& remote = engine_.service<sdk::FirebaseRemoteConfig>();
  return read_remote<std::string>(
      _FirebaseOkToUse, key, defaultValue, [&] { return remote.get_string(key); }, "remote string value",
      [&](const std::string& v) {
        return "Retrieved remote string value for key: " + key + ". Value: " + v;
      });
}

bool FirebaseManager::IsTesting() { return GetRemoteValueBool("IsTesting", false); }
double FirebaseManager::getTestingAppVersionValue() {
  return GetRemoteValueDouble("TestingAppVersion", 1.23);
}

// Restarts the delay from now, just as a true answer from isDealayCompleteForAds does.
void FirebaseManager::setTime1ForAds() {
  FirebaseManager& self = Instance();
  self.Time1ForAds = self.engine_.service<engine::WallClock>().now_utc();
}

// Read straight from the service, ready or not: an undefined delay is 0 seconds.
bool FirebaseManager::isDealayCompleteForAds() {
  FirebaseManager& self = Instance();
  long long delay = 0;
  try {
    delay = self.engine_.service<sdk::FirebaseRemoteConfig>().get_long("SDK_adTimerInter");
  } catch (const std::exception& e) {
    self.log(std::string("[Error] SDK_adTimerInter is not a whole number: ") + e.what());
  }
  const auto now = self.engine_.service<engine::WallClock>().now_utc();
  // Strictly greater: with a delay of 30, a call 30 seconds after the last start gets false and
  // one at 31 gets true. Even with a delay of 0, a second call within the same second gets false.
  if ((now - self.Time1ForAds).count() > delay) {
    // Asking has an effect: a true answer restarts the clock, so a caller should ask once per
    // opportunity and keep the answer.
    self.Time1ForAds = now;
    return true;
  }
  return false;
}

bool FirebaseManager::isQualityPoor() const {
  // Both switches must be on before the rating counts. The hook is tested before it is called,
  // since calling an empty std::function throws, and the rating itself is asked last.
  if (!EnableQualityAdjuster || !DisableSDKOnLowMemory || !deviceQualityIsPoor || !deviceQualityIsPoor())
    return false;
  log("Device Quality Poor : SDK Working Stopped.");
  return true;
}
