/*
 * Stretches an element over home, then pulls in its lower edge by the tab bar's height and its
 * upper edge by the header's before adding the tap-catching backing.
 */
#include "game/scenes/home_panel_area.hpp"

#include "game/scenes/home_builder.hpp"
#include "game/scenes/kit/kit.hpp"

engine::ui::RectTransform* home_panel_area(engine::GameObject& home, const std::string& name) {
  auto* area = kit::element(home, name, kit::fill());
  area->set_offset_min({0, home_tabs_height});
  area->set_offset_max({0, -home_header_height});
  kit::picture(area->game_object(), "Backing", {.place = kit::fill(), .sprite = kit::theme::art::flat, .color = kit::theme::sky,
                                                .keep_aspect = false, .catches_taps = true});
  return area;
}
