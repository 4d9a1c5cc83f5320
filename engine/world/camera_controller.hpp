#pragma once
// The touch camera: pans with one finger, zooms with a pinch or the mouse wheel between two
// orthographic sizes, keeps the whole view inside a boundary, and turns taps into picks. It sits
// on the object of a Camera and listens to a TouchInputController (its own object's unless wired).
//
// Camera flights are tweens of the camera's position and orthographic size. While the controller
// is on it settles the view at the end of every frame (see view_settle.hpp): a view within its
// limits and boundary stays within, and a view outside them (a flight that started elsewhere, a
// boundary that moved to the next area, limits that changed) is never taken farther out: a flight
// runs its course towards the inside, and a view that rests outside glides back without jumping.
// Switched off (disabled) it neither pans nor zooms nor holds its limits — scripted camera moves
// and zoom animations run free — but taps still pick. Switching the TouchInputController off
// stops everything, picks included.

#include <optional>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/world/pick.hpp"
#include "engine/world/touch_input_controller.hpp"
#include "engine/world/view_settle.hpp"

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
  // Whether this device drives the camera with a mouse; taken from the engine's input when the
  // controller is created.
  bool mouse_input = false;
  // An automatic zoom towards the view centre by `wheel_value` wheel steps, where the camera takes
  // mouse input (nothing happens on touch devices); the player's own wheel is switched off when
  // `disable_wheel_zoom` is set.
  void start_auto_wheel_zoom(float wheel_value, bool disable_wheel_zoom);

  // A view resting outside its limits or boundary closes half of the gap every this many seconds.
  double settle_half_life = 0.08;

  // The view stays inside the boundary; a view larger than the boundary is centred on it. A
  // collider boundary follows the collider (its world bounding box) as it moves. Setting one
  // does not move the camera at once: it glides inside (see above).
  // The share of the screen's height, from the bottom, that the interface covers (an item bar):
  // the view may reach that far past the boundary's lower edge.
  float covered_bottom = 0;
  void set_boundary(physics::Collider2D* collider);
  void set_boundary(Rect rect);
  void clear_boundary();
  std::optional<Rect> boundary() const;

  // Moves the camera at once so the point is in the middle of the view, kept inside the boundary.
  // The zoom is left as it is.
  void look_at(Vec2 world_point);

  // What a tap hit (see pick.hpp), for a tap that is not a long tap and did not land on the
  // interface, raised after that tap's click event. A tap on nothing raises nothing.
  Event<const PickHit&> picked;

  void set_touch_input(TouchInputController* input);
  TouchInputController* touch_input() const { return touch_input_.get(); }
  Camera* camera() const;
  CameraDescription describe() const;

 protected:
  void on_created() override;
  void on_shown() override;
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
  ViewState current_view() const;
  ViewLimits limits() const;
  // Brings the view within its limits and boundary from the last settled view, keeping the share
  // `keep` of any excess that view had, and makes the result the settled view.
  void settle(float keep);
  void settle(float keep, const ViewLimits& within);

  float zoom_min_ = 2, zoom_max_ = 20;
  Ref<TouchInputController> touch_input_;
  Ref<TouchInputController> subscribed_;
  bool created_ = false;
  Event<>::Id drag_id_ = 0, pinch_id_ = 0, wheel_id_ = 0, tap_id_ = 0;
  Ref<physics::Collider2D> boundary_collider_;
  std::optional<Rect> boundary_rect_;
  std::optional<ViewState> settled_;
};

}  // namespace engine::world
