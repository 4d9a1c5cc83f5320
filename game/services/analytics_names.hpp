/*
 * Supplies the name tables that the generic member_name and enum_named templates read for the
 * analytics enumerations. Each specialisation pairs its names with the highest member, and the
 * templates compare the two at compile time when they are used.
 */
#pragma once
// The member names the analytics enumerations travel as.

#include "game/services/enum_names.hpp"
#include "game/services/firebase_manager.hpp"

template <>
struct EnumNames<FirebaseManager::LevelStatus> {
  // The size check wants names.size() == last + 1, so these four names compile only while
  // LevelSkip has the value 3. A member added after it needs both a new name and a new last.
  static constexpr auto last = FirebaseManager::LevelStatus::LevelSkip;
  static constexpr std::array<std::string_view, 4> names{"LevelStart", "LevelFailed", "LevelComplete",
                                                         "LevelSkip"};
};

template <>
struct EnumNames<FirebaseManager::LevelType> {
  static constexpr auto last = FirebaseManager::LevelType::Mission;
  // The check compares sizes only; two swapped names would still compile and send the wrong text.
  static constexpr std::array<std::string_view, 13> names{
      "Classic", "Boss",  "Multiplayer", "Challenge", "MetaGame",    "Puzzle", "Mode1",
      "Mode2",   "Mode3", "WordMode",    "HardMode",  "SpecialMode", "Mission"};
};

template <>
struct EnumNames<FirebaseManager::LevelFailReason> {
  static constexpr auto last = FirebaseManager::LevelFailReason::OutOfHealth;
  static constexpr std::array<std::string_view, 5> names{"NotApplicable", "OutOfTime", "OutOfMoves",
                                                         "Collided", "OutOfHealth"};
};

template <>
struct EnumNames<FirebaseManager::AdFormats> {
  static constexpr auto last = FirebaseManager::AdFormats::NativeAds;
  // These spellings are the exact text sent as "AdFormat", and enum_named matches them letter for
  // letter, so changing one changes the reported data.
  static constexpr std::array<std::string_view, 7> names{
      "Banner", "MedRect", "OpenAd", "Interestitial", "RewardedVideo", "RewardedInterestitial", "NativeAds"};
};

template <>
struct EnumNames<FirebaseManager::AdStatus> {
  static constexpr auto last = FirebaseManager::AdStatus::AdFailedToShow;
  static constexpr std::array<std::string_view, 4> names{"AdRequest", "AdClick", "AdPaid", "AdFailedToShow"};
};

template <>
struct EnumNames<FirebaseManager::PowerUpNames> {
  static constexpr auto last = FirebaseManager::PowerUpNames::PowerUp10;
  // The names run one ahead of the index: index 0 holds "PowerUp1" and index 9 holds "PowerUp10".
  static constexpr std::array<std::string_view, 10> names{"PowerUp1", "PowerUp2", "PowerUp3", "PowerUp4",
                                                          "PowerUp5", "PowerUp6", "PowerUp7", "PowerUp8",
                                                          "PowerUp9", "PowerUp10"};
};
