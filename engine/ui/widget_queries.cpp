#include "engine/ui/widget_queries.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace engine::ui {

PressResult press_button(GameObject* object) {
  if (!object || object->pending_destroy()) return PressResult::Missing;
  Button* button = object->get_component<Button>();
  if (!button) return PressResult::NoButton;
  if (!object->active_in_hierarchy()) return PressResult::Inactive;
  return button->press() ? PressResult::Pressed : PressResult::NotPressable;
}

std::string_view describe(PressResult result) {
  switch (result) {
    case PressResult::Pressed: return "pressed";
    case PressResult::Missing: return "no such object";
    case PressResult::NoButton: return "object has no button";
    case PressResult::Inactive: return "button is not active in the hierarchy";
    case PressResult::NotPressable: return "button is not pressable";
  }
  return "unknown";
}

WidgetReadings read_widgets(const GameObject& object) {
  WidgetReadings out;
  if (const auto* text = object.get_component<Text>()) out.text = text->text;
  if (const auto* image = object.get_component<Image>()) out.fill_amount = image->fill_amount();
  if (const auto* button = object.get_component<Button>()) out.pressable = button->is_pressable();
  return out;
}

}  // namespace engine::ui
