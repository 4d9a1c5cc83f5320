// A view whose lower part the interface covers may reach past the boundary's lower edge by just
// that part, so what lies on the edge can be shown above the interface; nothing else changes.
#include "engine/world/view_settle.hpp"

#include <gtest/gtest.h>

namespace {

using engine::world::settle_view;
using engine::world::ViewLimits;
using engine::world::ViewState;

TEST(ViewSettle, ACoveredBottomLetsTheViewReachThatFarBelowTheBoundary) {
  ViewLimits limits{2, 20, engine::Rect{0, 0, 100, 100}, 1, 0};
  const ViewState wanted{{50, -100}, 10};  // asked far below
  struct Case {
    float covered, lowest_centre;
  };
  for (const Case c : {Case{0, 10}, Case{0.25f, 5}, Case{0.5f, 0}}) {
    SCOPED_TRACE(c.covered);
    limits.covered_bottom = c.covered;
    EXPECT_FLOAT_EQ(settle_view(wanted, wanted, limits, 0).center.y, c.lowest_centre);
    // The top edge and the sides hold as before.
    EXPECT_FLOAT_EQ(settle_view({{50, 500}, 10}, {{50, 500}, 10}, limits, 0).center.y, 90);
    EXPECT_FLOAT_EQ(settle_view({{-50, 50}, 10}, {{-50, 50}, 10}, limits, 0).center.x, 10);
  }
  // A view taller than the boundary centres its uncovered part on it.
  limits.covered_bottom = 0.25f;
  limits.zoom_max = 100;
  EXPECT_FLOAT_EQ(settle_view({{50, 0}, 80}, {{50, 0}, 80}, limits, 0).center.y, 50 - 80 * 0.25f);
}

}  // namespace
