#pragma once
// What the automation driver (and tree dumps) ask of interface objects by path.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.hpp"

namespace engine {
class GameObject;
}

namespace engine::ui {

enum class PressResult { Pressed, Missing, NoButton, Inactive, NotPressable };

// Presses the button on `object` (null = the path found nothing) as a player would: pointer
// down, pointer up and click.
PressResult press_button(GameObject* object);
std::string_view describe(PressResult result);

// The interface readings of one object: its text, its image's fill amount, whether its button
// can be pressed, and its rectangle on the screen; each absent when the object has no such part.
struct WidgetReadings {
  std::optional<std::string> text;
  std::optional<float> fill_amount;
  std::optional<bool> pressable;
  std::optional<Rect> screen_rect;  // pixels, origin bottom-left: where a tap would land on it
};
WidgetReadings read_widgets(const GameObject& object);

// One line for tree dumps, e.g. `text="Play" fill=0.5 pressable=true rect=[440,910,200,100]`;
// empty for objects that are not interface elements. Quotes, backslashes and line breaks in the
// text are escaped so the line stays one line.
std::string describe_widgets(const WidgetReadings& readings);
std::string describe_widgets(const GameObject& object);

}  // namespace engine::ui
