/*
 * Builds buttons, tabs, markers, bars and chips from the simpler pieces: each function makes a
 * root object under the parent, hangs pictures and labels on it, and returns pointers through
 * which the caller updates them later. Proportions are worked out once from the size in the
 * description, so a later resize of the root does not recompute them. Decorations let taps
 * through, so a press anywhere on a control reaches the root's button. Callbacks are copied out of
 * the descriptions, and whatever they capture must outlive the control.
 */
#include "game/scenes/kit/controls.hpp"

#include <algorithm>

#include "game/scenes/kit/pieces.hpp"

namespace kit {

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

namespace {

// Adds the image first so that the button has a graphic to point at as its target. An empty
// callback is left out of the event, because calling an empty std::function throws.
ui::Button* make_pressable(ui::RectTransform& rect, const std::string& sprite, engine::Color face,
                           std::function<void()> on_click) {
  auto* image = rect.game_object().add_component<ui::Image>();
  image->set_sprite(sprite);
  image->color = face;
  auto* pressable = rect.game_object().add_component<ui::Button>();
  pressable->target_graphic = image;
  if (on_click) pressable->on_click.add(std::move(on_click));
  return pressable;
}

}  // namespace

ui::Button* button(GameObject& parent, const std::string& name, const ButtonDef& def) {
  auto* rect = element(parent, name, def.place);
  auto* pressable = make_pressable(*rect, theme::art::button, def.face, def.on_click);
  // A stretched place leaves its size field unused, so the size counts as zero here and the icon
  // sides below clamp to 0. A button with an icon therefore needs a place with a size.
  const Vec2 size = def.place.stretch ? Vec2{} : def.place.size;
  // The lower lip of the face takes a few units; the caption sits on the part above it.
  const Place caption = fill(14);
  if (!def.icon.empty() && def.caption.empty()) {
    // At the default height of 140 the icon is 104 units square, raised 3 to sit above the lip.
    const float side = std::max(0.f, size.y - 36);
    picture(rect->game_object(), "Icon", {.place = {.size = {side, side}, .position = {0, 3}}, .sprite = def.icon});
    return pressable;
  }
  if (!def.icon.empty()) {
    // With a height of 140 the side is 92 and the centre lies 24 + 46 = 70 from the left edge, so
    // the picture spans 24 to 116.
    const float side = std::max(0.f, size.y - 48);
    picture(rect->game_object(), "Icon",
            {.place = {.anchor = at::left, .size = {side, side}, .position = {24 + side / 2, 3}},
             .sprite = def.icon});
    auto* text = label(rect->game_object(), "Label",
                       {.text = def.caption, .font_size = def.font_size, .color = engine::Color::white(),
                        .bold = true, .shrink_to_fit = true});
    // The label fills the button by default, so these offsets act as insets. Its left edge is at
    // 92 + 36 = 128 for the default height, 12 units past the picture; change both formulas
    // together.
    text->rect_transform()->set_offset_min({side + 36, 14});
    text->rect_transform()->set_offset_max({-18, -8});
    return pressable;
  }
  auto* text = label(rect->game_object(), "Label",
                     {.place = caption, .text = def.caption, .font_size = def.font_size,
                      .color = engine::Color::white(), .bold = true, .shrink_to_fit = true, .one_line = true});
  // The equal inset of 14 centres the box; this lifts it 4 units, clear of the lip.
  text->rect_transform()->anchored_position = {0, 4};
  return pressable;
}

IconButton icon_button(GameObject& parent, const std::string& name, const IconButtonDef& def) {
  auto* rect = element(parent, name, def.place);
  IconButton made;
  made.button = make_pressable(*rect, theme::art::round_button, def.face, def.on_click);
  const Vec2 size = def.place.size;
  // Everything below scales from the place's size, so a stretched place does not suit this piece.
  // At 150 the icon is 93 units square alone, or 81 with a caption and raised 15 to make room for
  // the tag.
  const float icon_side = size.y * (def.caption.empty() ? 0.62f : 0.54f);
  picture(rect->game_object(), "Icon",
          {.place = {.size = {icon_side, icon_side}, .position = {0, def.caption.empty() ? 4 : size.y * 0.1f}},
           .sprite = def.icon});
  if (!def.caption.empty()) {
    // The tag is centred 6 units above the button's lower edge and is 24 wider than the button, so
    // it overhangs at both sides and below.
    auto* tag = panel(rect->game_object(), "Tag",
                      {.place = {.anchor = at::bottom, .size = {size.x + 24, size.y * 0.3f}, .position = {0, 6}},
                       .color = theme::night,
                       .sprite = theme::art::bar,
                       .catches_taps = false});
    label(tag->game_object(), "Label",
          {.place = fill(6), .text = def.caption, .font_size = theme::caption_size,
           .color = engine::Color::white(), .bold = true, .shrink_to_fit = true, .one_line = true});
  }
  // For a 150 button the mark is 57 wide and centred 11.4 in from the corner, so it sticks out by
  // about 17. Badge and plus share this spot, so show only one of them at a time.
  const float mark = size.x * 0.38f;
  const Place corner{.anchor = at::top_right, .size = {mark, mark}, .position = {-mark * 0.2f, -mark * 0.2f}};
  auto* badge = panel(rect->game_object(), "Badge",
                      {.place = corner, .color = theme::alert, .sprite = theme::art::circle, .catches_taps = false});
  made.count = label(badge->game_object(), "Count",
                     {.place = fill(4), .text = "0", .font_size = theme::caption_size,
                      .color = engine::Color::white(), .bold = true, .shrink_to_fit = true, .one_line = true});
  // Badge and plus are built even when hidden, so the caller can switch them at any time without
  // checking for null.
  made.badge = &badge->game_object();
  made.badge->set_active(def.show_badge);
  // Without an action of its own the plus lets taps fall through to the face, which then runs
  // `on_click`.
  const bool plus_pressable = static_cast<bool>(def.on_plus);
  auto* plus = panel(rect->game_object(), "Plus",
                     {.place = corner, .color = theme::go, .sprite = theme::art::circle, .catches_taps = plus_pressable});
  if (plus_pressable) {
    auto* plus_button = plus->game_object().add_component<ui::Button>();
    // `panel` returns only the rect, so the image it added is looked up again.
    plus_button->target_graphic = plus->game_object().get_component<ui::Image>();
    plus_button->on_click.add(def.on_plus);
  }
  label(plus->game_object(), "Mark",
        {.text = "+", .font_size = theme::heading_size, .color = engine::Color::white(), .bold = true});
  made.plus = &plus->game_object();
  made.plus->set_active(def.show_plus);
  return made;
}

ui::Button* tab(GameObject& parent, const std::string& name, const TabDef& def) {
  auto* rect = element(parent, name, def.place);
  // Selection is fixed when the tab is built: it sets only the face colour and the bold caption,
  // and nothing here changes them afterwards.
  const engine::Color face = def.selected ? theme::primary : engine::Color::rgba8(52, 64, 110);
  auto* pressable = make_pressable(*rect, theme::art::panel, face, def.on_click);
  pressable->interactable = static_cast<bool>(def.on_click);
  const Vec2 size = def.place.size;
  // For a height of 150 the icon is 78 units square with its top 12 below the tab's edge, ending
  // 60 above the bottom. The caption box spans 3 to 48 from the bottom, which leaves 12 between
  // them.
  const float side = size.y * 0.52f;
  picture(rect->game_object(), "Icon",
          {.place = {.anchor = at::top, .size = {side, side}, .position = {0, -side / 2 - 12}}, .sprite = def.icon});
  label(rect->game_object(), "Label",
        {.place = {.anchor = at::bottom, .size = {size.x - 20, size.y * 0.3f}, .position = {0, size.y * 0.17f}},
         .text = def.caption,
         .font_size = theme::caption_size,
         .color = engine::Color::white(),
         .bold = def.selected,
         .shrink_to_fit = true});
  return pressable;
}

// At the default side of 60 the centre lies 18 in from the corner, so the dot sticks out by 12 on
// both edges.
GameObject* marker(GameObject& parent, float side) {
  auto* dot = panel(parent, "Marker",
                    {.place = {.anchor = at::top_right, .size = {side, side}, .position = {-side * 0.3f, -side * 0.3f}},
                     .color = theme::alert, .sprite = theme::art::circle, .catches_taps = false});
  label(dot->game_object(), "Count", {.place = fill(4), .text = "!", .font_size = theme::caption_size,
                                      .color = engine::Color::white(), .bold = true, .shrink_to_fit = true});
  dot->game_object().set_active(false);
  return &dot->game_object();
}

Bar progress_bar(GameObject& parent, const std::string& name, const BarDef& def) {
  Bar bar;
  bar.track = panel(parent, name, {.place = def.place, .color = def.track, .sprite = theme::art::bar,
                                   .catches_taps = false});
  // Keeping the aspect would hold the picture to its own proportions instead of letting it cover
  // the whole track.
  bar.fill = picture(bar.track->game_object(), def.fill_name,
                     {.place = fill(def.inset), .sprite = theme::art::bar, .color = def.fill, .keep_aspect = false});
  // The fill keeps its full size and only the shown part changes. In a 500-unit track with an
  // inset of 6 it is 488 wide, so a value of 0.25 shows the left 122.
  bar.fill->type = ui::ImageType::Filled;
  bar.fill->fill_method = ui::FillMethod::Horizontal;
  bar.fill->fill_origin = ui::fill_origin::left;
  bar.fill->set_fill_amount(def.value);
  // Without a name `text` is ignored and the returned pointer stays null, so check it before
  // writing to it.
  if (!def.text_name.empty())
    bar.text = label(bar.track->game_object(), def.text_name,
                     {.text = def.text, .font_size = def.font_size, .color = engine::Color::white(), .bold = true});
  return bar;
}

Chip chip(GameObject& parent, const std::string& name, const ChipDef& def) {
  Chip made;
  made.rect = panel(parent, name, {.place = def.place, .color = def.color, .sprite = theme::art::bar,
                                   .catches_taps = false});
  // At the default height of 104 the side is 83.2, and the icon spans about 8.3 to 91.5 from the
  // left. The value starts at 1.2 sides, about 99.8, leaving a tenth of a side between them.
  const float side = def.place.size.y * 0.8f;
  made.icon = picture(made.rect->game_object(), def.icon_name,
                      {.place = {.anchor = at::left, .size = {side, side}, .position = {side * 0.6f, 0}},
                       .sprite = def.icon,
                       .color = def.icon_color});
  made.value = label(made.rect->game_object(), def.value_name,
                     {.text = def.value, .font_size = def.font_size, .color = engine::Color::white(), .bold = true,
                      .shrink_to_fit = true});
  made.value->rect_transform()->set_offset_min({side * 1.2f, 6});
  made.value->rect_transform()->set_offset_max({-side * 0.3f, -6});
  return made;
}

}  // namespace kit
