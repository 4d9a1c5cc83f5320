#include "game/core/service_calls.hpp"

#include <functional>
#include <map>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/device/application.hpp"
#include "game/ads/orvanta.hpp"
#include "game/services/byte_brew_helper.hpp"
#include "game/services/firebase_manager.hpp"
#include "game/services/set_firebase_defaults.hpp"

namespace service_calls {
namespace {

using Defaults = SetFirebaseDefaults;

// Tuning keys and the getter that parses each, read afresh on every call.
const std::map<std::string, std::function<int(const Defaults&)>>& int_getters() {
  static const std::map<std::string, std::function<int(const Defaults&)>> getters = {
      {"ItemCount", &Defaults::GetItemCountValue},
      {"ItemCountForFirstAd", &Defaults::GetFirstAdItemCountValue},
      {"AppreciationValue", &Defaults::getAppreciationValue},
      {"TreasureBoxValue", &Defaults::GetTreasureBoxValue},
      {"FirstLevelFirstPartCount", &Defaults::GetFirstLevelFirstPartCountValue},
      {"FirstLevelCount", &Defaults::GetFirstLevelCountValue},
      {"MinZoomValueFirstLevel", &Defaults::MinZoomValueFirstLevel_Value},
      {"LevelToUnlockDailyMission", &Defaults::LevelToUnlockDailyMission_Value},
      {"ItemsForDailyReward", &Defaults::getItemsForDailyRewardValue},
      {"ItemsForSpinWheel", &Defaults::getItemsForSpinWheelValue},
      {"BgMusicValue", &Defaults::GetBgMusicValue},
  };
  return getters;
}

const std::map<std::string, std::function<bool(const Defaults&)>>& bool_getters() {
  static const std::map<std::string, std::function<bool(const Defaults&)>> getters = {
      {"ForcedAds", &Defaults::IsForcedAdsEnabled},
      {"InGameRewarded_Items", &Defaults::GetInGameRewarded_Items},
      {"DailyMissionButtonEnabled", &Defaults::IsDailyMissionButtonEnabled},
      {"IsSpinnerEnable", &Defaults::IsSpinnerEnableValue},
      {"ChallengeModeLocked", &Defaults::IsChallengeModeLocked},
  };
  return getters;
}

template <class Getters, class T>
T read(const Getters& getters, const std::string& key, T fallback) {
  const auto it = getters.find(key);
  if (it == getters.end()) return fallback;
  return it->second(SetFirebaseDefaults::instance());
}

FirebaseManager::LevelStatus status_named(const std::string& name) {
  using S = FirebaseManager::LevelStatus;
  static const std::map<std::string, S> names = {{"LevelStart", S::LevelStart},
                                                 {"LevelFailed", S::LevelFailed},
                                                 {"LevelComplete", S::LevelComplete},
                                                 {"LevelSkip", S::LevelSkip}};
  const auto it = names.find(name);
  return it == names.end() ? S::LevelStart : it->second;
}

FirebaseManager::LevelType type_named(const std::string& name) {
  using T = FirebaseManager::LevelType;
  static const std::map<std::string, T> names = {{"Classic", T::Classic},   {"WordMode", T::WordMode},
                                                 {"HardMode", T::HardMode}, {"SpecialMode", T::SpecialMode},
                                                 {"Mission", T::Mission},   {"Challenge", T::Challenge}};
  const auto it = names.find(name);
  return it == names.end() ? T::Classic : it->second;
}

FirebaseManager::LevelFailReason reason_named(const std::string& name) {
  using R = FirebaseManager::LevelFailReason;
  static const std::map<std::string, R> names = {{"NotApplicable", R::NotApplicable},
                                                 {"OutOfTime", R::OutOfTime},
                                                 {"OutOfMoves", R::OutOfMoves},
                                                 {"Collided", R::Collided},
                                                 {"OutOfHealth", R::OutOfHealth}};
  const auto it = names.find(name);
  return it == names.end() ? R::NotApplicable : it->second;
}

Orvanta::Placeholders placement_named(const std::string& name) {
  using P = Orvanta::Placeholders;
  static const std::map<std::string, P> names = {{"Default", P::Default},
                                                 {"Menu", P::Menu},
                                                 {"Selection", P::Selection},
                                                 {"Selection1", P::Selection1},
                                                 {"LevelComplete", P::LevelComplete},
                                                 {"LevelFailed", P::LevelFailed},
                                                 {"GamePlay", P::GamePlay},
                                                 {"GamePlay1", P::GamePlay1},
                                                 {"AdBreak", P::AdBreak},
                                                 {"Revive", P::Revive},
                                                 {"Reward", P::Reward},
                                                 {"SkipLevel", P::SkipLevel},
                                                 {"Shop", P::Shop}};
  const auto it = names.find(name);
  return it == names.end() ? P::Default : it->second;
}

}  // namespace

int remote_int(const std::string& key, int fallback) { return read(int_getters(), key, fallback); }
float remote_float(const std::string& key, float fallback) {
  return static_cast<float>(read(int_getters(), key, static_cast<int>(fallback)));
}
bool remote_bool(const std::string& key, bool fallback) { return read(bool_getters(), key, fallback); }
std::string remote_string(const std::string& key, const std::string& fallback) {
  return key == "LevelOrder" ? SetFirebaseDefaults::instance().GetLevelOrder() : fallback;
}

void log_event(const std::string& name) { Orvanta::Instance().logEvent(name); }

void log_level_progression(const std::string& level_status, const std::string& level_type, int level_number,
                           const std::string& fail_reason) {
  Orvanta::Instance().logLevelProgression(status_named(level_status), type_named(level_type), level_number,
                                          reason_named(fail_reason));
}

void bytebrew_custom_event(const std::string& name, const std::string& parameter, int value) {
  if (auto* bytebrew = ByteBrewHelper::Instance())
    bytebrew->logCustomEvent(name, parameter, std::to_string(value));
}

void restart_interstitial_cooldown() { FirebaseManager::setTime1ForAds(); }
bool interstitial_cooldown_passed() { return FirebaseManager::isDealayCompleteForAds(); }

void show_interstitial(const std::string& placement, const std::string& sub_placement) {
  engine::log::info("Interstitial asked at " + placement + " (" + sub_placement + ")");
  Orvanta::Instance().ShowInterestitial(placement_named(placement), sub_placement);
}

void show_bottom_banner(const std::string& placement) {
  engine::log::info("Banner asked at " + placement);
  Orvanta::Instance().ShowBanner(placement_named(placement), "", Orvanta::AdmobAdSize::Banner,
                                 Orvanta::AdmobAdPosition::Bottom, Orvanta::MaxBannerPosition::BottomCenter,
                                 false);
}

bool network_reachable() {
  auto* e = engine::Engine::current_or_null();
  if (!e) return false;
  return e->service<engine::Application>().internet_reachability() !=
         engine::NetworkReachability::NotReachable;
}

}  // namespace service_calls
