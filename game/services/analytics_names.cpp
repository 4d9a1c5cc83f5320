/*
 * Turns analytics enumeration values into the text that events carry. Each overload hands a fixed
 * table to one shared lookup, which uses the numeric value as an index, except for the power-ups,
 * whose names are computed. The tables therefore have to follow the enumerations' value order.
 */
#include "game/services/analytics_names.hpp"

#include <array>
#include <string_view>

namespace {

// Both bounds are checked before indexing, so a number outside the table comes back as decimal
// text instead of reading past the array. With the four level statuses, 2 gives "LevelComplete", 4
// gives "4" and -1 gives "-1".
template <std::size_t N, class E>
std::string name_in(const std::array<std::string_view, N>& names, E value) {
  // The signed 64-bit type keeps a negative value negative, so the first test can catch it before
  // the cast to an unsigned index.
  const auto index = static_cast<long long>(value);
  if (index >= 0 && static_cast<std::size_t>(index) < N)
    return std::string(names[static_cast<std::size_t>(index)]);
  return std::to_string(index);
}

}  // namespace

std::string member_name(FirebaseManager::LevelStatus value) {
  static constexpr std::array<std::string_view, 4> names{"LevelStart", "LevelFailed", "LevelComplete",
                                                         "LevelSkip"};
  return name_in(names, value);
}

std::string member_name(FirebaseManager::LevelType value) {
  // Position is meaning here: inserting a name in the middle would shift the text of the entries
  // after it.
  static constexpr std::array<std::string_view, 13> names{
      "Classic", "Boss",  "Multiplayer", "Challenge", "MetaGame",    "Puzzle", "Mode1",
      "Mode2",   "Mode3", "WordMode",    "HardMode",  "SpecialMode", "Mission"};
  return name_in(names, value);
}

std::string member_name(FirebaseManager::LevelFailReason value) {
  static constexpr std::array<std::string_view, 5> names{"NotApplicable", "OutOfTime", "OutOfMoves",
                                                         "Collided", "OutOfHealth"};
  return name_in(names, value);
}

std::string member_name(FirebaseManager::AdFormats value) {
  static constexpr std::array<std::string_view, 7> names{
      "Banner", "MedRect", "OpenAd", "Interestitial", "RewardedVideo", "RewardedInterestitial", "NativeAds"};
  return name_in(names, value);
}

std::string member_name(FirebaseManager::AdStatus value) {
  static constexpr std::array<std::string_view, 4> names{"AdRequest", "AdClick", "AdPaid", "AdFailedToShow"};
  return name_in(names, value);
}

std::string member_name(FirebaseManager::PowerUpNames value) {
  const auto index = static_cast<long long>(value);
  // Names count from 1 while values count from 0: value 0 gives "PowerUp1", 9 gives "PowerUp10",
  // and 10 falls through to plain "10".
  if (index >= 0 && index < 10) return "PowerUp" + std::to_string(index + 1);
  return std::to_string(index);
}
