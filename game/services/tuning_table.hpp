#pragma once
// Every remote tuning value of the game in one table, so the stored text field, its getter, the
// key asked of the remote service, the built-in default and the parse fallback are written once.
// Gameplay reads a value through the typed accessor generated from its row
// (service_calls::tuning::ItemCount()), so a misspelt key does not compile.
//
// Columns: key (also the name of the text field and of the accessor), getter, C++ type, how the
// text is read, built-in default text, fallback when the text does not parse. The fallbacks are
// fixed numbers, not always the built-in defaults: the two first-level counts fall back
// crosswise, as the game has always shipped them. Rows are in the order remote values are
// applied.
#define FINDABLES_TUNING_TABLE(X)                                                                      \
  X(ItemCount, GetItemCountValue, int, whole_or, "4", 4)                                               \
  X(ItemCountForFirstAd, GetFirstAdItemCountValue, int, whole_or, "19", 19)                            \
  X(AppreciationValue, getAppreciationValue, int, whole_or, "20", 20)                                  \
  X(ForcedAds, IsForcedAdsEnabled, bool, truth_or, "true", true)                                       \
  X(TreasureBoxValue, GetTreasureBoxValue, int, whole_or, "10", 10)                                    \
  X(InGameRewarded_Items, GetInGameRewarded_Items, bool, truth_or, "true", true)                       \
  X(FirstLevelFirstPartCount, GetFirstLevelFirstPartCountValue, int, whole_or, "50", 70)               \
  X(FirstLevelCount, GetFirstLevelCountValue, int, whole_or, "70", 50)                                 \
  X(MinZoomValueFirstLevel, MinZoomValueFirstLevel_Value, int, whole_or, "8", 8)                       \
  X(DailyMissionButtonEnabled, IsDailyMissionButtonEnabled, bool, truth_or, "true", true)              \
  X(LevelToUnlockDailyMission, LevelToUnlockDailyMission_Value, int, whole_or, "2", 2)                 \
  X(ItemsForDailyReward, getItemsForDailyRewardValue, int, whole_or, "15", 15)                         \
  X(ItemsForSpinWheel, getItemsForSpinWheelValue, int, whole_or, "20", 20)                             \
  X(IsSpinnerEnable, IsSpinnerEnableValue, bool, truth_or, "true", true)                               \
  X(ChallengeModeLocked, IsChallengeModeLocked, bool, truth_or, "true", true)                          \
  X(BgMusicValue, GetBgMusicValue, int, whole_or, "1", 1)                                              \
  X(LevelOrder, GetLevelOrder, std::string, text_as_is,                                               \
    "Plush_Pals,cutie_pie,blocky,islands,mice_world,beach,city_park", "")
