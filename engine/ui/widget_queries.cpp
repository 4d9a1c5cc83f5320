/*
 * Lets tools press a button as a player would and read what an interface object shows. A press
 * checks the object first and then raises the pointer and click events, and its result can be
 * turned into a phrase. Readings are gathered into optional fields, which are then formatted as
 * one line of name=value pairs with absent fields left out.
 */
#include "engine/ui/widget_queries.hpp"

#include <charconv>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace engine::ui {

PressResult press_button(GameObject* object) {
  // The order of the checks decides which reason is reported: an inactive object without a button
  // gives NoButton, not Inactive.
  if (!object || object->pending_destroy()) return PressResult::Missing;
  Button* button = object->get_component<Button>();
  if (!button) return PressResult::NoButton;
  if (!object->active_in_hierarchy()) return PressResult::Inactive;
  if (!button->is_pressable()) return PressResult::NotPressable;
  // The whole press a finger makes: down, up, then the click, unless a listener on the way
  // switched the button off (it then reports as pressed: the player's press did happen).
  const Ref<Button> held(button);
  // Taken before any listener runs, as a listener may destroy the object the path is read from.
  const std::string path = object->path();
  button->on_pointer_down.invoke(path, "pointer down");
  // The reference is tested again before each further step, because the listeners just called may
  // have destroyed the button.
  if (held) held->on_pointer_up.invoke(path, "pointer up");
  if (held) held->press();
  return PressResult::Pressed;
}

std::string_view describe(PressResult result) {
  // There is no default case, so compilers can warn about an enumerator left out; the return below
  // the switch serves values outside the enum.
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
  // An inactive object still reports its text, fill and button, but no rectangle, since there is
  // nothing on the screen to tap.
  if (auto* rt = rect_of(&object); rt && object.active_in_hierarchy()) out.screen_rect = rt->world_rect();
  return out;
}

namespace {

// Shortest text that reads back as the same float.
std::string number(float value) {
  // The shortest form of a float is well under 32 characters, so the error code is not checked.
  // to_chars writes no terminating zero; result.ptr marks the end.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string quoted(std::string_view text) {
  std::string out = "\"";
  // Works byte by byte, so multi-byte UTF-8 characters pass through unchanged. Input a"b comes out
  // as "a\"b".
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: out += c;
    }
  }
  out += '"';
  return out;
}

}  // namespace

std::string describe_widgets(const WidgetReadings& r) {
  std::string out;
  auto field = [&out](std::string_view name, const std::string& value) {
    // The space goes before a field and depends on what is already written, so absent readings
    // leave no stray gaps.
    if (!out.empty()) out += ' ';
    out += name;
    out += '=';
    out += value;
  };
  if (r.text) field("text", quoted(*r.text));
  if (r.fill_amount) field("fill", number(*r.fill_amount));
  if (r.pressable) field("pressable", *r.pressable ? "true" : "false");
  if (r.screen_rect) {
    const Rect& q = *r.screen_rect;
    std::string box = "[";
    for (float v : {q.x, q.y, q.w, q.h}) {
      // A size of 1 means only the bracket is there, so the first number gets no comma.
      if (box.size() > 1) box += ',';
      // Rounded to whole pixels: 439.6 is printed as 440.
      box += number(std::round(v));
    }
    box += ']';
    field("rect", box);
  }
  return out;
}

std::string describe_widgets(const GameObject& object) { return describe_widgets(read_widgets(object)); }

}  // namespace engine::ui
