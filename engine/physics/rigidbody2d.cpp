/*
 * Keeps a Box2D body in step with its object for as long as the object is shown. Settings live in
 * fields and are passed on to the body while there is one; showing builds the body from those
 * fields, and hiding saves the velocities and destroys it. Around a physics step, follow_transform
 * carries outside moves to the body and write_transform carries the body's motion back. Both
 * record the matrix in written_world_, which is how a move by game code is told from the body's
 * own.
 */
#include "engine/physics/rigidbody2d.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <numbers>

#include "engine/core/engine.hpp"
#include "engine/physics/body_pose.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics2d.hpp"

namespace engine::physics {
namespace {

constexpr float degrees_per_radian = 180.f / std::numbers::pi_v<float>;

b2BodyType to_box2d(BodyType type) {
  switch (type) {
    case BodyType::Static: return b2_staticBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Dynamic: return b2_dynamicBody;
  }
  return b2_dynamicBody;
}

}  // namespace

void Rigidbody2D::set_body_type(BodyType type) {
  type_ = type;
  if (body_) body_->SetType(to_box2d(type));
}

void Rigidbody2D::set_gravity_scale(float scale) {
  gravity_scale_ = scale;
  if (body_) body_->SetGravityScale(scale);
}

// While a body exists the field can be out of date, since steps change only the body's velocity.
Vec2 Rigidbody2D::velocity() const {
  if (!body_) return velocity_;
  const b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::set_velocity(Vec2 velocity) {
  velocity_ = velocity;
  if (body_) {
    body_->SetLinearVelocity({velocity.x, velocity.y});
    // Box2D wakes a body by itself only for a nonzero velocity; this covers zero as well.
    body_->SetAwake(true);
  }
}

float Rigidbody2D::angular_velocity() const {
  return body_ ? body_->GetAngularVelocity() * degrees_per_radian : angular_velocity_;
}

void Rigidbody2D::set_angular_velocity(float degrees_per_second) {
  angular_velocity_ = degrees_per_second;
  if (body_) {
    // Box2D works in radians: 180 degrees per second becomes about 3.14.
    body_->SetAngularVelocity(degrees_per_second / degrees_per_radian);
    body_->SetAwake(true);
  }
}

void Rigidbody2D::set_linear_damping(float damping) {
  linear_damping_ = damping;
  if (body_) body_->SetLinearDamping(damping);
}

void Rigidbody2D::set_angular_damping(float damping) {
  angular_damping_ = damping;
  if (body_) body_->SetAngularDamping(damping);
}

void Rigidbody2D::on_shown() {
  physics_ = &engine().service<Physics2D>();
  written_world_ = transform().world_matrix();
  const Pose pose = rigid_part(written_world_);
  b2BodyDef def;
  def.type = to_box2d(type_);
  def.position.Set(pose.position.x, pose.position.y);
  def.angle = pose.radians;
  def.linearVelocity.Set(velocity_.x, velocity_.y);
  def.angularVelocity = angular_velocity_ / degrees_per_radian;
  def.gravityScale = gravity_scale_;
  def.linearDamping = linear_damping_;
  def.angularDamping = angular_damping_;
  // Box2D asserts on an invalid position, so a non-finite pose gets the default definition, a
  // static body at the origin.
  if (!def.position.IsValid() || !std::isfinite(def.angle)) def = b2BodyDef{};
  body_ = physics_->world_->CreateBody(&def);
  physics_->add(*this);
  // Colliders shown before this body sit on static bodies of their own: move them over.
  std::vector<Collider2D*> colliders;
  game_object().get_components_in_children<Collider2D>(colliders);
  for (Collider2D* c : colliders)
    if (c->physics_) c->build();
}

// Does nothing after on_hidden, which clears physics_.
Rigidbody2D::~Rigidbody2D() {
  if (physics_) physics_->remove(*this);
}

void Rigidbody2D::on_hidden() {
  if (!body_) return;
  velocity_ = velocity();
  angular_velocity_ = angular_velocity();
  // The list is moved out first, so the loop stays valid even if lose_rigidbody leads back to
  // detach. Colliders let go before DestroyBody, which frees the fixtures still on the body.
  const auto riders = std::move(attached_);
  attached_.clear();
  for (Collider2D* c : riders) c->lose_rigidbody();
  physics_->world_->DestroyBody(body_);
  body_ = nullptr;
  physics_->remove(*this);
  physics_ = nullptr;
}

void Rigidbody2D::attach(Collider2D& collider) {
  if (std::find(attached_.begin(), attached_.end(), &collider) == attached_.end())
    attached_.push_back(&collider);
}

void Rigidbody2D::detach(Collider2D& collider) { std::erase(attached_, &collider); }

void Rigidbody2D::follow_transform() {
  const Affine2 world = transform().world_matrix();
  // An unchanged matrix leaves the body alone, so a resting body can stay asleep.
  if (same(world, written_world_) || !is_finite(world)) return;
  const Pose pose = rigid_part(world);
  body_->SetTransform({pose.position.x, pose.position.y}, pose.radians);
  body_->SetAwake(true);
  written_world_ = world;
}

void Rigidbody2D::write_transform() {
  if (type_ == BodyType::Static || !body_->IsAwake()) return;
  const b2Vec2 p = body_->GetPosition();
  Transform& t = transform();
  // Box2D has no depth, so the object keeps its own z.
  t.set_position({p.x, p.y, t.position().z});
  t.set_rotation_z(body_->GetAngle() * degrees_per_radian);
  // Read back from the transform, so the next follow_transform finds an equal matrix and does not
  // teleport the body.
  written_world_ = t.world_matrix();
}

}  // namespace engine::physics
