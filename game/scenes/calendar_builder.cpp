/*
 * Builds the calendar's objects and hands them to a `DailyRewardCalendar` component, which works
 * with them afterwards. `build_day` makes one card from a `calendar_prizes` entry and returns the
 * two marks that change; `build_calendar` collects these in prize order, so `days[i]` belongs to
 * `calendar_prizes[i]`, then wires the buttons and hides the finished layer.
 */
#include "game/scenes/calendar_builder.hpp"

#include "engine/ui/grid_layout_group.hpp"
#include "game/rewards/daily_reward_calendar.hpp"
#include "game/scenes/kit/kit.hpp"

namespace {

using engine::Color;
using engine::GameObject;

constexpr engine::Vec2 day_card_size{200, 260};

// Coins show the bare amount and other prizes a multiplier: 100 coins give "100", while 3 of
// another type give "x3".
std::string day_amount_text(const CalendarPrize& prize) {
  return prize.type == RewardType::Coins ? std::to_string(prize.amount) : "x" + std::to_string(prize.amount);
}

// `day` counts from 0 and must be a valid index into `calendar_prizes`. Names and titles count
// from 1, so day 0 becomes "Day1" with the title "Day 1".
DailyRewardCalendar::DayCard build_day(GameObject& parent, int day) {
  const auto& prize = calendar_prizes[static_cast<std::size_t>(day)];
  auto* card = kit::panel(parent, "Day" + std::to_string(day + 1),
                          {.place = {.size = day_card_size}, .color = Color::rgba8(255, 255, 255, 235), .catches_taps = false});
  GameObject& face = card->game_object();
  auto* today = kit::panel(face, "TodayFrame", {.place = kit::fill(-8), .color = kit::theme::gold, .catches_taps = false});
  // First among the card's children, so that the title, prize and amount added next lie over the
  // frame.
  today->game_object().set_as_first_sibling();
  kit::label(face, "Title", {.place = {.anchor = kit::at::top, .size = {190, 50}, .position = {0, -34}},
                             .text = "Day " + std::to_string(day + 1), .font_size = 34, .bold = true});
  kit::picture(face, "Prize", {.place = {.size = {110, 110}, .position = {0, -6}}, .sprite = prize.picture});
  kit::label(face, "Amount", {.place = {.anchor = kit::at::bottom, .size = {190, 50}, .position = {0, 36}},
                              .text = day_amount_text(prize), .font_size = 34, .color = kit::theme::ink_soft, .bold = true});
  auto* claimed = kit::panel(face, "ClaimedMark", {.place = kit::fill(), .color = Color::rgba8(40, 44, 70, 150),
                                                   .catches_taps = false});
  kit::picture(claimed->game_object(), "Tick", {.place = {.size = {120, 120}}, .sprite = "ui_tick"});
  // The order is that of the fields in `DayCard`: claimed mark, then today's frame. Both have the
  // same type, so a swap would compile unnoticed.
  return {&claimed->game_object(), &today->game_object()};
}

}  // namespace

DailyRewardCalendar* build_calendar(GameObject& canvas) {
  auto* layer = kit::backdrop(canvas, "DailyRewardPanel");
  auto* panel = kit::panel(layer->game_object(), "Calendar", {.place = {.size = {1000, 1120}}});
  GameObject& face = panel->game_object();
  // On the canvas, which stays active: the marker and the day's state refresh while hidden.
  auto* calendar = canvas.add_component<DailyRewardCalendar>();
  // The button handlers hold this reference and test it, so a tap after the calendar is gone does
  // nothing.
  engine::Ref<DailyRewardCalendar> self(calendar);
  kit::label(face, "Title", {.place = {.anchor = kit::at::top, .size = {800, 110}, .position = {0, -90}},
                             .text = "Daily Rewards", .font_size = kit::theme::title_size, .bold = true});
  // Four cards of 200 with three gaps of 30 make 890 across; two rows of 260 with one gap make 550
  // down. With the pivot at the top, the block runs from 200 to 750 below the panel's top edge.
  auto* grid_rect = kit::element(face, "Days", {.anchor = kit::at::top, .size = {4 * day_card_size.x + 3 * 30, 2 * day_card_size.y + 30},
                                                .position = {0, -200}, .pivot = kit::at::top});
  auto* grid = grid_rect->game_object().add_component<engine::ui::GridLayoutGroup>();
  grid->cell_size = day_card_size;
  grid->spacing = {30, 30};
  grid->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraint_count = 4;
  grid->child_alignment = engine::ui::Alignment::UpperCenter;
  for (int day = 0; day < static_cast<int>(calendar_prizes.size()); ++day)
    calendar->days.push_back(build_day(grid_rect->game_object(), day));
  calendar->countdownText = kit::label(face, "Countdown",
                                       {.place = {.anchor = kit::at::bottom, .size = {800, 70}, .position = {0, 250}},
                                        .font_size = 40, .color = kit::theme::ink_soft, .bold = true});
  calendar->claimButton = &kit::button(face, "ClaimButton",
                                       {.place = {.anchor = kit::at::bottom, .size = {380, 140}, .position = {0, 120}},
                                        .caption = "Claim", .face = kit::theme::go,
                                        .on_click = [self] { if (self) self->Claim(); }})
                               ->game_object();
  kit::icon_button(face, "CloseButton",
                   {.place = {.anchor = kit::at::top_right, .size = {110, 110}, .position = {-30, -30}},
                    .icon = "ui_cross", .face = kit::theme::alert, .on_click = [self] { if (self) self->Close(); }});
  // The layer is stored, not the inner card, so switching this one object shows or hides backdrop
  // and card together.
  calendar->panel = &layer->game_object();
  layer->game_object().set_active(false);
  return calendar;
}
