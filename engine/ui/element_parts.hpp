#pragma once
// The interface components of one element, found once and kept until the object's components
// change. Walking the interface asks every element for its graphics, groups, mask and layout
// parts several times a frame; searching the component list by type each time would cost far
// more than the walk itself.
//
// Only objects with a RectTransform take part in the interface: parts on other objects are not
// seen.

#include <memory>
#include <vector>

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class LayoutElement;
class LayoutGroup;
class RectMask;
class RectTransform;

struct ElementParts {
  Canvas* canvas = nullptr;
  std::vector<Graphic*> graphics;  // in component order
  std::vector<CanvasGroup*> groups;
  std::vector<LayoutGroup*> layout_groups;
  RectMask* mask = nullptr;
  ContentSizeFitter* fitter = nullptr;
  LayoutElement* layout_element = nullptr;
};

// Holds an element's parts and the identity of the component list they were read from: every
// component's liveness flag, which no other component can share while it is held here.
class ElementPartsCache {
 public:
  const ElementParts& get(const GameObject& object);

 private:
  bool current(const GameObject& object) const;

  std::vector<std::shared_ptr<bool>> key_;
  ElementParts parts_;
  bool built_ = false;
};

// The parts of `object`; empty for objects that are not interface elements.
const ElementParts& parts_of(const GameObject& object);

}  // namespace engine::ui
