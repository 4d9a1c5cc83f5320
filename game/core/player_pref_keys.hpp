/*
 * Gathers the strings under which progress is stored, some as fixed keys and some as prefixes or
 * functions that add a level number. The strings are the contract with saves already on a device:
 * changing one makes the old value unreachable, while renaming a constant does not. The number
 * shifts differ between the builders, so a key should be built through its function and not by
 * hand.
 */
#pragma once
// Names of the stored progress values. Keys that carry a number get it appended in decimal
// without padding.

#include <string>

struct GamePlayerPrefKeys {
  static constexpr const char* GameVersion = "GameVersion";
  static constexpr const char* Coins = "Coins";
  static constexpr const char* Tickets = "Tickets";
  // GameManager writes 0 here on a first run, and NextBtn stores the current level number plus
  // one.
  static constexpr const char* Level = "Level";
  static constexpr const char* LevelsIndex = "LevelsIndex";
  static constexpr const char* LevelsRandomizationOrder = "LevelsRandomizationOrder";
  static constexpr const char* LevelAttemptRate = "LevelAttemptRate";
};

struct PlayerPrefKeys {
  // The stored text is "Consents", with an s that the constant's name lacks.
  static constexpr const char* Consent = "Consents";
  // prefs::sound_on reads this key through its own literal, so both must change together; only the
  // value 1 counts as on.
  static constexpr const char* Sound = "Sound";
  static constexpr const char* Vibrate = "Vibrate";
  static constexpr const char* ConsentGrantValue = "ConsentGrantValue";
  static constexpr const char* FirstAppOpen = "FirstAppOpen";
  static constexpr const char* magnifier = "MAGNIFIER";
  static constexpr const char* compass = "COMPASS";
  static constexpr const char* timer = "TIMER";
  // A prefix, not a full key: the trailing underscore separates it from the number that follows.
  static constexpr const char* levelUnlocked = "Level_Unlocked_";
  static constexpr const char* WordLevelUnlocked = "WordLevelUnlocked_";
  static constexpr const char* levelProgress = "Level_Progress_";
  static constexpr const char* WordLevelProgress = "WordLevelProgress_";
  static constexpr const char* levelProgressTotal = "Level_Progress_Total_";
  // Unlike levelProgressTotal this has no trailing underscore, so the number follows directly.
  static constexpr const char* WordLevelProgressTotal = "WordLevelProgressTotal";
  static constexpr const char* firstTimeForWordLevel = "1stTimeForWordLevel";
  static constexpr const char* CompassTutorail = "CompassTutorialPlayed";
  static constexpr const char* CollectedObjectsCountEvent = "CollectedObjectsCountEvent";
  static constexpr const char* ItemCoutForFirstAd = "ItemCoutForFirstAd";
  // Ch_HardModeLevelmanager::modeNames repeats this text as a literal, and
  // Ch_SpecialLevelManager::modeNames does the same with the key below; each pair has to stay
  // equal.
  static constexpr const char* Ch_Hard_MaxPlayed = "Ch_Hard_MaxPlayed";
  static constexpr const char* Ch_Sp_MaxPlayed = "Ch_Sp_MaxPlayed";
  static constexpr const char* LevelOrderPrefs = "LevelOrderPrefs";
  static constexpr const char* SpinWheelTutorial = "SpinWheelTutorial";
  static constexpr const char* isDailySpinForFirstTime = "isDailySpinForFirstTime";
  static constexpr const char* dailySpinInMiliSecondsToStore = "dailySpinInMiliSecondsToStore";
  static constexpr const char* NoOfTicket = "NoOfTicket";
  static constexpr const char* AppericiatePanelFill = "AppericiatePanelFill";
};

// Keys the play code writes as literals, built in one place so every writer and reader agrees.
namespace progress_keys {
// prefs::tutorial_played spells this key out itself and accepts only 1, while GameManager takes
// any value but 0 as played. Storing 1 satisfies both.
inline constexpr const char* TutorialPlayed = "TutorialPlayed";
inline constexpr const char* TotalRegularLevelCompleted = "TotalRegularLevelCompleted";
inline constexpr const char* CurrentSessionNumber = "CurrentSessionNumber";
inline constexpr const char* CurrentSessionNumber_Word = "CurrentSessionNumber_Word";
inline constexpr const char* SpinnerGivenFirstTime = "SpinnerGivenFirstTime";

// Uses the level as passed: 3 gives "Level3LatestUnlockedArea".
inline std::string latest_unlocked_area(int level) {
  return "Level" + std::to_string(level) + "LatestUnlockedArea";
}
// The key counts from one while the argument counts from zero: level 0 gives "Level_1PickedItems".
inline std::string picked_items(int level) { return "Level_" + std::to_string(level + 1) + "PickedItems"; }
inline std::string total_found(int level) { return "totalHiddenObjectsFound Level " + std::to_string(level); }
// The item name is part of the key, so renaming an item starts a new record. Level 2 with "Key"
// gives "Level: 2 : KeyCollected".
inline std::string collected(int level, const std::string& item_name) {
  return "Level: " + std::to_string(level) + " : " + item_name + "Collected";
}
inline std::string completed(int level) { return "Level" + std::to_string(level) + "Completed"; }
// Shifted by one like picked_items: level 0 gives "CollectedObjectsCountEvent_1".
inline std::string mission_count(int level) {
  return std::string(PlayerPrefKeys::CollectedObjectsCountEvent) + "_" + std::to_string(level + 1);
}
// Word levels are numbered from 7; their keys count from 0.
inline std::string progress(int level, bool word_level) {
  // Level 9 gives "WordLevelProgress_2" as a word level and "Level_Progress_9" otherwise, so the
  // flag must match the level's kind on both write and read.
  return word_level ? PlayerPrefKeys::WordLevelProgress + std::to_string(level - 7)
                    : PlayerPrefKeys::levelProgress + std::to_string(level);
}
inline std::string progress_total(int level, bool word_level) {
  // Same shift as progress, but level 9 as a word level gives "WordLevelProgressTotal2", without
  // an underscore.
  return word_level ? PlayerPrefKeys::WordLevelProgressTotal + std::to_string(level - 7)
                    : PlayerPrefKeys::levelProgressTotal + std::to_string(level);
}
}  // namespace progress_keys
