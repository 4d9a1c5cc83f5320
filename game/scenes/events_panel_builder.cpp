/*
 * Builds the hidden panel that shows the running event, with its picture and name above, a day
 * counter in the middle and a row of rewards along the foot. The builder gives EvemtInfoHandler
 * the event's data and then the empty pictures and labels that will show it. The data has to come
 * first, because the number of reward places is taken from it.
 */
#include "game/scenes/events_panel_builder.hpp"

#include <string>

#include "game/modes/events_info.hpp"
#include "game/scenes/home_panel_area.hpp"
#include "game/scenes/kit/kit.hpp"

namespace {

using engine::Color;
using engine::GameObject;
namespace ui = engine::ui;

constexpr float event_card_width = 920;
// Four places with gaps of 22 take 4 x 190 + 3 x 22 = 826 of the row's 860; a fifth would need
// 1038 and overflow it.
constexpr engine::Vec2 event_reward_size{190, 230};

// Adds one empty place for each reward and hands its picture and label to the handler. They are
// pushed from left to right, so entry i belongs to reward i.
void build_rewards(GameObject& card, EvemtInfoHandler& handler, std::size_t places) {
  kit::label(card, "RewardsTitle", {.place = {.anchor = kit::at::bottom, .size = {800, 70}, .position = {0, 345}},
                                    .text = "Event rewards", .font_size = kit::theme::heading_size, .bold = true});
  auto* row = kit::row(card, "Rewards", {.place = {.anchor = kit::at::bottom, .size = {event_card_width - 60, event_reward_size.y},
                                                   .position = {0, 180}},
                                         .spacing = 22});
  for (std::size_t i = 0; i < places; ++i) {
    auto* place = kit::panel(row->game_object(), "Reward" + std::to_string(i),
                             {.place = {.size = event_reward_size}, .color = Color::rgba8(244, 236, 214), .catches_taps = false});
    // No sprite is set here and the label below has no text; both reach the handler blank.
    auto* picture = kit::picture(place->game_object(), "Picture",
                                 {.place = {.anchor = kit::at::top, .size = {130, 130}, .position = {0, -85}}});
    auto* amount = kit::label(place->game_object(), "Amount",
                              {.place = {.anchor = kit::at::bottom, .size = {180, 60}, .position = {0, 45}},
                               .font_size = 40, .bold = true});
    handler.eventRewards.push_back({picture, amount});
  }
}

}  // namespace

GameObject* build_events_panel(GameObject& home) {
  auto* area = home_panel_area(home, "EventPanel");
  GameObject& panel = area->game_object();
  auto* handler = panel.add_component<EvemtInfoHandler>();
  // Set before build_rewards is called, which is given the size of this reward list.
  handler->infoScriptable = treasure_hunt_event();
  handler->allRewardsSprites = event_reward_images();

  // The card takes the panel's height less a margin: the event above, its rewards along the foot.
  auto* card = kit::panel(panel, "Card", {.place = kit::fill(30)});
  // Replaces the plain fill: the card is pinned to the middle across and stretched from bottom to
  // top. The offsets then run from -460 to 460, a fixed width of 920 on a screen of any width,
  // with 30 left free above and below.
  card->set_anchors({0.5f, 0}, {0.5f, 1});
  card->set_offset_min({-event_card_width / 2, 30});
  card->set_offset_max({event_card_width / 2, -30});
  GameObject& face = card->game_object();
  auto* glow = kit::picture(face, "Glow", {.place = {.anchor = kit::at::top, .size = {460, 460}, .position = {0, -240}},
                                           .sprite = "ui_glow", .color = Color::rgba8(255, 214, 120, 220)});
  // A child of the glow, inset by 95 on each side, so the icon measures 460 - 190 = 270 and moves
  // with it.
  handler->eventIcon = kit::picture(glow->game_object(), "EventIcon", {.place = kit::fill(95)});
  handler->eventNameText = kit::label(face, "EventName", {.place = {.anchor = kit::at::top, .size = {860, 100}, .position = {0, -510}},
                                                         .font_size = kit::theme::title_size, .bold = true, .shrink_to_fit = true});
  auto* timer = kit::panel(face, "Timer", {.place = {.anchor = kit::at::top, .size = {520, 96}, .position = {0, -610}},
                                           .color = kit::theme::night, .sprite = kit::theme::art::bar, .catches_taps = false});
  kit::picture(timer->game_object(), "Hourglass", {.place = {.anchor = kit::at::left, .size = {72, 72}, .position = {60, 0}},
                                                   .sprite = "emoji_hourglass"});
  // Only the number is given to the handler; the words after it are fixed text. The number's box
  // spans 105 to 195 from the bar's left edge, and the words begin at 195, so widening one means
  // moving the other.
  handler->timerText = kit::label(timer->game_object(), "TimerText",
                                  {.place = {.anchor = kit::at::left, .size = {90, 80}, .position = {150, 0}},
                                   .font_size = kit::theme::heading_size, .color = kit::theme::gold, .bold = true});
  kit::label(timer->game_object(), "Days", {.place = {.anchor = kit::at::left, .size = {300, 80}, .position = {345, 0}},
                                            .text = "days to go", .font_size = 40, .color = Color::white(),
                                            .align = ui::Alignment::MiddleLeft});
  build_rewards(face, *handler, handler->infoScriptable.rewards.size());
  // Hidden once its contents are complete.
  panel.set_active(false);
  return &panel;
}
