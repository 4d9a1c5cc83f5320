#pragma once
// Sizes an element to its preferred size (for example a scroll view's content to the list it
// holds), per axis.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine::ui {

class ContentSizeFitter : public Component {
 public:
  enum class Fit { Unconstrained, PreferredSize };
  Fit horizontal_fit = Fit::Unconstrained;
  Fit vertical_fit = Fit::Unconstrained;

  // Sets the size delta of the fitted axes, given the parent's size.
  void apply(Vec2 parent_size);
};

ContentSizeFitter* active_size_fitter(const GameObject* object);

}  // namespace engine::ui
