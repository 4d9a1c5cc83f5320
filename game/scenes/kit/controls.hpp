#pragma once
// The pressable and counting pieces: buttons with a label and an optional icon, round icon
// buttons with a count badge or a "+" marker, progress bars, and the chips that show a balance.
//
//   kit::button(panel, "NextButton", {.caption = "Next", .face = kit::theme::go, .on_click = next});

#include <functional>
#include <string>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/scenes/kit/place.hpp"
#include "game/scenes/kit/theme.hpp"

namespace kit {

inline constexpr engine::Vec2 button_size{330, 140};

struct ButtonDef {
  Place place{.size = button_size};
  std::string caption{};
  // A catalogue picture before the caption, or alone in the middle without one; none centres
  // the caption alone.
  std::string icon{};
  engine::Color face = theme::primary;
  int font_size = theme::heading_size;
  std::function<void()> on_click{};
};
engine::ui::Button* button(engine::GameObject& parent, const std::string& name, const ButtonDef& def);

inline constexpr float round_button_size = 150;

struct IconButtonDef {
  Place place{.size = {round_button_size, round_button_size}};
  std::string icon{};
  // Written on a tag across the lower edge; shrinks to fit so long words stay on the button.
  std::string caption{};
  engine::Color face = theme::secondary;
  // The count badge in the upper corner, and the "+" marker that takes its place when there is
  // nothing to count; both start hidden unless asked for.
  bool show_badge = false;
  bool show_plus = false;
  std::function<void()> on_click{};
  // Makes the "+" marker a button of its own, pressed apart from the face under it.
  std::function<void()> on_plus{};
};
struct IconButton {
  engine::ui::Button* button = nullptr;
  engine::GameObject* badge = nullptr;
  engine::ui::Text* count = nullptr;
  engine::GameObject* plus = nullptr;
};
IconButton icon_button(engine::GameObject& parent, const std::string& name, const IconButtonDef& def);

// One tab of a tab bar: an icon over a caption; the selected tab stands out in the main colour.
struct TabDef {
  Place place{.size = {240, 150}};
  std::string icon{};
  std::string caption{};
  bool selected = false;
  // A tab without an action yet shows but cannot be pressed.
  std::function<void()> on_click{};
};
engine::ui::Button* tab(engine::GameObject& parent, const std::string& name, const TabDef& def);

// The red dot with "!" in a piece's upper corner that tells of something new there; it starts
// hidden, for whoever watches its condition to show.
engine::GameObject* marker(engine::GameObject& parent, float side = 60);

// A capsule track with a fill that grows from its left end, and optionally a text over both.
struct BarDef {
  Place place{.size = {500, 40}};
  float value = 0;
  engine::Color track = theme::track;
  engine::Color fill = theme::fill;
  // The fill sits this far inside the track.
  float inset = 6;
  std::string fill_name = "Fill";
  // A name gives the bar a centred text of that name.
  std::string text_name{};
  std::string text{};
  int font_size = theme::caption_size;
};
struct Bar {
  engine::ui::RectTransform* track = nullptr;
  engine::ui::Image* fill = nullptr;
  engine::ui::Text* text = nullptr;
};
Bar progress_bar(engine::GameObject& parent, const std::string& name, const BarDef& def);

// A dark pill with an icon at its left end and a value beside it.
struct ChipDef {
  Place place{.size = {380, 104}};
  std::string icon{};
  std::string value = "0";
  engine::Color color = theme::chip;
  engine::Color icon_color = engine::Color::white();
  int font_size = theme::heading_size;
  std::string icon_name = "Icon";
  std::string value_name = "Value";
};
struct Chip {
  engine::ui::RectTransform* rect = nullptr;
  engine::ui::Image* icon = nullptr;
  engine::ui::Text* value = nullptr;
};
Chip chip(engine::GameObject& parent, const std::string& name, const ChipDef& def);

}  // namespace kit
