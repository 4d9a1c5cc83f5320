#pragma once
// What the automation driver (and tree dumps) ask of interface objects by path.

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace engine::ui {

enum class PressResult { Pressed, Missing, NoButton, Inactive, NotPressable };

// Presses the button on `object` (null = the path found nothing) as a player would.
PressResult press_button(GameObject* object);
std::string_view describe(PressResult result);

// The interface readings of one object: its text, its image's fill amount, and whether its button
// can be pressed; each absent when the object has no such widget.
struct WidgetReadings {
  std::optional<std::string> text;
  std::optional<float> fill_amount;
  std::optional<bool> pressable;
};
WidgetReadings read_widgets(const GameObject& object);

}  // namespace engine::ui
