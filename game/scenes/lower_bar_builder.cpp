/*
 * Lays out the bottom strip with its four tabs, gives each tab its plain and selected look, and
 * returns the bar together with two marker objects. The tabs have no actions yet: they are stored
 * as images in LowerbarItems, and the main menu later finds each button through its image. Looks
 * must be assigned before the first Select, which comes last.
 */
#include "game/scenes/lower_bar_builder.hpp"

#include "engine/ui/button.hpp"
#include "game/modes/lowerbar_items.hpp"
#include "game/scenes/home_builder.hpp"
#include "game/scenes/kit/kit.hpp"

namespace {

using engine::GameObject;

// Tabs are built at the plain size. The selected one is larger by 18 by 26, and as the row aligns
// to the lower centre, the extra height rises above its neighbours.
constexpr engine::Vec2 plain_size{222, 146};
constexpr engine::Vec2 selected_size{240, 172};

LowerbarItems::TabSprite plain() { return {kit::theme::art::panel, engine::Color::rgba8(52, 64, 110), plain_size}; }
LowerbarItems::TabSprite selected() { return {kit::theme::art::button, kit::theme::primary, selected_size}; }

// Returns the button's image rather than the button, as that is what LowerbarItems stores.
engine::ui::Image* build_tab(GameObject& strip, const char* name, const char* icon, const char* caption) {
  auto* button = kit::tab(strip, name, {.place = {.size = plain_size}, .icon = icon, .caption = caption});
  return button->game_object().get_component<engine::ui::Image>();
}

}  // namespace

LowerBar build_lower_bar(GameObject& canvas) {
  auto* strip = kit::row(canvas, "lowerBar_Buttons",
                         {.place = {.anchor = kit::at::bottom, .size = {kit::screen.x, home_tabs_height}, .pivot = kit::at::bottom},
                          .spacing = 12,
                          .padding = {.bottom = 6},
                          .align = engine::ui::Alignment::LowerCenter,
                          .backing = kit::theme::night,
                          .backing_sprite = kit::theme::art::flat});
  kit::span_width(*strip);
  GameObject& bar = strip->game_object();
  // Under the bar, shown while a banner may take that room; it goes with the bar.
  auto* room = kit::panel(bar, "BannerRoom",
                          {.place = {.anchor = kit::at::bottom, .size = {kit::screen.x, banner_room_height}, .pivot = kit::at::top},
                           .color = kit::theme::night, .sprite = kit::theme::art::flat});
  // Without this the row would lay the panel out as if it were a fifth tab.
  kit::keep_out_of_layout(*room);
  kit::span_width(*room);
  room->game_object().set_active(false);

  LowerBar made;
  made.items = bar.add_component<LowerbarItems>();
  LowerbarItems& items = *made.items;
  items.shopButton = build_tab(bar, "shopButton", "emoji_money_bag", "Shop");
  items.homeButton = build_tab(bar, "homeButton", "emoji_house", "Home");
  items.challengeModeButton = build_tab(bar, "challengeModeButton", "emoji_target", "Challenge");
  items.eventsButton = build_tab(bar, "eventsButton", "emoji_party_popper", "Events");
  for (auto* look : {&items.shopButtonUnSelected, &items.homeButtonUnSelected, &items.challengeModeButtonUnSelected,
                     &items.eventsButtonUnSelected})
    *look = plain();
  for (auto* look : {&items.shopButtonSelected, &items.homeButtonSelected, &items.challengeModeButtonSelected,
                     &items.eventsButtonSelected})
    *look = selected();
  made.shopMarker = kit::marker(items.shopButton->game_object());
  made.challengeMarker = kit::marker(items.challengeModeButton->game_object());
  // Home is the starting tab.
  items.Select(LowerbarItems::Tab::Home);
  return made;
}
