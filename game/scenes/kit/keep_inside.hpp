#pragma once
// Keeps an element whole inside its parent, clear of the parent's edges by a margin on each
// side. Cards that appear where the player tapped use it, so a tap near an edge or near the
// bars below still shows the whole card, clear of the counters.

#include "engine/core/component.hpp"
#include "engine/ui/layout_group.hpp"

namespace kit {

class KeepInside : public engine::Component {
 public:
  // Canvas units kept free along each edge of the parent.
  engine::ui::Padding margin{};

  // Moves the element the least that brings it inside; called each frame after play has moved it.
  void apply();

 protected:
  void on_late_frame() override { apply(); }
};

}  // namespace kit
