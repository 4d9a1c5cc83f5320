/*
 * Builds the no-connection dialog on a canvas of its own that is kept across scene loads. It holds
 * two cards with the same text and buttons, one for each screen orientation, and both report to a
 * single NoInternetDialog. The root and both cards are returned hidden, so a card has to be
 * activated along with the root.
 */
#include "game/scenes/no_internet_dialog_builder.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "game/ads/no_internet_dialog.hpp"
#include "game/scenes/kit/kit.hpp"

namespace {

using engine::GameObject;
using engine::Vec2;

// Over every screen of the game and its toasts, under a full-screen test ad.
constexpr int no_internet_sort_order = 20000;
constexpr Vec2 portrait_size{880, 980};
constexpr Vec2 landscape_size{1040, 620};

// Both buttons reach the dialog through a Ref and do nothing once it is gone. The card's object is
// returned so the dialog can switch it.
GameObject* build_no_internet_card(GameObject& root, const std::string& name, Vec2 size, NoInternetDialog& dialog) {
  engine::Ref<NoInternetDialog> ref(&dialog);
  auto card = kit::popup(
      root, name,
      {.place = {.size = size},
       .title = "No Internet",
       .body = "Ads need a connection. Turn on Wi-Fi or mobile data, then retry.",
       .actions = {{"QuitButton", "Quit", [ref] { if (ref) ref->quite(); }, kit::theme::secondary},
                   {"RetryButton", "Retry", [ref] { if (ref) ref->retry(); }, kit::theme::go}}});
  // The low landscape card has room for the message alone.
  if (size.y > size.x) {
    auto* badge = kit::panel(card.content->game_object(), "Signal",
                             {.place = {.size = {240, 240}}, .color = engine::Color::rgba8(214, 232, 255),
                              .sprite = kit::theme::art::circle, .catches_taps = false});
    kit::picture(badge->game_object(), "Icon", {.place = kit::fill(40), .sprite = "emoji_lightning"});
  }
  return &card.panel->game_object();
}

}  // namespace

GameObject* build_no_internet_dialog(engine::Engine& engine) {
  engine::Engine::Batch batch(engine);
  auto* canvas = engine::ui::create_canvas(engine, "NoInternetCanvas", no_internet_sort_order);
  // The whole canvas is kept, since the dialog is its child and would otherwise go with the scene.
  engine.keep_across_loads(&canvas->game_object());
  auto* layer = kit::backdrop(canvas->game_object(), "NoInternetDialog");
  GameObject& root = layer->game_object();
  root.set_active(false);
  auto* dialog = root.add_component<NoInternetDialog>();
  dialog->portrait = build_no_internet_card(root, "portrait", portrait_size, *dialog);
  dialog->landscape = build_no_internet_card(root, "landscape", landscape_size, *dialog);
  dialog->portrait->set_active(false);
  dialog->landscape->set_active(false);
  return &root;
}
