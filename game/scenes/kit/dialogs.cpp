/*
 * Assembles popups and toasts from panels, labels and buttons. A popup is stacked by arithmetic:
 * actions at the bottom, then the message, then a content area that takes what remains below the
 * title. Only the action buttons are left to a layout group, so the other children must opt out of
 * it.
 */
#include "game/scenes/kit/dialogs.hpp"

#include "engine/ui/layout_group.hpp"
#include "game/scenes/kit/pieces.hpp"

namespace kit {

using engine::GameObject;
namespace ui = engine::ui;

namespace {

constexpr float title_height = 110;
constexpr float body_height = 120;
constexpr float margin = 40;

}  // namespace

Popup popup(GameObject& parent, const std::string& name, const PopupDef& def) {
  Popup made;
  made.panel = panel(parent, name, {.place = def.place, .color = def.color});
  GameObject& card = made.panel->game_object();
  // Taken from the place's size, so a popup needs a sized place, not a stretched one.
  const float width = def.place.size.x - 2 * margin;
  // Height reserved for the actions: 140 + 80 = 220 with default buttons, or just the margin
  // without them.
  const float lower = def.actions.empty() ? margin : def.action_size.y + 2 * margin;

  made.title = label(card, "Title",
                     {.place = {.anchor = at::top, .size = {width, title_height}, .position = {0, -margin}, .pivot = at::top},
                      .text = def.title, .font_size = theme::title_size, .bold = true, .shrink_to_fit = true, .one_line = true});
  made.content = element(card, "Content", fill());
  // With a message and default actions the content starts at 220 + 120 = 340 and stops 150 below
  // the top, leaving 210 units of a 700-high card.
  made.content->set_offset_min({margin, lower + (def.body.empty() ? 0 : body_height)});
  made.content->set_offset_max({-margin, -(margin + title_height)});
  made.body = label(card, def.body_name,
                    {.place = {.anchor = at::bottom, .size = {width, body_height}, .position = {0, lower}, .pivot = at::bottom},
                     .text = def.body, .font_size = def.body_size, .color = theme::ink, .bold = true, .shrink_to_fit = true});
  // Without this the layout group would line these three up with the buttons.
  for (auto* free : {made.title->rect_transform(), made.content, made.body->rect_transform()}) keep_out_of_layout(*free);

  // The card's own layout group places only the actions; everything above keeps its place.
  auto* actions = card.add_component<ui::HorizontalLayoutGroup>();
  actions->spacing = margin;
  actions->padding.bottom = margin;
  actions->child_alignment = ui::Alignment::LowerCenter;
  // The returned buttons keep the order of `def.actions`, so an index fits both lists.
  for (const Action& action : def.actions)
    made.actions.push_back(button(card, action.name,
                                  {.place = {.size = def.action_size}, .caption = action.caption, .icon = action.icon,
                                   .face = action.face, .on_click = action.on_click}));
  return made;
}

Toast toast(GameObject& parent, const std::string& name, const ToastDef& def) {
  Toast made;
  made.rect = panel(parent, name, {.place = def.place, .color = def.color, .catches_taps = def.catches_taps});
  // The icon's name, not its sprite, decides whether there is one; without it `icon` stays null
  // and the text starts at 36. At a height of 150 the side is 114, the icon spans 18 to 132, and
  // the text starts at 150.
  const float side = def.icon_name.empty() ? 0 : def.place.size.y - 36;
  if (side > 0)
    made.icon = picture(made.rect->game_object(), def.icon_name,
                        {.place = {.anchor = at::left, .size = {side, side}, .position = {18 + side / 2, 0}},
                         .sprite = def.icon});
  made.text = label(made.rect->game_object(), def.text_name,
                    {.text = def.text, .font_size = def.font_size, .bold = true,
                     .align = ui::Alignment::MiddleLeft, .shrink_to_fit = true});
  made.text->rect_transform()->set_offset_min({side + 36, 14});
  made.text->rect_transform()->set_offset_max({-24, -14});
  return made;
}

}  // namespace kit
