/*
 * Repaints all four tabs from their stored looks on each selection rather than undoing the
 * previous one, so the result does not depend on which tab was selected before.
 */
#include "game/modes/lowerbar_items.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace {

void dress(engine::ui::Image* tab, const LowerbarItems::TabSprite& look, bool selected) {
  if (!tab) return;
  tab->set_sprite(look.sprite);
  tab->color = look.color;
  // Each look carries its own size, as a sprite would: the selected tab rises above the bar.
  if (auto* rect = tab->rect_transform()) rect->set_size(look.native_size);
  // The caption is found by its child name, so renaming that child loses the bold text; a tab
  // without it still gets its picture, tint and size.
  if (auto* caption = tab->game_object().find("Label"))
    if (auto* text = caption->get_component<engine::ui::Text>()) text->bold = selected;
}

}  // namespace

void LowerbarItems::Select(Tab tab) {
  selected_ = tab;
  dress(shopButton.get(), tab == Tab::Shop ? shopButtonSelected : shopButtonUnSelected, tab == Tab::Shop);
  dress(homeButton.get(), tab == Tab::Home ? homeButtonSelected : homeButtonUnSelected, tab == Tab::Home);
  dress(challengeModeButton.get(), tab == Tab::Challenge ? challengeModeButtonSelected : challengeModeButtonUnSelected,
        tab == Tab::Challenge);
  dress(eventsButton.get(), tab == Tab::Events ? eventsButtonSelected : eventsButtonUnSelected, tab == Tab::Events);
}
