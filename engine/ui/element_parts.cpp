/*
 * Sorts an object's components by type once and hands out the result until the component list
 * changes. The key holds each component's liveness flag in list order, so adding, removing,
 * reordering or killing a component makes the next get() rebuild. The returned reference points
 * into the cache, and a rebuild rewrites what it shows.
 */
#include "engine/ui/element_parts.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/content_size_fitter.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

bool ElementPartsCache::current(const GameObject& object) const {
  const auto& components = object.components();
  if (!built_ || components.size() != key_.size()) return false;
  for (std::size_t i = 0; i < components.size(); ++i)
    if (components[i]->alive_flag() != key_[i] || !*key_[i]) return false;
  return true;
}

const ElementParts& ElementPartsCache::get(const GameObject& object) {
  if (current(object)) return parts_;
  parts_ = {};
  key_.clear();
  for (const auto& owned : object.components()) {
    Component* c = owned.get();
    // A dead component still adds its flag, which keeps key and list the same length, but
    // current() then fails and each call rebuilds until the component leaves the list.
    key_.push_back(c->alive_flag());
    if (!c->alive()) continue;
    // Graphics, groups and layout groups are all collected; of the other kinds the first live one
    // is kept.
    if (auto* graphic = dynamic_cast<Graphic*>(c))
      parts_.graphics.push_back(graphic);
    else if (auto* group = dynamic_cast<CanvasGroup*>(c))
      parts_.groups.push_back(group);
    else if (auto* layout = dynamic_cast<LayoutGroup*>(c))
      parts_.layout_groups.push_back(layout);
    else if (auto* canvas = dynamic_cast<Canvas*>(c); canvas && !parts_.canvas)
      parts_.canvas = canvas;
    else if (auto* mask = dynamic_cast<RectMask*>(c); mask && !parts_.mask)
      parts_.mask = mask;
    else if (auto* fitter = dynamic_cast<ContentSizeFitter*>(c); fitter && !parts_.fitter)
      parts_.fitter = fitter;
    else if (auto* element = dynamic_cast<LayoutElement*>(c); element && !parts_.layout_element)
      parts_.layout_element = element;
  }
  built_ = true;
  return parts_;
}

const ElementParts& parts_of(const GameObject& object) {
  static const ElementParts none;
  RectTransform* rt = rect_of(&object);
  return rt ? rt->parts() : none;
}

}  // namespace engine::ui
