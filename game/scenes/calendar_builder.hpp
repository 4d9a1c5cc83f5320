#pragma once
// The daily-reward calendar's panel: seven day cards, the claim button and the time to the next
// prize, hidden over the canvas until opened.

namespace engine {
class GameObject;
}
class DailyRewardCalendar;

DailyRewardCalendar* build_calendar(engine::GameObject& canvas);
