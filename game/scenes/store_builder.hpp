#pragma once
// The store panel of the home screen (the daily shop with its slots, the video that draws new
// offers, the power-ups the player owns), the shop's calendar check and the not-enough-coins
// dialog.

namespace engine {
class GameObject;
}
class UIManagerTrove;
class storeScript;

// Builds the store (hidden) into the home panel area, between the balances and the lower bar,
// and the dialog over `bar`'s canvas; the calendar check goes on `managers`.
storeScript* build_store(engine::GameObject& home, UIManagerTrove& bar, engine::GameObject& managers);
