#include "game/services/set_firebase_defaults.hpp"

#include <array>
#include <stdexcept>
#include <utility>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "game/ads/orvanta.hpp"
#include "game/services/live_instance.hpp"
#include "game/services/remote_text_parsing.hpp"
#include "sdk/bytebrew/bytebrew.hpp"

namespace {

engine::Ref<SetFirebaseDefaults> live_defaults;

// The tuning keys in the order ByteBrew values are applied.
const std::array<std::pair<const char*, std::string TuningValues::*>, 17> tuning_fields{{
    {"ItemCount", &TuningValues::ItemCount},
    {"ItemCountForFirstAd", &TuningValues::ItemCountForFirstAd},
    {"AppreciationValue", &TuningValues::AppreciationValue},
    {"ForcedAds", &TuningValues::ForcedAds},
    {"TreasureBoxValue", &TuningValues::TreasureBoxValue},
    {"InGameRewarded_Items", &TuningValues::InGameRewarded_Items},
    {"FirstLevelFirstPartCount", &TuningValues::FirstLevelFirstPartCount},
    {"FirstLevelCount", &TuningValues::FirstLevelCount},
    {"MinZoomValueFirstLevel", &TuningValues::MinZoomValueFirstLevel},
    {"DailyMissionButtonEnabled", &TuningValues::DailyMissionButtonEnabled},
    {"LevelToUnlockDailyMission", &TuningValues::LevelToUnlockDailyMission},
    {"ItemsForDailyReward", &TuningValues::ItemsForDailyReward},
    {"ItemsForSpinWheel", &TuningValues::ItemsForSpinWheel},
    {"IsSpinnerEnable", &TuningValues::IsSpinnerEnable},
    {"ChallengeModeLocked", &TuningValues::ChallengeModeLocked},
    {"BgMusicValue", &TuningValues::BgMusicValue},
    {"LevelOrder", &TuningValues::LevelOrder},
}};

int whole_or(const std::string& text, int fallback) {
  try {
    return parse_whole_number(text);
  } catch (const std::exception& e) {
    engine::log::error(e.what());
    return fallback;
  }
}

bool truth_or(const std::string& text, bool fallback) {
  try {
    return parse_truth_value(text);
  } catch (const std::exception& e) {
    engine::log::error(e.what());
    return fallback;
  }
}

}  // namespace

SetFirebaseDefaults& SetFirebaseDefaults::instance() {
  return live_instance_or_bare(live_defaults, "SetFirebaseDefaults");
}
SetFirebaseDefaults* SetFirebaseDefaults::instance_or_null() { return find_live_instance(live_defaults); }

void SetFirebaseDefaults::on_created() {
  if (!live_defaults) live_defaults = this;
}

void SetFirebaseDefaults::on_destroyed() {
  if (live_defaults.get() == this) live_defaults = nullptr;
}

void SetFirebaseDefaults::on_first_frame() {
  Orvanta& orvanta = Orvanta::Instance();
  orvanta.setFirebaseRemoteFuntionsForGameLogic(
      [this](FirebaseManager::RemoteDefaults& defaults) { setFirebaseRemoteDefaults(defaults); },
      [this] { fetchFirebaseRemoveValues(); });
  orvanta.setByteFuntionsForGameLogic([this] { BtyeBrewRemoteSuccessMethod(); });
}

// Fallbacks are fixed numbers, not always the built-in defaults: the two first-level counts fall
// back crosswise, as the game has always shipped them.
int SetFirebaseDefaults::GetItemCountValue() const { return whole_or(ItemCount, 4); }
int SetFirebaseDefaults::GetFirstAdItemCountValue() const { return whole_or(ItemCountForFirstAd, 19); }
int SetFirebaseDefaults::getAppreciationValue() const { return whole_or(AppreciationValue, 20); }
bool SetFirebaseDefaults::IsForcedAdsEnabled() const { return truth_or(ForcedAds, true); }
int SetFirebaseDefaults::GetTreasureBoxValue() const { return whole_or(TreasureBoxValue, 10); }
bool SetFirebaseDefaults::GetInGameRewarded_Items() const { return truth_or(InGameRewarded_Items, true); }
int SetFirebaseDefaults::GetFirstLevelFirstPartCountValue() const {
  return whole_or(FirstLevelFirstPartCount, 70);
}
int SetFirebaseDefaults::GetFirstLevelCountValue() const { return whole_or(FirstLevelCount, 50); }
int SetFirebaseDefaults::MinZoomValueFirstLevel_Value() const { return whole_or(MinZoomValueFirstLevel, 8); }
bool SetFirebaseDefaults::IsDailyMissionButtonEnabled() const {
  return truth_or(DailyMissionButtonEnabled, true);
}
int SetFirebaseDefaults::LevelToUnlockDailyMission_Value() const {
  return whole_or(LevelToUnlockDailyMission, 2);
}
int SetFirebaseDefaults::getItemsForDailyRewardValue() const { return whole_or(ItemsForDailyReward, 15); }
int SetFirebaseDefaults::getItemsForSpinWheelValue() const { return whole_or(ItemsForSpinWheel, 20); }
bool SetFirebaseDefaults::IsSpinnerEnableValue() const { return truth_or(IsSpinnerEnable, true); }
bool SetFirebaseDefaults::IsChallengeModeLocked() const { return truth_or(ChallengeModeLocked, true); }
int SetFirebaseDefaults::GetBgMusicValue() const { return whole_or(BgMusicValue, 1); }
std::string SetFirebaseDefaults::GetLevelOrder() const { return LevelOrder; }

void SetFirebaseDefaults::setFirebaseRemoteDefaults(FirebaseManager::RemoteDefaults& defaults) {
  engine::log::info("customRemote");
  defaults["Var`"] = 1;
  defaults["Var1"] = 2;
  defaults["Var2"] = 3;
  defaults["Var3"] = 4;
  engine::log::info("customRemote End");
}

void SetFirebaseDefaults::fetchFirebaseRemoveValues() { engine::log::info("fetchRemoteValues"); }

void SetFirebaseDefaults::BtyeBrewRemoteSuccessMethod() {
  engine::log::info("fetchRemoteValuesBB");
  // Every key is read again, so a key that left the dashboard falls back to its built-in default.
  const TuningValues built_in;
  const sdk::ByteBrew& bytebrew = engine().service<sdk::ByteBrew>();
  for (const auto& [key, field] : tuning_fields)
    this->*field = bytebrew.get_remote_config_for_key(key, built_in.*field);
}
