/*
 * Builds two hidden sheets on one canvas that outlives scene loads: a data-consent form, and an
 * update prompt with its download bar. Each sheet has a host that stays active and carries the
 * script component, and under it a dimmed layer that the script receives as a field. Button
 * presses reach the component's methods through press. Nothing here opens a sheet: the layers and
 * the bar are left inactive for the components to switch on.
 */
#include "game/scenes/platform_sheets_builder.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "game/scenes/kit/kit.hpp"
#include "game/shell/platform_sheets.hpp"

namespace {

using engine::Color;
using engine::GameObject;

// Over the game's screens, under the networks' test ads.
constexpr int platform_sheet_sort_order = 20000;
const Color platform_blue = Color::rgba8(26, 115, 232);
const Color platform_grey = Color::rgba8(120, 124, 140);

// Wraps a panel's method as a button action. The action is stored in a button and can run long
// after the builder has returned, so it holds a Ref and resolves it at each press; if that yields
// no panel, the press does nothing.
template <class Panel>
auto press(engine::Ref<Panel> panel, void (Panel::*answer)()) {
  return [panel, answer] {
    if (Panel* p = panel.get()) (p->*answer)();
  };
}

void build_consent_form(GameObject& root) {
  // The component goes on the host and only the layer below it is switched off, so hiding the form
  // does not deactivate the component that has to bring it back.
  auto* host = kit::element(root, "ConsentFormHost", kit::fill());
  auto* panel = host->game_object().add_component<ConsentFormPanel>();
  auto* layer = kit::backdrop(host->game_object(), "ConsentForm", {.color = Color::rgba8(0, 0, 0, 150)});
  panel->form = &layer->game_object();
  const engine::Ref<ConsentFormPanel> ref(panel);
  auto card = kit::popup(
      layer->game_object(), "Form",
      {.place = {.size = {940, 1000}},
       .title = "Findables asks for your consent",
       .body = "We and our partners use your data to show ads that suit you and to measure how they do. "
               "You can change your choice at any time in the settings.",
       .actions = {{"DoNotConsentButton", "Do not consent", press(ref, &ConsentFormPanel::DoNotConsent), platform_grey},
                   {"ConsentButton", "Consent", press(ref, &ConsentFormPanel::Consent), platform_blue}},
       .color = Color::white(),
       .body_size = kit::theme::caption_size});
  auto* purposes = kit::column(card.content->game_object(), "Purposes", {.place = kit::fill(), .spacing = 16});
  for (const char* purpose : {"Store and read information on your device", "Personalised ads and their measurement",
                              "Understand audiences and improve the game"})
    kit::label(purposes->game_object(), purpose,
               {.place = {.size = {820, 70}}, .text = std::string("\xE2\x80\xA2 ") + purpose,
                .font_size = kit::theme::caption_size, .color = Color::rgba8(60, 64, 80)});
  layer->game_object().set_active(false);
}

void build_update_prompt(GameObject& root) {
  auto* host = kit::element(root, "UpdatePromptHost", kit::fill());
  auto* panel = host->game_object().add_component<UpdatePromptPanel>();
  const engine::Ref<UpdatePromptPanel> ref(panel);
  auto* layer = kit::backdrop(host->game_object(), "UpdatePrompt", {.color = Color::rgba8(0, 0, 0, 120)});
  panel->prompt = &layer->game_object();
  // Anchor and pivot are both at the bottom, so the sheet's lower edge lies on the screen's edge
  // and its 760 units rise from there.
  auto card = kit::popup(
      layer->game_object(), "Sheet",
      {.place = {.anchor = kit::at::bottom, .size = {kit::screen.x, 760}, .pivot = kit::at::bottom},
       .title = "Update available",
       .body = "A new version of Findables is ready. It downloads while you play.",
       .actions = {{"NoThanksButton", "No thanks", press(ref, &UpdatePromptPanel::NoThanks), platform_grey},
                   {"UpdateButton", "Update", press(ref, &UpdatePromptPanel::Update), platform_blue}},
       .color = Color::white(),
       .body_size = kit::theme::caption_size});
  kit::picture(card.content->game_object(), "Icon",
               {.place = {.size = {180, 180}}, .sprite = "emoji_gift"});
  layer->game_object().set_active(false);

  // The download goes on behind play: a slim bar at the top, letting taps through.
  const kit::Bar bar = kit::progress_bar(
      host->game_object(), "UpdateDownload",
      {.place = {.anchor = kit::at::top, .size = {800, 56}, .position = {0, -170}}, .text_name = "Text",
       .text = "Downloading update 0%"});
  // The bar hangs on the host, not on the prompt's layer, so it can stay visible after the prompt
  // is hidden. The component gets the track, as the object to switch on and off, and the fill and
  // text to update.
  panel->download = &bar.track->game_object();
  panel->downloadFill = bar.fill;
  panel->downloadText = bar.text;
  bar.track->game_object().set_active(false);
}

}  // namespace

void build_platform_sheets(engine::Engine& e) {
  auto* canvas = engine::ui::create_canvas(e, "PlatformSheets", platform_sheet_sort_order);
  GameObject& root = canvas->game_object();
  e.keep_across_loads(&root);
  build_consent_form(root);
  build_update_prompt(root);
}
