#pragma once
// Components that want to hear about 2D contacts implement this next to Component:
//
//   class SegmentMarker : public engine::Component, public engine::physics::ContactHandler2D {
//     void on_trigger_enter_2d(engine::physics::Collider2D& other) override;
//   };
//
// Calls arrive after the physics step, never from inside the solver, so a handler may destroy
// objects, hide colliders or create new ones. A collider that leaves the world (hidden, disabled,
// destroyed) ends its contacts there and then, while it still exists: the other side always
// hears the exit. Box2D only makes contacts where at least one of the two bodies is dynamic: two
// colliders whose bodies are both static or kinematic never meet, so give one side a dynamic
// Rigidbody2D (with a gravity scale of 0 if it should not fall).

namespace engine::physics {

class Collider2D;

class ContactHandler2D {
 public:
  virtual ~ContactHandler2D() = default;

  // One of the two colliders is a trigger.
  virtual void on_trigger_enter_2d(Collider2D& other) { (void)other; }
  virtual void on_trigger_exit_2d(Collider2D& other) { (void)other; }
  // Both colliders are solid.
  virtual void on_collision_enter_2d(Collider2D& other) { (void)other; }
  virtual void on_collision_exit_2d(Collider2D& other) { (void)other; }
};

}  // namespace engine::physics
