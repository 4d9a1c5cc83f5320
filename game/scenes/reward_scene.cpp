/*
 * Builds a canvas above the game's for opening a chest: a dark backdrop, the chest with its glow,
 * the reward picture, three text strips and an overview row. The backdrop carries both the
 * RewardVisualizer and a button that passes taps to its Tap method. The builder sets starting
 * places and stores the pieces in the visualizer, which drives the sequence from there.
 */
#include "game/scenes/reward_scene.hpp"

#include "engine/core/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "game/rewards/reward_visualizer.hpp"
#include "game/scenes/chest_looks.hpp"
#include "game/scenes/kit/kit.hpp"

namespace {

using engine::Color;
using engine::GameObject;

// Over the game's own canvas, which keeps the default order.
constexpr int reward_canvas_order = 10;

// Yields two things: the label goes out through the text reference, and the strip around it is the
// return value, so a caller can hide the whole strip and not just its words.
GameObject* text_strip(GameObject& parent, const std::string& name, float y, engine::Ref<engine::ui::Text>& text,
                       int font_size) {
  auto* strip = kit::panel(parent, name, {.place = {.size = {820, 100}, .position = {0, y}}, .color = kit::theme::paper,
                                          .sprite = kit::theme::art::bar, .catches_taps = false});
  text = kit::label(strip->game_object(), "Text", {.font_size = font_size, .bold = true, .shrink_to_fit = true});
  return &strip->game_object();
}

}  // namespace

void build_reward_scene(engine::Scene&) {
  engine::Engine& e = engine::Engine::current();
  engine::Engine::Batch batch(e);
  auto* canvas = engine::ui::create_canvas(e, "RewardCanvas", reward_canvas_order);
  GameObject& root = canvas->game_object();
  auto* layer = kit::backdrop(root, "Backdrop", {.color = Color::rgba8(8, 10, 24, 225)});
  auto* visualizer = layer->game_object().add_component<RewardVisualizer>();
  engine::Ref<RewardVisualizer> self(visualizer);
  layer->game_object().add_component<engine::ui::Button>()->on_click.add([self] {
    if (self) self->Tap();
  });
  // Pieces added later are drawn over earlier ones, so the glow has to come before the chest and
  // the chest before the reward.
  GameObject& stage = layer->game_object();
  visualizer->chestGlow =
      kit::picture(stage, "Glow", {.place = {.size = {900, 900}, .position = {0, -360}}, .sprite = "ui_glow"})->rect_transform();
  visualizer->chestImage = kit::picture(stage, "ChestImage", {.place = {.size = {420, 420}, .position = {0, -380}},
                                                             .sprite = chest_looks::picture});
  visualizer->chestTints.assign(chest_looks::tints.begin(), chest_looks::tints.end());
  // An element without a picture that merely marks a place: the chest starts at -380 and this spot
  // is 180 lower. RewardShowPos does the same for the reward, 710 above its start.
  visualizer->chestFinalPos = kit::element(stage, "ChestFinalPos", {.size = {10, 10}, .position = {0, -560}});
  visualizer->rewardImage = kit::picture(stage, "RewardImage", {.place = {.size = {300, 300}, .position = {0, -380}}});
  visualizer->rewardShowPos = kit::element(stage, "RewardShowPos", {.size = {10, 10}, .position = {0, 330}});
  // Strips are 100 tall and set 120 apart, which leaves 20 between them.
  visualizer->nameBackground = text_strip(stage, "NameBackground", 120, visualizer->rewardName, kit::theme::heading_size);
  visualizer->descriptionBackground =
      text_strip(stage, "DescriptionBackground", 0, visualizer->rewardDescription, kit::theme::caption_size);
  visualizer->quantityBackground =
      text_strip(stage, "QuantityBackground", -120, visualizer->rewardQuantity, kit::theme::title_size);
  auto remaining = kit::chip(stage, "Remaining", {.place = {.anchor = kit::at::top, .size = {300, 104}, .position = {0, -160}},
                                                   .icon = "ui_chest"});
  visualizer->remainingText = remaining.value;
  visualizer->hintText = kit::label(stage, "Hint", {.place = {.anchor = kit::at::bottom, .size = {900, 80}, .position = {0, 140}},
                             .text = "Tap to open", .font_size = kit::theme::body_size, .color = Color::white()});
  // Four cells of 180 with three gaps of 20 take 780 of the 800 available; a fifth would need 980.
  auto* overview = kit::row(stage, "Overview", {.place = {.size = {4 * 200, 240}, .position = {0, 250}}, .spacing = 20});
  visualizer->overview = &overview->game_object();
  // Captures nothing, so the visualizer can keep it after this function returns. A quantity of 3
  // is shown as "x3".
  visualizer->overviewCell = [](GameObject& parent, const Reward& reward) {
    auto* cell = kit::panel(parent, "Reward", {.place = {.size = {180, 220}}, .color = kit::theme::paper, .catches_taps = false});
    kit::picture(cell->game_object(), "Picture", {.place = {.size = {130, 130}, .position = {0, 25}}, .sprite = reward.rewardImage});
    kit::label(cell->game_object(), "Quantity", {.place = {.anchor = kit::at::bottom, .size = {170, 60}, .position = {0, 35}},
                                                 .text = "x" + std::to_string(reward.quantity), .bold = true});
  };
  overview->game_object().set_active(false);
}
