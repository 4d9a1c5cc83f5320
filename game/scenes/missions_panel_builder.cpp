/*
 * Builds the daily missions panel, its locked card and the button that opens them, and stores the
 * pieces in DailyRewardManager. Mission rows are not built here: the manager receives a prefab and
 * a column to place them in, and each row made from it wires its own buttons and star flight. The
 * main bar has to be built before its fill is taken as the stars' destination. The panel and the
 * locked card start hidden, and handlers hold Refs, so a tap after the manager or row is gone does
 * nothing.
 */
#include "game/scenes/missions_panel_builder.hpp"

#include "engine/core/engine.hpp"
#include "engine/ui/layout_element.hpp"
#include "game/core/service_calls.hpp"
#include "game/rewards/daily_reward_manager.hpp"
#include "game/rewards/daily_task_definer_sc.hpp"
#include "game/rewards/day_counters.hpp"
#include "game/scenes/kit/kit.hpp"
#include "game/vfx/image_move_toward_target_script.hpp"

namespace {

using engine::Color;
using engine::GameObject;
namespace ui = engine::ui;

constexpr engine::Vec2 missions_panel_size{1000, 1400};
constexpr engine::Vec2 mission_row_size{900, 200};
constexpr float main_bar_width = 640;
constexpr int claim_stars = 5;

// Returns the component already on the object, or adds one. This avoids a second LayoutElement
// should the panel helper have added its own.
template <class T>
T* row_component(GameObject& object) {
  auto* found = object.get_component<T>();
  return found ? found : object.add_component<T>();
}

// A claimed row sends a handful of stars up into the main bar it fills.
void build_claim_flight(GameObject& row_object, DailyTaskDefinerSc& row, const kit::Place& from) {
  // The flight starts at the action button's spot: it takes the same anchor and position, so stars
  // leave from where the player tapped Claim.
  auto* flight = kit::element(row_object, "ClaimFlight", {.anchor = from.anchor, .size = {10, 10}, .position = from.position});
  auto* animation = flight->game_object().add_component<CoinsAnimationForStore>();
  // All stars start on top of each other at the flight's centre and hidden. The animation holds
  // their move scripts, so their number can change through claim_stars alone.
  for (int i = 0; i < claim_stars; ++i) {
    auto* star = kit::picture(flight->game_object(), "Star", {.place = {.size = {80, 80}}, .sprite = "emoji_star"});
    animation->tempimagemove.emplace_back(star->game_object().add_component<ImageMoveTowardTargetScript>());
    star->game_object().set_active(false);
  }
  flight->game_object().set_active(false);
  row.hatanim = animation;
}

// Runs once for each row the prefab makes. The texts, the progress and the choice between buttons
// are not set here; the row's own component holds references to all of them.
GameObject* build_mission_row(GameObject& parent) {
  auto* rect = kit::panel(parent, "MissionRow", {.place = {.size = mission_row_size}, .color = Color::rgba8(255, 255, 255, 235)});
  GameObject& row_object = rect->game_object();
  // The column needs a preferred height to stack by, and it must equal the row's real height or
  // rows would overlap or drift apart.
  row_component<ui::LayoutElement>(row_object)->preferred_height = mission_row_size.y;
  auto* row = row_object.add_component<DailyTaskDefinerSc>();
  // The button handlers below live inside the row's children, so they refer back to the row
  // through a Ref instead of a bare pointer.
  engine::Ref<DailyTaskDefinerSc> ref(row);
  row->description = kit::label(row_object, "Description",
                                {.place = {.anchor = kit::at::top_left, .size = {560, 80}, .position = {320, -56}},
                                 .font_size = 44, .bold = true, .align = ui::Alignment::MiddleLeft, .shrink_to_fit = true,
                                 .one_line = true});
  auto bar = kit::progress_bar(row_object, "Progress",
                               {.place = {.anchor = kit::at::bottom_left, .size = {560, 40}, .position = {320, 56}},
                                .track = Color::rgba8(40, 44, 70, 60), .text_name = "Count", .font_size = 28});
  row->progressFill = bar.fill;
  row->progressText = bar.text;
  // Claim and Go share this place exactly, and the claimed mark uses the same offset. The mark
  // starts hidden, but both buttons are left active, so a row has to be given its state after it
  // is built.
  const kit::Place action_place{.anchor = kit::at::right, .size = {230, 120}, .position = {-150, 0}};
  row->claimButton = &kit::button(row_object, "ClaimButton", {.place = action_place, .caption = "Claim",
                                                              .face = kit::theme::go, .font_size = 44,
                                                              .on_click = [ref] { if (ref) ref->MewFillBar(); }})
                          ->game_object();
  row->goButton = &kit::button(row_object, "GoButton", {.place = action_place, .caption = "Go",
                                                        .face = kit::theme::secondary, .font_size = 44,
                                                        .on_click = [ref] { if (ref) ref->GoNow(); }})
                       ->game_object();
  // Smaller than the buttons and set not to catch taps, so it serves purely as a sign.
  auto* claimed = kit::panel(row_object, "ClaimedMark",
                             {.place = {.anchor = kit::at::right, .size = {120, 120}, .position = {-150, 0}},
                              .color = kit::theme::go, .sprite = kit::theme::art::circle, .catches_taps = false});
  kit::picture(claimed->game_object(), "Tick", {.place = kit::fill(26), .sprite = "ui_tick"});
  row->claimedMark = &claimed->game_object();
  claimed->game_object().set_active(false);
  build_claim_flight(row_object, *row, action_place);
  return &row_object;
}

// Sets missions.BarFiller, which the caller reads right afterwards, and fills both chest slots.
// The chests are children of the track, so they move with the bar.
void build_main_bar(GameObject& panel, DailyRewardManager& missions) {
  auto bar = kit::progress_bar(panel, "MainBar",
                               {.place = {.anchor = kit::at::top, .size = {main_bar_width, 50}, .position = {-40, -330}},
                                .fill = kit::theme::gold, .fill_name = "BarFiller"});
  missions.BarFiller = bar.fill;
  for (int chest = 0; chest < 2; ++chest) {
    // Positions are measured from the track's left end: the first chest lands at 640 * 0.5 = 320,
    // the middle of the bar, and the second at 640, its right end. They follow main_bar_width if
    // it changes.
    const float x = main_bar_width * (chest == 0 ? 0.5f : 1.f);
    const kit::Place place{.anchor = kit::at::left, .size = {140, 140}, .position = {x, 10}};
    // The chest index is captured by value, so each button passes its own 0 or 1 to SelectChest
    // after the loop has ended.
    auto button = kit::icon_button(bar.track->game_object(), chest == 0 ? "Chest0" : "Chest1",
                                   {.place = place, .icon = "ui_chest", .face = kit::theme::primary,
                                    .on_click = [self = engine::Ref<DailyRewardManager>(&missions), chest] { if (self) self->SelectChest(chest); }});
    missions.chestButtons[static_cast<std::size_t>(chest)] = button.button;
    // The open picture lies exactly over the closed chest and comes later among the siblings, so
    // showing it covers the button.
    auto* opened = kit::picture(bar.track->game_object(), chest == 0 ? "OpenChest0" : "OpenChest1",
                                {.place = place, .sprite = "ui_chest_open"});
    opened->game_object().set_active(false);
    missions._Open_chestButtons[static_cast<std::size_t>(chest)] = &opened->game_object();
  }
}

// The manager gets the whole layer as the panel, so hiding it removes the backdrop with the card.
// The popup is given no body text here; its body label is handed over for the manager to fill.
void build_locked_card(GameObject& canvas, DailyRewardManager& missions) {
  auto* layer = kit::backdrop(canvas, "DailyMissionsLocked");
  auto popup = kit::popup(layer->game_object(), "LockedInfoPanel",
                          {.place = {.size = {860, 760}}, .title = "Daily Missions",
                           .actions = {{"OkButton", "OK", [self = engine::Ref<DailyRewardManager>(&missions)] { if (self) self->ClosePanel(); }, kit::theme::go}}});
  kit::picture(popup.content->game_object(), "Lock", {.place = kit::fill(40), .sprite = "ui_lock"});
  missions.lockedInfoPanel = &layer->game_object();
  missions.lockedInfoText = popup.body;
  layer->game_object().set_active(false);
}

}  // namespace

// The manager and the countdown are held by reference and must exist before this is called. Object
// names such as DailyMissions and DailyMissionPanel are also lookup paths for the main menu, so
// renaming them here breaks that wiring.
void build_missions_panel(GameObject& canvas, GameObject& buttons, DailyRewardManager& missions, NextDayCountdown& countdown) {
  auto* layer = kit::backdrop(canvas, "DailyMissions");
  auto* panel = kit::panel(layer->game_object(), "DailyMissionPanel", {.place = {.size = missions_panel_size}});
  GameObject& card = panel->game_object();
  kit::label(card, "Title", {.place = {.anchor = kit::at::top, .size = {800, 110}, .position = {0, -90}},
                             .text = "Daily Missions", .font_size = kit::theme::title_size, .bold = true});
  kit::label(card, "NextDraw", {.place = {.anchor = kit::at::top, .size = {420, 60}, .position = {-110, -190}},
                                .text = "New missions in", .font_size = 38, .color = kit::theme::ink_soft,
                                .align = ui::Alignment::MiddleRight});
  // The zeros are a placeholder until the countdown writes to the label. The caption is
  // right-aligned and the time left-aligned so that the two read as one line.
  countdown.label = kit::label(card, "Countdown",
                                        {.place = {.anchor = kit::at::top, .size = {240, 60}, .position = {240, -190}},
                                         .text = "00:00:00", .font_size = 40, .bold = true,
                                         .align = ui::Alignment::MiddleLeft});
  build_main_bar(card, missions);
  // Sized for four rows with three gaps: 4 * 200 + 3 * 24 = 872. Hung from 470 below the card's
  // top, it ends at 1342 of 1400, leaving 58 free, so a fifth row would not fit.
  auto* rows = kit::column(card, "TaskDefinerSpawnPos",
                           {.place = {.anchor = kit::at::top, .size = {mission_row_size.x, 4 * mission_row_size.y + 3 * 24},
                                      .position = {0, -470}, .pivot = kit::at::top},
                            .spacing = 24, .align = ui::Alignment::UpperCenter});
  missions.TaskDefinerSpawnPos = rows;
  // Relies on build_main_bar having set BarFiller; moving this line above that call would
  // dereference an unset reference.
  missions.hatposFinalTransforn = missions.BarFiller->rect_transform();
  missions.rowTemplate = engine::Prefab([](engine::Engine&, GameObject* parent) { return build_mission_row(*parent); });
  kit::icon_button(card, "CloseButton",
                   {.place = {.anchor = kit::at::top_right, .size = {110, 110}, .position = {-30, -30}},
                    .icon = "ui_cross", .face = kit::theme::alert, .on_click = [self = engine::Ref<DailyRewardManager>(&missions)] { if (self) self->ClosePanel(); }});
  // The layer, not the card, is the panel, so opening and closing it takes the backdrop along.
  missions.missionPanel = &layer->game_object();
  layer->game_object().set_active(false);
  build_locked_card(canvas, missions);

  auto button = kit::icon_button(buttons, "DailyMissionButton",
                                 {.place = {.size = {kit::round_button_size, kit::round_button_size}},
                                  .icon = "emoji_trophy", .caption = "Missions", .show_badge = true,
                                  .on_click = [self = engine::Ref<DailyRewardManager>(&missions)] { if (self) self->OpenPanel(); }});
  // The badge shows a mark instead of a number, and its label may be absent, hence the check.
  if (button.count) button.count->text = "!";
  missions.missionMarker = button.badge;
  // The button is always created and wired, and the tuning value decides just whether it is
  // visible, so missionMarker is set either way.
  button.button->game_object().set_active(service_calls::tuning::DailyMissionButtonEnabled());
}
