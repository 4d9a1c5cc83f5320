#pragma once
// The game's tuning values as ByteBrew delivers them: one text field per key, set to the built-in
// default at construction and parsed by its getter on every read, so a bad value only affects the
// getters that read it.

#include <string>

#include "engine/core/component.hpp"
#include "game/services/firebase_manager.hpp"

// The tuning values as text, one field per key, at their built-in defaults.
struct TuningValues {
  std::string ItemCount = "4";
  std::string ItemCountForFirstAd = "19";
  std::string AppreciationValue = "20";
  std::string ForcedAds = "true";
  std::string TreasureBoxValue = "10";
  std::string InGameRewarded_Items = "true";
  std::string FirstLevelFirstPartCount = "50";
  std::string FirstLevelCount = "70";
  std::string MinZoomValueFirstLevel = "8";
  std::string DailyMissionButtonEnabled = "true";
  std::string LevelToUnlockDailyMission = "2";
  std::string ItemsForDailyReward = "15";
  std::string ItemsForSpinWheel = "20";
  std::string IsSpinnerEnable = "true";
  std::string ChallengeModeLocked = "true";
  std::string BgMusicValue = "1";
  std::string LevelOrder = "Plush_Pals,cutie_pie,blocky,islands,mice_world,beach,city_park";
};

class SetFirebaseDefaults : public engine::Component, public TuningValues {
 public:
  // The live instance; a bare one is made (and kept across scene changes) when none exists yet.
  static SetFirebaseDefaults& instance();
  static SetFirebaseDefaults* instance_or_null();

  int GetItemCountValue() const;
  int GetFirstAdItemCountValue() const;
  int getAppreciationValue() const;
  bool IsForcedAdsEnabled() const;
  int GetTreasureBoxValue() const;
  bool GetInGameRewarded_Items() const;
  int GetFirstLevelFirstPartCountValue() const;
  int GetFirstLevelCountValue() const;
  int MinZoomValueFirstLevel_Value() const;
  bool IsDailyMissionButtonEnabled() const;
  int LevelToUnlockDailyMission_Value() const;
  int getItemsForDailyRewardValue() const;
  int getItemsForSpinWheelValue() const;
  bool IsSpinnerEnableValue() const;
  bool IsChallengeModeLocked() const;
  int GetBgMusicValue() const;
  std::string GetLevelOrder() const;

  // Hooks handed to the remote-configuration services.
  void setFirebaseRemoteDefaults(FirebaseManager::RemoteDefaults& defaults);
  void fetchFirebaseRemoveValues();
  void BtyeBrewRemoteSuccessMethod();

 protected:
  void on_created() override;
  void on_first_frame() override;
  void on_destroyed() override;
};
