#pragma once
// The events panel of the home screen: the running event's picture, name, days and rewards.

namespace engine {
class GameObject;
}

// Builds the panel (hidden) into the home panel area, between the balances and the lower bar.
engine::GameObject* build_events_panel(engine::GameObject& home);
