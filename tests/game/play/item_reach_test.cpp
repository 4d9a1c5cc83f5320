// With the camera held inside an area, every item of it can still be brought above the item bar,
// where a tap picks it, at every zoom the level allows.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/rect_transform.hpp"
#include "engine/world/camera.hpp"
#include "tests/game/support/game_fixture.hpp"

namespace game_test {
namespace {

class ItemReachTest : public GameTest {};

TEST_F(ItemReachTest, EveryItemCanBePannedAboveTheItemBarAtEveryZoom) {
  play_cutie_pie();
  auto& cam = *level().Cam;
  const float bar_top = [&] {
    const engine::Rect strip = engine::ui::rect_of(&bar().scrollRect->game_object())->world_rect();
    return strip.y + strip.h;
  }();
  const float screen_top = static_cast<float>(engine.screen().size().y);
  // One item right on the area's lower edge, where the bar covers it when the view reaches down.
  const engine::Rect area = holder().areaProps.areaColliders[0]->bounds();
  const engine::Vec3 first = item(0)->transform().position();
  item(0)->transform().set_position({first.x, area.y + 0.3f, first.z});
  for (const float zoom : {cam.cam_zoom_min(), (cam.cam_zoom_min() + cam.cam_zoom_max()) / 2, cam.cam_zoom_max()}) {
    cam.camera()->orthographic_size = zoom;
    for (const auto& ref : holder().HiddenObjectList) {
      engine::GameObject* item = ref.get();
      const engine::Vec3 at = item->transform().position();
      // The player pans until the item shows just above the bar (as far as the camera lets it).
      const float wanted = (bar_top + 60) / screen_top;  // share of the screen's height from below
      cam.look_at({at.x, at.y + zoom * (1 - 2 * wanted)});
      engine.step(frame);
      const float y = cam.camera()->world_to_screen(at).y;
      EXPECT_GT(y, bar_top) << item->name() << " at zoom " << zoom;
      EXPECT_LT(y, screen_top) << item->name() << " at zoom " << zoom;
    }
  }
}

}  // namespace
}  // namespace game_test
