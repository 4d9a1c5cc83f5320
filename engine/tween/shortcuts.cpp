// Tweens of a Transform's position, scale and rotation. Each targets the transform's GameObject.

#include <cmath>
#include <memory>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/tween/oscillation.hpp"
#include "engine/tween/property_tween.hpp"
#include "engine/tween/tween.hpp"

namespace engine::tween {
namespace {

// All the factories here end in this step, which ties the tween to the GameObject before the
// manager first sees it. The getters and setters below hold a raw Transform pointer, so they rely
// on the target's alive flag, which advance checks before it touches the value. Replacing the
// target later with a plain id gives up that check.
TweenPtr register_on(Transform& t, std::shared_ptr<Tween> tween) {
  tween->set_target(Target(t.game_object()));
  return Engine::current().service<TweenManager>().add(std::move(tween));
}

// Callers name T explicitly because a lambda cannot deduce it through std::function. The getter is
// only stored here; the start value is read once the delay is over, so a move made in the meantime
// counts.
template <class T>
TweenPtr property_of(Transform& t, std::function<T()> get, std::function<void(T)> set, T end,
                     double duration) {
  return register_on(t, std::make_shared<PropertyTween<T>>(std::move(get), std::move(set), end, duration));
}

// Folds an angle into -180 to 180. fmod keeps the sign of its input and leaves less than a full
// turn, so one correction is enough: 350 becomes -10 and -270 becomes 90. An exact half turn keeps
// its sign, and so its direction.
float shortest_turn(float degrees) {
  float d = std::fmod(degrees, 360.f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

// A float tween that settles its end angle from the mode when it starts, since the short way round
// depends on the angle the object has by then.
class RotateTween : public PropertyTween<float> {
 public:
  RotateTween(std::function<float()> get, std::function<void(float)> set, float end, double duration,
              RotateMode mode)
      : PropertyTween<float>(std::move(get), std::move(set), end, duration), mode_(mode) {}

 protected:
  void capture_start() override {
    start_ = get_();
    // set_relative() outranks the mode: with it even a Fast rotation adds the full amount, so 720
    // spins twice.
    if (mode_ == RotateMode::LocalAxisAdd || relative()) {
      end_ = start_ + end_arg_;
    } else if (mode_ == RotateMode::FastBeyond360) {
      end_ = end_arg_;
    } else {
      // The end may lie outside 0 to 360 so that plain interpolation takes the short way. From 350
      // to 10 the difference is -340, the shortest turn is 20 and the end becomes 370, not a sweep
      // back through 180.
      end_ = start_ + shortest_turn(end_arg_ - start_);
    }
  }
  // Whole turns are dropped, so an endless spin keeps full precision however long it runs.
  float loop_origin(double n) const override {
    // The product is formed in double before the turns are dropped. With a change of 100 degrees
    // per loop, loop 4 gives 400 and starts at start_ + 40, which shows the same angle.
    return start_ + static_cast<float>(std::fmod(static_cast<double>(end_ - start_) * n, 360.0));
  }

 private:
  RotateMode mode_;
};

enum class Axis { X, Y, Z };

// Returns a reference so that one helper serves both reading and writing; it must not outlive the
// vector passed in.
float& axis_of(Vec3& v, Axis a) { return a == Axis::X ? v.x : a == Axis::Y ? v.y : v.z; }

// World position goes through a getter and setter, so a single axis cannot be written in place as
// local_axis does.
TweenPtr move_axis(Transform& t, Axis a, float end, double duration) {
  Transform* tr = &t;
  return property_of<float>(
      t,
      [tr, a] {
        Vec3 p = tr->position();
        return axis_of(p, a);
      },
      [tr, a](float v) {
        // The position is read again at each write, so the other two axes keep what anything else
        // gave them. This lets move_x and move_y run together on one transform.
        Vec3 p = tr->position();
        axis_of(p, a) = v;
        tr->set_position(p);
      },
      end, duration);
}

// The member pointer selects the field, such as local_position or local_scale. Only one float of
// it is written, which leaves the other axes free for other tweens.
TweenPtr local_axis(Transform& t, Vec3 Transform::*field, Axis a, float end, double duration) {
  Transform* tr = &t;
  return property_of<float>(
      t, [tr, field, a] { return axis_of(tr->*field, a); },
      [tr, field, a](float v) { axis_of(tr->*field, a) = v; }, end, duration);
}

std::function<Vec3()> read(Transform& t, Vec3 Transform::*field) {
  return [tr = &t, field] { return tr->*field; };
}

std::function<void(Vec3)> write(Transform& t, Vec3 Transform::*field) {
  return [tr = &t, field](Vec3 v) { tr->*field = v; };
}

// Writes all three components each time, so an axis tween running on the same field competes with
// it and the later write in a frame wins.
TweenPtr local_vec3(Transform& t, Vec3 Transform::*field, Vec3 end, double duration) {
  return property_of<Vec3>(t, read(t, field), write(t, field), end, duration);
}

}  // namespace

TweenPtr move(Transform& t, Vec3 end, double duration) {
  Transform* tr = &t;
  return property_of<Vec3>(
      t, [tr] { return tr->position(); }, [tr](Vec3 v) { tr->set_position(v); }, end, duration);
}

TweenPtr move_x(Transform& t, float end, double duration) { return move_axis(t, Axis::X, end, duration); }
TweenPtr move_y(Transform& t, float end, double duration) { return move_axis(t, Axis::Y, end, duration); }
TweenPtr move_z(Transform& t, float end, double duration) { return move_axis(t, Axis::Z, end, duration); }

TweenPtr local_move(Transform& t, Vec3 end, double duration) {
  return local_vec3(t, &Transform::local_position, end, duration);
}
TweenPtr local_move_x(Transform& t, float end, double duration) {
  return local_axis(t, &Transform::local_position, Axis::X, end, duration);
}
TweenPtr local_move_y(Transform& t, float end, double duration) {
  return local_axis(t, &Transform::local_position, Axis::Y, end, duration);
}
TweenPtr local_move_z(Transform& t, float end, double duration) {
  return local_axis(t, &Transform::local_position, Axis::Z, end, duration);
}

TweenPtr scale(Transform& t, Vec3 end, double duration) {
  return local_vec3(t, &Transform::local_scale, end, duration);
}
TweenPtr scale(Transform& t, float uniform, double duration) {
  // The z scale is driven too, unlike with scale_x and scale_y.
  return scale(t, Vec3{uniform, uniform, uniform}, duration);
}
TweenPtr scale_x(Transform& t, float end, double duration) {
  return local_axis(t, &Transform::local_scale, Axis::X, end, duration);
}
TweenPtr scale_y(Transform& t, float end, double duration) {
  return local_axis(t, &Transform::local_scale, Axis::Y, end, duration);
}

// The angle is read and written through the world rotation accessors, so the end angle is a world
// angle even under a rotated parent.
TweenPtr rotate(Transform& t, float end_degrees_z, double duration, RotateMode mode) {
  Transform* tr = &t;
  return register_on(t, std::make_shared<RotateTween>([tr] { return tr->rotation_z(); },
                                                      [tr](float z) { tr->set_rotation_z(z); }, end_degrees_z,
                                                      duration, mode));
}

TweenPtr local_rotate(Transform& t, float end_degrees_z, double duration, RotateMode mode) {
  Transform* tr = &t;
  // Works on the z component of local_euler directly and leaves x and y as they are.
  return register_on(t, std::make_shared<RotateTween>([tr] { return tr->local_euler.z; },
                                                      [tr](float z) { tr->local_euler.z = z; }, end_degrees_z,
                                                      duration, mode));
}

// Punches work on local values, so the punch vector is in the parent's space, unlike the end of
// move().
TweenPtr punch_position(Transform& t, Vec3 punch, double duration, int vibrato, float elasticity) {
  return register_on(t, std::make_shared<PunchTween>(read(t, &Transform::local_position),
                                                     write(t, &Transform::local_position), punch, duration,
                                                     vibrato, elasticity));
}

TweenPtr punch_scale(Transform& t, Vec3 punch, double duration, int vibrato, float elasticity) {
  return register_on(
      t, std::make_shared<PunchTween>(read(t, &Transform::local_scale), write(t, &Transform::local_scale),
                                      punch, duration, vibrato, elasticity));
}

// The punch holds one angle per Euler axis, so it can swing about x and y as well as z.
TweenPtr punch_rotation(Transform& t, Vec3 punch, double duration, int vibrato, float elasticity) {
  return register_on(
      t, std::make_shared<PunchTween>(read(t, &Transform::local_euler), write(t, &Transform::local_euler),
                                      punch, duration, vibrato, elasticity));
}

TweenPtr shake_position(Transform& t, double duration, float strength, int vibrato, float randomness) {
  return register_on(t, std::make_shared<ShakeTween>(
                            read(t, &Transform::local_position), write(t, &Transform::local_position),
                            ShakeTween::Channel::XY, duration, strength, vibrato, randomness));
}

// Strength is an angle here, and the Z channel keeps the shake to rotation in the plane.
TweenPtr shake_rotation(Transform& t, double duration, float strength, int vibrato, float randomness) {
  return register_on(
      t, std::make_shared<ShakeTween>(read(t, &Transform::local_euler), write(t, &Transform::local_euler),
                                      ShakeTween::Channel::Z, duration, strength, vibrato, randomness));
}

TweenPtr shake_scale(Transform& t, double duration, float strength, int vibrato, float randomness) {
  return register_on(
      t, std::make_shared<ShakeTween>(read(t, &Transform::local_scale), write(t, &Transform::local_scale),
                                      ShakeTween::Channel::XY, duration, strength, vibrato, randomness));
}

}  // namespace engine::tween
