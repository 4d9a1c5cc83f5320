#include "game/services/set_firebase_defaults.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

#include "engine/core/log.hpp"
#include "game/ads/orvanta.hpp"
#include "game/services/live_instance.hpp"
#include "game/services/remote_text_parsing.hpp"

namespace {

engine::Ref<SetFirebaseDefaults> live_defaults;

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
  ItemCount = "4";
}
