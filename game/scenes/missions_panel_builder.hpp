#pragma once
// The daily missions panel: four mission rows, the main bar with its two chests, the countdown
// to the next draw, and the card shown instead while the missions are still locked.

namespace engine {
class GameObject;
}
class DailyRewardManager;
class NextDayCountdown;

// Builds the panel (hidden) over `canvas` and wires it to `missions`; `countdown` gets the
// panel's countdown label. The button that opens it goes under `buttons`.
void build_missions_panel(engine::GameObject& canvas, engine::GameObject& buttons, DailyRewardManager& missions,
                          NextDayCountdown& countdown);
