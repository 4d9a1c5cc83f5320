#pragma once
// The touch camera: pans with one finger, zooms with a pinch or the mouse wheel between two
// orthographic sizes, keeps the whole view inside a boundary, and turns taps into picks. It sits
// on the object of a Camera and listens to a TouchInputController (its own object's unless wired).
//
// Switched off (disabled) it neither pans nor zooms nor holds its limits — scripted camera moves
// and zoom animations run free — but taps still pick. Switching the TouchInputController off stops
// everything, picks included.

#include <optional>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/world/pick.hpp"
#include "engine/world/touch_input_controller.hpp"

namespace engine::physics {
class Collider2D;
}

namespace engine::world {

class Camera;

// What `dump camera` shows.
struct CameraDescription {
  Vec3 position;
  float orthographic_size = 0;
  float zoom_min = 0, zoom_max = 0;
  std::optional<Rect> boundary;
  bool touch_input_enabled = false;
  bool camera_controller_enabled = false;
  bool draggable = false;
};

class CameraController : public Component {
 public:
  // Zoom limits as orthographic sizes: a smaller value shows less of the scene. Values that are
  // not positive numbers are logged and ignored; swapped limits are put in order.
  void set_zoom_limits(float cam_zoom_min, float cam_zoom_max);
  float cam_zoom_min() const { return zoom_min_; }
  float cam_zoom_max() const { return zoom_max_; }

  // Mouse wheel. With auto_wheel_zoom, one wheel step changes the orthographic size by the zoom
  // range divided by wheel_zoom_steps, so a wide range zooms as briskly as a narrow one;
  // otherwise by wheel_zoom_speed. disable_wheel_zoom stops the wheel from zooming at all.
  bool auto_wheel_zoom = true;
  float wheel_zoom_steps = 10;
  float wheel_zoom_speed = 1;
  bool disable_wheel_zoom = false;
  float wheel_zoom_per_step() const;

  // The view stays inside the boundary; a view larger than the boundary is centred on it. A
  // collider boundary follows the collider (its world bounding box) as it moves.
  void set_boundary(physics::Collider2D* collider);
  void set_boundary(Rect rect);
  void clear_boundary();
  std::optional<Rect> boundary() const;

  // Moves the camera at once so the point is in the middle of the view, kept inside the boundary.
  void look_at(Vec2 world_point);

  // The nearest hit of a tap that is not a long tap, raised after that tap's click event.
  Event<const PickHit&> picked;

  void set_touch_input(TouchInputController* input);
  TouchInputController* touch_input() const { return touch_input_.get(); }
  Camera* camera() const;
  CameraDescription describe() const;

 protected:
  void on_created() override;
  void on_late_frame() override;
  void on_destroyed() override;

 private:
  void subscribe();
  void unsubscribe();
  void pan(Vec2 from_screen, Vec2 to_screen);
  void pinch(const PinchStep& step);
  void wheel(float delta, Vec2 screen_point);
  void tap(const TapGesture& tap);
  // Sets the size, then places the camera so `world_anchor` shows at `screen_point`.
  void zoom_to(float size, Vec2 world_anchor, Vec2 screen_point);
  float clamp_zoom(float size) const;
  void keep_inside_boundary();

  float zoom_min_ = 2, zoom_max_ = 20;
  Ref<TouchInputController> touch_input_;
  Ref<TouchInputController> subscribed_;
  bool created_ = false;
  Event<>::Id drag_id_ = 0, pinch_id_ = 0, wheel_id_ = 0, tap_id_ = 0;
  Ref<physics::Collider2D> boundary_collider_;
  std::optional<Rect> boundary_rect_;
};

}  // namespace engine::world
