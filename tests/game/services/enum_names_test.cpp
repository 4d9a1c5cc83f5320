/*
 * Checks the tables that turn enumeration members into text and back, which analytics and game
 * state rely on for their names. One template walks a whole table, and fixed samples pin single
 * names to their members. The last test covers input from outside: unknown text and numbers beyond
 * the enumeration.
 */
#include <gtest/gtest.h>

#include "game/ads/orvanta.hpp"
#include "game/core/game_mode.hpp"
#include "game/services/analytics_names.hpp"

namespace {

// Every member reads back from the name it is written as, whatever the table.
template <class E>
void expect_round_trip(E fallback) {
  // The index is cast straight to the enumeration, so members must count up from zero without
  // gaps, in the order of the table.
  for (std::size_t i = 0; i < EnumNames<E>::names.size(); ++i) {
    const auto value = static_cast<E>(i);
    EXPECT_EQ(enum_named(member_name(value), fallback), value) << member_name(value);
  }
}

TEST(EnumNamesTest, EveryMemberTravelsAsItsNameAndBack) {
  expect_round_trip(FirebaseManager::LevelStatus::LevelStart);
  expect_round_trip(FirebaseManager::LevelType::Classic);
  expect_round_trip(FirebaseManager::LevelFailReason::NotApplicable);
  expect_round_trip(FirebaseManager::AdFormats::Banner);
  expect_round_trip(FirebaseManager::AdStatus::AdRequest);
  expect_round_trip(FirebaseManager::PowerUpNames::PowerUp1);
  expect_round_trip(Orvanta::Placeholders::Default);
  expect_round_trip(GameMode::Regular);
  expect_round_trip(GameState::MainMenu);
}

// The round trip alone would still pass if two names in a table were swapped, because both
// directions use the same table. These samples would catch that.
TEST(EnumNamesTest, NamesSitAtTheirMembersValues) {
  EXPECT_EQ(member_name(FirebaseManager::LevelType::HardMode), "HardMode");
  EXPECT_EQ(member_name(FirebaseManager::PowerUpNames::PowerUp10), "PowerUp10");
  EXPECT_EQ(member_name(Orvanta::Placeholders::SkipLevel), "SkipLevel");
  EXPECT_EQ(to_string(GameMode::Ch_Hard), "Ch_Hard");
  EXPECT_EQ(to_string(GameState::LevelComplete), "LevelComplete");
}

TEST(EnumNamesTest, UnknownTextAndValuesOutsideTheEnumerationHaveSafeReadings) {
  EXPECT_EQ(enum_named("Bonus", FirebaseManager::LevelType::Classic), FirebaseManager::LevelType::Classic);
  // LevelSkip is passed as the fallback, not LevelStart, so a match that ignored case would show
  // up as a different result.
  EXPECT_EQ(enum_named("levelstart", FirebaseManager::LevelStatus::LevelSkip),
            FirebaseManager::LevelStatus::LevelSkip)
      << "names match exactly";
  // The two functions differ here: member_name answers with the number as text, while to_string
  // answers with a fixed member's name.
  EXPECT_EQ(member_name(static_cast<FirebaseManager::AdStatus>(9)), "9");
  EXPECT_EQ(to_string(static_cast<GameMode>(-1)), "Regular");
  EXPECT_EQ(to_string(static_cast<GameState>(4)), "MainMenu");
}

}  // namespace
