#include "game/scenes/timed_systems_builder.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/layout_group.hpp"
#include "game/core/prefs.hpp"
#include "game/core/service_calls.hpp"
#include "game/play/ui_manager_trove.hpp"
#include "game/rewards/chest_manager.hpp"
#include "game/rewards/daily_reward_calendar.hpp"
#include "game/rewards/daily_reward_manager.hpp"
#include "game/rewards/day_counters.hpp"
#include "game/rewards/spin_wheel.hpp"
#include "game/rewards/stored_time.hpp"
#include "game/scenes/calendar_builder.hpp"
#include "game/scenes/chest_slots_builder.hpp"
#include "game/scenes/home_builder.hpp"
#include "game/scenes/kit/kit.hpp"
#include "game/scenes/missions_panel_builder.hpp"
#include "game/scenes/spin_wheel_builder.hpp"

namespace {

constexpr float timed_strip_height = 190;

// While the home screen shows, the wheel checks once a second whether it is due to open by
// itself (a player who leaves the game on the home screen overnight gets it in the morning);
// not before the first level has introduced it, so a new player's first home is the list.
class HomeWheelCheck : public engine::Component {
 public:
  engine::Ref<SpinWheel> wheel;

 protected:
  void on_shown() override { checked_second_ = -1; }
  void on_frame() override {
    const auto second = std::chrono::floor<std::chrono::seconds>(stored_time::now()).time_since_epoch().count();
    if (second == checked_second_ || !wheel) return;
    checked_second_ = second;
    const bool showing = wheel->SpinWheelPanel && wheel->SpinWheelPanel->active_self();
    if (!showing && !wheel->spinning && prefs::get_int("SpinnerGivenFirstTime") != 0 &&
        service_calls::tuning::IsSpinnerEnable())
      wheel->initializeSpin();
  }

 private:
  long long checked_second_ = -1;
};

void wire_level_wheel(UIManagerTrove& bar, SpinWheel& wheel) {
  engine::Ref<SpinWheel> self(&wheel);
  if (auto* button = bar.SpinWheelBtn ? bar.SpinWheelBtn->get_component<engine::ui::Button>() : nullptr)
    button->on_click.add([self] {
      if (self) self->clickOnDailySpinButton();
    });
  if (!bar.SpinWheelTutorial) return;
  engine::GameObject& hint = *bar.SpinWheelTutorial;
  kit::toast(hint, "FreeSpinHint", {.place = kit::fill(), .icon = "ui_hand", .text = "Free spin!", .catches_taps = true});
  hint.add_component<engine::ui::Button>()->on_click.add([self] {
    if (self) self->clickOnDailySpinButtonTutorial();
  });
  wheel.SpinWheelTutorial = &hint;
}

}  // namespace

void build_timed_systems(engine::GameObject& home, UIManagerTrove& bar, engine::GameObject& managers) {
  engine::GameObject& canvas = bar.game_object();
  auto* missions = managers.get_component<DailyRewardManager>();
  if (!missions) missions = managers.add_component<DailyRewardManager>();
  // The missions follow the calendar: new ones at local midnight, once a day. A 24-hour
  // countdown beside it would draw a second time on most days, wiping the morning's progress.
  managers.add_component<DateCalculator>()->dailyRewardManager = missions;
  auto* countdown = managers.add_component<NextDayCountdown>();

  auto* strip = kit::row(home, "TimedButtons",
                         {.place = {.anchor = kit::at::bottom, .size = {kit::screen.x, timed_strip_height},
                                    .position = {0, home_tabs_height}, .pivot = kit::at::bottom},
                          .spacing = 60,
                          .backing = kit::theme::night,
                          .backing_sprite = kit::theme::art::flat});
  kit::span_width(*strip);
  build_chest_slots(home, home_tabs_height + timed_strip_height);
  // The strips lie over the foot of the level list; the list's end scrolls clear of them.
  if (auto* content = home.find("LevelList/Content"))
    if (auto* layout = content->get_component<engine::ui::LayoutGroup>())
      layout->padding.bottom += timed_strip_height + chest_slots_height;
  engine::GameObject& buttons = strip->game_object();
  build_missions_panel(canvas, buttons, *missions, *countdown);
  missions->openChestReward = [](int chest) {
    open_chest_in_reward_scene(mission_bar_chests()[static_cast<std::size_t>(chest)]);
  };

  SpinWheel* wheel = build_spin_wheel(canvas);
  engine::Ref<SpinWheel> wheel_ref(wheel);
  kit::icon_button(buttons, "SpinWheelButton", {.icon = "ui_wheel", .caption = "Spin", .face = kit::theme::primary,
                                                .on_click = [wheel_ref] { if (wheel_ref) wheel_ref->clickOnDailySpinButton(); }});
  buttons.add_component<HomeWheelCheck>()->wheel = wheel;
  wire_level_wheel(bar, *wheel);

  DailyRewardCalendar* calendar = build_calendar(canvas);
  engine::Ref<DailyRewardCalendar> calendar_ref(calendar);
  auto daily = kit::icon_button(buttons, "DailyRewardButton",
                                {.icon = "emoji_gift", .caption = "Daily", .face = kit::theme::go, .show_badge = true,
                                 .on_click = [calendar_ref] { if (calendar_ref) calendar_ref->Open(); }});
  if (daily.count) daily.count->text = "!";
  calendar->marker = daily.badge;
  calendar->button = &daily.button->game_object();

  build_reward_panel(canvas);
}
