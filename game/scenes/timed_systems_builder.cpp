#include "game/scenes/timed_systems_builder.hpp"

#include "game/rewards/daily_reward_manager.hpp"
#include "game/rewards/day_counters.hpp"
#include "game/scenes/home_builder.hpp"
#include "game/scenes/kit/kit.hpp"
#include "game/scenes/missions_panel_builder.hpp"

namespace {

constexpr float strip_height = 190;

}  // namespace

void build_timed_systems(engine::GameObject& home, engine::GameObject& canvas, engine::GameObject& managers) {
  auto* missions = managers.get_component<DailyRewardManager>();
  if (!missions) missions = managers.add_component<DailyRewardManager>();
  // The missions follow the calendar: new ones at local midnight, once a day. A 24-hour
  // countdown beside it would draw a second time on most days, wiping the morning's progress.
  managers.add_component<DateCalculator>()->dailyRewardManager = missions;
  auto* countdown = managers.add_component<NextDayCountdown>();

  auto* strip = kit::row(home, "TimedButtons",
                         {.place = {.anchor = kit::at::bottom, .size = {kit::screen.x, strip_height},
                                    .position = {0, home_tabs_height}, .pivot = kit::at::bottom},
                          .spacing = 60,
                          .backing = kit::theme::night,
                          .backing_sprite = kit::theme::art::flat});
  if (auto* list = home.find("LevelList")) list->get_component<engine::ui::RectTransform>()->set_offset_min(
      {0, home_tabs_height + strip_height});
  build_missions_panel(canvas, strip->game_object(), *missions, *countdown);
}
