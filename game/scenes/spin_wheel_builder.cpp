/*
 * Builds the prize wheel and the panel that pays out rewards, each as a hidden layer with its main
 * controller on the canvas. For the wheel, SpinWheel is created first and then passed to helpers
 * that add the face, the buttons and the prize pop-up and store the resulting objects in it.
 * RewardSpinWheel handles the video button and points back to the same SpinWheel. The reward panel
 * is separate: RewardPanelHandler gets its own card, with buttons to claim or double, and the
 * balance counters it can reveal.
 */
#include "game/scenes/spin_wheel_builder.hpp"

#include <cmath>
#include <numbers>

#include "game/rewards/spin_wheel.hpp"
#include "game/scenes/kit/kit.hpp"

namespace {

using engine::Color;
using engine::GameObject;
namespace ui = engine::ui;

// The wheel's radius is 410, and prizes are placed 268 from its centre. That keeps a slot 190 tall
// between the hub, whose radius is 65, and the rim; change these sizes together.
constexpr float wheel_size = 820;
constexpr float prize_radius = 268;

// Coins are written as a plain number and other prizes as a count: 100 coins give "100", two of
// anything else give "x2".
std::string prize_amount_text(const WheelPrize& prize) {
  return prize.type == RewardType::Coins ? std::to_string(prize.amount) : "x" + std::to_string(prize.amount);
}

void build_wheel_face(GameObject& card, SpinWheel& wheel) {
  // What has to rotate goes under this element. The pointer is added to the card instead, so it
  // stays still while the wheel turns.
  auto* turning = kit::element(card, "Wheel", {.size = {wheel_size, wheel_size}, .position = {0, 60}});
  kit::picture(turning->game_object(), "Face", {.place = kit::fill(), .sprite = "ui_wheel"});
  for (std::size_t s = 0; s < wheel_prizes.size(); ++s) {
    // Steps of 45 degrees give room for eight prizes in a full turn; a ninth would land on the
    // first, so a different number of prizes needs a different step.
    const float angle = static_cast<float>(s) * 45.f;
    const float radians = angle * std::numbers::pi_v<float> / 180.f;
    // The angle runs clockwise from the top, which is why sine gives x and cosine gives y. Segment
    // 0 sits at (0, 268) and segment 2, at 90 degrees, at (268, 0). Positive rotation is
    // anticlockwise, hence the minus sign when the slot is turned.
    auto* slot = kit::element(turning->game_object(), "Segment" + std::to_string(s),
                              {.size = {170, 190}, .position = {prize_radius * std::sin(radians), prize_radius * std::cos(radians)}});
    // Each prize faces out from the hub, as printed on the wheel.
    slot->game_object().transform().local_euler.z = -angle;
    kit::picture(slot->game_object(), "Icon",
                 {.place = {.anchor = kit::at::top, .size = {110, 110}, .position = {0, -60}},
                  .sprite = wheel_prizes[s].picture});
    kit::label(slot->game_object(), "Amount",
               {.place = {.anchor = kit::at::bottom, .size = {170, 60}, .position = {0, 40}},
                .text = prize_amount_text(wheel_prizes[s]), .font_size = 40, .color = Color::white(), .bold = true});
    // Appended in segment order, so a picture's place in this list equals its segment number when
    // the list starts empty.
    wheel.reward.emplace_back(wheel_prizes[s].picture);
  }
  // Added after the segments so that it is drawn over them at the centre.
  kit::panel(turning->game_object(), "Hub", {.place = {.size = {130, 130}}, .color = kit::theme::primary,
                                             .sprite = kit::theme::art::circle, .catches_taps = false});
  wheel.spin = turning;
  // The wheel's top edge is at 60 + 410 = 470, and the pointer is placed at 450 so that it
  // overlaps the rim.
  kit::picture(card, "Pointer", {.place = {.anchor = kit::at::centre, .size = {120, 150}, .position = {0, 60 + wheel_size / 2 - 20}},
                                 .sprite = "ui_wheel_pointer"});
}

void build_wheel_buttons(GameObject& card, SpinWheel& wheel, RewardSpinWheel& video) {
  engine::Ref<SpinWheel> self(&wheel);
  engine::Ref<RewardSpinWheel> by_video(&video);
  // The ticket spin and the free spin share this place and would cover each other, so one of them
  // has to be hidden while the other is offered. Both objects are handed to the wheel for that.
  const kit::Place spin_place{.anchor = kit::at::bottom, .size = {420, 140}, .position = {0, 200}};
  wheel.SpinWheelBtn = &kit::button(card, "SpinButton", {.place = spin_place, .caption = "Spin  1", .icon = "ui_ticket",
                                                         .face = kit::theme::go,
                                                         .on_click = [self] { if (self) self->clickOnSpinbutton(); }})
                            ->game_object();
  wheel.RewardedBtn = &kit::button(card, "RewardedSpinButton", {.place = spin_place, .caption = "Free Spin",
                                                                .icon = "emoji_camera", .face = kit::theme::primary,
                                                                .on_click = [by_video] { if (by_video) by_video->onClick(); }})
                           ->game_object();
  // Declining and the corner cross run the same method, so both ways out behave alike.
  wheel.NoThanksBtn = &kit::button(card, "NoThanksButton",
                                   {.place = {.anchor = kit::at::bottom, .size = {300, 90}, .position = {0, 80}},
                                    .caption = "No thanks", .face = kit::theme::secondary, .font_size = 36,
                                    .on_click = [self] { if (self) self->clickOnCrossButton(); }})
                           ->game_object();
  wheel.CloseBtn = &kit::icon_button(card, "CloseButton",
                                     {.place = {.anchor = kit::at::top_right, .size = {110, 110}, .position = {-30, -30}},
                                      .icon = "ui_cross", .face = kit::theme::alert,
                                      .on_click = [self] { if (self) self->clickOnCrossButton(); }})
                        .button->game_object();
  // Added after the buttons so that the hand is drawn over them, to the right of the spin button's
  // centre and a little below it.
  auto* hand = kit::picture(card, "Hand", {.place = {.anchor = kit::at::bottom, .size = {130, 130}, .position = {170, 150}},
                                           .sprite = "ui_hand"});
  wheel.Handanimation = &hand->game_object();
}

void build_prize_popup(GameObject& card, SpinWheel& wheel) {
  auto popup = kit::toast(card, "ClaimRewardDialogue",
                          {.place = {.size = {520, 200}, .position = {0, 60}}, .icon = "emoji_gift", .text = "You won!",
                           .font_size = kit::theme::heading_size, .catches_taps = true});
  // The toast's icon is kept so that the gift it starts with can be replaced by the picture of the
  // prize.
  wheel.claimRewardImage = popup.icon;
  wheel.claimRewardDialogue = &popup.rect->game_object();
}

// Fills the caller's text reference with the chip's number and returns the chip's object for
// hiding. The power-up chips drop the return value, since they are hidden together through their
// row.
GameObject& reward_counter_chip(GameObject& parent, const std::string& name, const char* icon, engine::Ref<ui::Text>& value) {
  auto chip = kit::chip(parent, name, {.place = {.size = {260, 90}}, .icon = icon, .font_size = 40});
  value = chip.value;
  return chip.rect->game_object();
}

}  // namespace

SpinWheel* build_spin_wheel(GameObject& canvas) {
  auto* layer = kit::backdrop(canvas, "SpinWheelPanel");
  auto* card = kit::panel(layer->game_object(), "DailySpin", {.place = {.size = {1000, 1480}}});
  GameObject& face = card->game_object();
  kit::label(face, "Title", {.place = {.anchor = kit::at::top, .size = {800, 110}, .position = {0, -90}},
                             .text = "Lucky Wheel", .font_size = kit::theme::title_size, .bold = true});
  // On the canvas, which stays active: the controllers answer while their panels are hidden.
  auto* wheel = canvas.add_component<SpinWheel>();
  auto* video = face.add_component<RewardSpinWheel>();
  // Must be linked before the video button can be of use, as RewardSpinWheel reaches the wheel
  // through this field.
  video->SW = wheel;
  wheel->SpinWheelPanel = &layer->game_object();
  wheel->dailySpin = &face;
  build_wheel_face(face, *wheel);
  build_wheel_buttons(face, *wheel, *video);
  build_prize_popup(face, *wheel);
  // Hidden separately from the layer, so opening the wheel does not also show the prize pop-up.
  wheel->claimRewardDialogue->set_active(false);
  layer->game_object().set_active(false);
  return wheel;
}

RewardPanelHandler* build_reward_panel(GameObject& canvas) {
  auto* layer = kit::backdrop(canvas, "RewardPanel");
  auto* handler = canvas.add_component<RewardPanelHandler>();
  engine::Ref<RewardPanelHandler> self(handler);
  auto popup = kit::popup(layer->game_object(), "RewardCard",
                          {.place = {.size = {860, 900}}, .title = "You won!",
                           .actions = {{"ClaimButton", "Claim", [self] { if (self) self->Button_Claim(); }, kit::theme::go},
                                       {"DoubleButton", "x2", [self] { if (self) self->DoubleReward(); },
                                        kit::theme::primary, "emoji_camera"}}});
  handler->rewardScreenPanel = &layer->game_object();
  GameObject& content = popup.content->game_object();
  // Made without a sprite, and the amount below without text; the handler has to fill in both for
  // the reward being paid.
  handler->rewardIcon = kit::picture(content, "RewardIcon", {.place = {.size = {260, 260}, .position = {0, 40}}});
  handler->rewardAmount = kit::label(content, "RewardAmount",
                                     {.place = {.anchor = kit::at::bottom, .size = {400, 90}, .position = {0, 20}},
                                      .font_size = kit::theme::title_size, .bold = true});
  auto* counters = kit::element(layer->game_object(), "Counters",
                                {.anchor = kit::at::top, .size = {kit::screen.x, 120}, .position = {0, -260}});
  handler->coinBar = &reward_counter_chip(counters->game_object(), "CoinBar", "emoji_coin", handler->coinAmountText);
  handler->ticketBar = &reward_counter_chip(counters->game_object(), "TicketBar", "ui_ticket", handler->ticketsAmountText);
  auto* powerups = kit::row(counters->game_object(), "PowerupsParent", {.place = {.size = {900, 100}}, .spacing = 20});
  reward_counter_chip(powerups->game_object(), "Compass", "emoji_compass", handler->compassAmountText);
  reward_counter_chip(powerups->game_object(), "Magnifier", "emoji_magnifier", handler->magnifierAmountText);
  reward_counter_chip(powerups->game_object(), "Timer", "emoji_hourglass", handler->timerAmountText);
  handler->PowerupsParent = &powerups->game_object();
  // The coin, ticket and power-up groups start in the same middle spot of the strip, so they begin
  // hidden and the handler can reveal the one that fits the reward.
  for (auto* group : {handler->coinBar.get(), handler->ticketBar.get(), handler->PowerupsParent.get()})
    group->set_active(false);
  layer->game_object().set_active(false);
  return handler;
}
