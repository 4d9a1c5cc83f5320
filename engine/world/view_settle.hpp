#pragma once
// Keeping a camera view within its zoom limits and inside its boundary without jumps. A view that
// is already within stays within: whatever moved it is clamped. A view that is outside (a flight
// began elsewhere, a scripted zoom went past the limits, the boundary moved to another area) may
// move back towards the allowed range but never farther away, and by how much it may still be
// outside shrinks with `keep`.

#include <optional>

#include "engine/core/math.hpp"

namespace engine::world {

struct ViewState {
  Vec2 center;
  float size = 1;  // orthographic size: half the view height
};

struct ViewLimits {
  float zoom_min = 0, zoom_max = 0;
  std::optional<Rect> boundary;
  float aspect = 1;  // view width over height
  // The share of the view's height, from its bottom, that the interface covers. The part above it
  // is what must stay inside the boundary, so whatever lies on the boundary's lower edge can be
  // brought above the interface.
  float covered_bottom = 0;
};

// `now` is the view as it stands, `before` the last settled one. `keep` in [0, 1] is the share of
// `before`'s excess that is still allowed: 1 lets nothing get worse, 0 snaps within at once.
ViewState settle_view(ViewState now, ViewState before, const ViewLimits& limits, float keep);

}  // namespace engine::world
