#pragma once
// The home screen's lower bar: four tabs (shop, home, challenge, events) with their selected and
// plain looks and a new-content marker each, and the strip that fills a banner's room under it.

namespace engine {
class GameObject;
}
class LowerbarItems;

// The tab each marker belongs to and the bar itself; the tabs get their actions when the main
// menu is wired.
struct LowerBar {
  LowerbarItems* items = nullptr;
  engine::GameObject* shopMarker = nullptr;
  engine::GameObject* challengeMarker = nullptr;
};

inline constexpr float banner_room_height = 160;

LowerBar build_lower_bar(engine::GameObject& canvas);
