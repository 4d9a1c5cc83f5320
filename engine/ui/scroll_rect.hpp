#pragma once
// A scroll view: its content moves inside a viewport that clips it. A drag moves the content
// with the finger; released, it glides on and slows down (inertia), and content pulled past its
// edges springs back (elastic) or stops at them (clamped). Motion runs in real time, so a paused
// game still scrolls.
//
// The content is expected to be a child of the viewport. Normalized positions run 0..1 per axis:
// 0 shows the left / bottom end of the content, 1 the right / top end.

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace engine::ui {

class RectTransform;

class ScrollRect : public Component {
 public:
  enum class Movement { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  // The clipping window; this object's own rectangle when not set.
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  Movement movement_type = Movement::Elastic;
  float elasticity = 0.1f;  // seconds to spring back
  bool inertia = true;
  float deceleration_rate = 0.135f;  // share of the speed left after one second
  float scroll_sensitivity = 1;
  // Canvas units moved per wheel step.
  float wheel_step = 60;

  // Content speed in canvas units per second.
  Vec2 velocity;
  // Raised with the normalized position whenever the content moves.
  Event<Vec2> on_value_changed;

  Vec2 normalized_position();
  // Kept within 0..1 unless the movement is unrestricted.
  void set_normalized_position(Vec2 position);
  float horizontal_normalized_position() { return normalized_position().x; }
  float vertical_normalized_position() { return normalized_position().y; }
  void set_horizontal_normalized_position(float x);
  void set_vertical_normalized_position(float y);

  // Moves the content at once so `child` (anywhere below the content) is inside the viewport,
  // `margin` canvas units from its edges when there is room, without leaving the content's bounds.
  void scroll_to_show(RectTransform& child, float margin = 0);
  void stop_movement() { velocity = {}; }
  bool is_dragging() const { return dragging_; }

  // Pointer routing (screen pixels).
  void begin_drag(Vec2 screen_point);
  void drag_to(Vec2 screen_point);
  void end_drag();
  void scroll_wheel(float steps);

  RectTransform* viewport_rect() const;
  // How far the content must move (in its parent's space) to sit within its bounds if it were
  // shifted by `delta` first.
  Vec2 bounds_offset(Vec2 delta = {});

 protected:
  void on_created() override;
  void on_hidden() override;
  void on_late_frame() override;

 private:
  struct Bounds {
    Rect view, content;  // in the content's parent space
  };
  bool bounds(Bounds& out);
  Vec2 pixels_to_content_units(Vec2 screen_delta);
  void move_content_to(Vec2 anchored_position);
  void notify_if_moved();

  bool dragging_ = false;
  Vec2 drag_start_pointer_;
  Vec2 drag_start_content_;
  Vec2 previous_position_;
  Vec2 last_notified_{-1, -1};
};

}  // namespace engine::ui
