/*
 * Turns descriptions into interface objects. Everything goes through `element`, which creates the
 * object and places it; the other builders then add an image, a text or a layout group to it. They
 * return the component or rect the caller is most likely to adjust, and its game object serves as
 * the parent for further pieces.
 */
#include "game/scenes/kit/pieces.hpp"

#include "engine/ui/canvas.hpp"
#include "engine/ui/layout_element.hpp"

namespace kit {

using engine::GameObject;
namespace ui = engine::ui;

ui::RectTransform* element(GameObject& parent, const std::string& name, const Place& place) {
  auto* rect = ui::create_element(parent, name);
  // The upper offsets are negative because they are measured from the parent's upper right corner:
  // an inset of 14 makes the element 28 smaller each way. The early return means the pivot is
  // ignored too.
  if (place.stretch) {
    rect->stretch_to_parent();
    rect->set_offset_min({place.inset, place.inset});
    rect->set_offset_max({-place.inset, -place.inset});
    return rect;
  }
  rect->set_anchor(place.anchor);
  rect->pivot = place.pivot;
  rect->set_size(place.size);
  rect->anchored_position = place.position;
  return rect;
}

ui::Image* picture(GameObject& parent, const std::string& name, const PictureDef& def) {
  auto* image = element(parent, name, def.place)->game_object().add_component<ui::Image>();
  if (!def.sprite.empty()) image->set_sprite(def.sprite);
  image->color = def.color;
  image->preserve_aspect = def.keep_aspect;
  image->raycast_target = def.catches_taps;
  return image;
}

ui::Text* label(GameObject& parent, const std::string& name, const LabelDef& def) {
  auto* text = element(parent, name, def.place)->game_object().add_component<ui::Text>();
  text->text = def.text;
  text->font_size = def.font_size;
  text->color = def.color;
  text->bold = def.bold;
  text->alignment = def.align;
  // A label often covers a whole button, so it must not take the tap meant for the face below.
  text->raycast_target = false;
  text->wrap = !def.one_line;
  if (def.shrink_to_fit) {
    text->best_fit = true;
    // Fitting only ever shrinks: the size asked for is the upper limit and half of it the lower,
    // so 44 may go down to 22. Text that needs less than half can still overrun its box.
    text->best_fit_max_size = def.font_size;
    text->best_fit_min_size = def.font_size / 2;
  }
  return text;
}

ui::RectTransform* panel(GameObject& parent, const std::string& name, const PanelDef& def) {
  auto* rect = element(parent, name, def.place);
  auto* face = rect->game_object().add_component<ui::Image>();
  face->set_sprite(def.sprite);
  face->color = def.color;
  face->raycast_target = def.catches_taps;
  return rect;
}

ui::RectTransform* backdrop(GameObject& parent, const std::string& name, const BackdropDef& def) {
  auto* rect = element(parent, name, fill());
  auto* image = rect->game_object().add_component<ui::Image>();
  image->set_sprite(theme::art::flat);
  image->color = def.color;
  image->raycast_target = def.catches_taps;
  return rect;
}

namespace {

// Shared body of `row` and `column`, which differ only in the layout group they add.
template <class Group>
ui::RectTransform* line(GameObject& parent, const std::string& name, const LineDef& def) {
  auto* rect = element(parent, name, def.place);
  // A fully transparent backing adds no image at all. A visible one ignores taps, so gaps between
  // the children do not block what lies below.
  if (def.backing.a > 0) {
    auto* face = rect->game_object().add_component<ui::Image>();
    face->set_sprite(def.backing_sprite);
    face->color = def.backing;
    face->raycast_target = false;
  }
  auto* group = rect->game_object().add_component<Group>();
  group->spacing = def.spacing;
  group->padding = def.padding;
  group->child_alignment = def.align;
  return rect;
}

}  // namespace

ui::RectTransform* row(GameObject& parent, const std::string& name, const LineDef& def) {
  return line<ui::HorizontalLayoutGroup>(parent, name, def);
}

ui::RectTransform* column(GameObject& parent, const std::string& name, const LineDef& def) {
  return line<ui::VerticalLayoutGroup>(parent, name, def);
}

void keep_out_of_layout(ui::RectTransform& element) {
  // Reuses a layout element that is already there, which keeps its other settings and makes
  // repeated calls harmless.
  auto* layout = element.game_object().get_component<ui::LayoutElement>();
  if (!layout) layout = element.game_object().add_component<ui::LayoutElement>();
  layout->ignore_layout = true;
}

}  // namespace kit
