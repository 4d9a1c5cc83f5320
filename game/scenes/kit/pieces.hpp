#pragma once
// The plain pieces every screen is made of: pictures, labels, panels, dimmed backdrops, and rows
// and columns that place their children with a layout group. Each takes a small description
// whose defaults are the game's look; name only what differs:
//
//   kit::label(card, "Name", {.place = {.anchor = kit::at::top_left, .size = {520, 70}},
//                             .text = "Plush Pals", .bold = true});

#include <string>

#include "engine/ui/alignment.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/text.hpp"
#include "game/scenes/kit/place.hpp"
#include "game/scenes/kit/theme.hpp"

namespace kit {

struct PictureDef {
  Place place{};
  std::string sprite{};  // empty: a flat rectangle of `color`
  engine::Color color = engine::Color::white();
  bool keep_aspect = true;
  // Pictures only show; pointers pass through to what lies below.
  bool catches_taps = false;
};
engine::ui::Image* picture(engine::GameObject& parent, const std::string& name, const PictureDef& def);

struct LabelDef {
  Place place = fill();
  std::string text{};
  int font_size = theme::body_size;
  engine::Color color = theme::ink;
  bool bold = false;
  engine::ui::Alignment align = engine::ui::Alignment::MiddleCenter;
  // Shrinks the text until it fits its box instead of running past it.
  bool shrink_to_fit = false;
  // Keeps the text on one line (with `shrink_to_fit`, shrinks it to the box's width instead).
  bool one_line = false;
};
engine::ui::Text* label(engine::GameObject& parent, const std::string& name, const LabelDef& def);

// A rounded card; by default it takes the taps that land on it.
struct PanelDef {
  Place place{};
  engine::Color color = theme::paper;
  std::string sprite = theme::art::panel;
  bool catches_taps = true;
};
engine::ui::RectTransform* panel(engine::GameObject& parent, const std::string& name, const PanelDef& def);

// A layer over the whole parent that dims what lies below and, by default, keeps taps from it.
struct BackdropDef {
  engine::Color color = theme::dim;
  bool catches_taps = true;
};
engine::ui::RectTransform* backdrop(engine::GameObject& parent, const std::string& name,
                                    const BackdropDef& def = {});

// A row or a column whose children the layout group places in order, optionally on a rounded
// backing of its own.
struct LineDef {
  Place place{};
  float spacing = 0;
  engine::ui::Padding padding{};
  engine::ui::Alignment align = engine::ui::Alignment::MiddleCenter;
  engine::Color backing = engine::Color::clear();
  std::string backing_sprite = theme::art::bar;
};
engine::ui::RectTransform* row(engine::GameObject& parent, const std::string& name, const LineDef& def);
engine::ui::RectTransform* column(engine::GameObject& parent, const std::string& name, const LineDef& def);

// Leaves an element where it is placed even under a parent whose layout group places the rest.
void keep_out_of_layout(engine::ui::RectTransform& element);

}  // namespace kit
