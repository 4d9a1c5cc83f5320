/*
 * Turns the screen's safe area into anchors for the panel, as fractions of the screen size.
 * Refresh runs on each frame but goes on to ApplySafeArea only when the area, size or orientation
 * differs from the values last recorded.
 */
#include "game/shell/safe_area_script.hpp"

#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/rect_transform.hpp"

void SafeAreaScript::on_created() {
  Panel = game_object().get_component<engine::ui::RectTransform>();
  if (!Panel) {
    engine::log::error("Cannot apply safe area - no RectTransform found on " + game_object().name());
    engine().destroy(this);
    return;
  }
  Refresh();
}

void SafeAreaScript::on_frame() { Refresh(); }

engine::Rect SafeAreaScript::GetSafeArea() const { return engine().screen().safe_area(); }

void SafeAreaScript::Refresh() {
  if (!Panel) return;
  const engine::Screen& screen = engine().screen();
  const engine::Rect area = GetSafeArea();
  if (area == LastSafeArea && screen.width() == LastScreenWidth && screen.height() == LastScreenHeight &&
      HasLastOrientation && screen.orientation() == LastOrientation)
    return;
  LastScreenWidth = screen.width();
  LastScreenHeight = screen.height();
  LastOrientation = screen.orientation();
  HasLastOrientation = true;
  ApplySafeArea(area);
}

void SafeAreaScript::ApplySafeArea(engine::Rect r) {
  // The area is recorded before the Conform switches alter it, because Refresh compares it with
  // the raw one; recording the altered area could make each frame look like a change.
  LastSafeArea = r;
  const engine::Screen& screen = engine().screen();
  const float W = static_cast<float>(screen.width());
  const float H = static_cast<float>(screen.height());
  // An axis that does not conform spans the full screen, giving anchors 0 and 1.
  if (!ConformX) {
    r.x = 0;
    r.w = W;
  }
  if (!ConformY) {
    r.y = 0;
    r.h = H;
  }
  // A zero-sized screen (reported during start-up on some devices) leaves the anchors alone; the
  // recorded area still differs from the next real one, so that one is applied.
  if (W > 0 && H > 0 && Panel) {
    const engine::Vec2 anchorMin{r.x / W, r.y / H};
    // On a screen 2000 high, an area with y 100 and height 1800 gives vertical anchors 0.05 and
    // 0.95.
    const engine::Vec2 anchorMax{(r.x + r.w) / W, (r.y + r.h) / H};
    if (anchorMin.x >= 0 && anchorMin.y >= 0 && anchorMax.x >= 0 && anchorMax.y >= 0)
      Panel->set_anchors(anchorMin, anchorMax);
  }
  if (Logging)
    engine::log::info(
        fmt::format("New safe area applied to {}: x={}, y={}, w={}, h={} on full extents w={}, h={}",
                    game_object().name(), r.x, r.y, r.w, r.h, W, H));
}
