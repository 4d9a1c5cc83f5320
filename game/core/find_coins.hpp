#pragma once
// Every find earns one coin, paid when its picture lands in the bar, about a second after the find
// itself was stored. The coins still in the air are counted in the store together with their
// finds, and each landing takes its coin off that count in the same save that pays it; a run that
// is killed in between therefore owes the player exactly the coins it left in the air, and the
// next start pays them. No moment of a kill pays a coin twice or loses one.

namespace find_coins {

inline constexpr const char* unpaid_key = "UnpaidFindCoins";

// A find whose coin is on its way; written before the find's own save.
void Owe();
// That coin lands: paid, and off the count, in one save.
void PayOne();
// At the start of the game scene: the coins a run that ended still owed.
void PayOwed();

}  // namespace find_coins
