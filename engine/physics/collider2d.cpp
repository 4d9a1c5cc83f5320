/*
 * Keeps a collider's fixtures in the Box2D world in step with its object's transform. build()
 * takes the subclass's local pieces, maps them into the space of the carrying body and makes a
 * fixture of each usable one. sync() compares the current transform with what the last build
 * recorded, then does nothing, moves the collider's own static body or builds again. physics_ is
 * set from on_shown() until removal; while it is null, the setters only store their values for the
 * next build.
 */
#include "engine/physics/collider2d.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/engine.hpp"
#include "engine/physics/body_pose.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace engine::physics {
namespace {

// Shoelace formula: positive for counter-clockwise corners, so a unit square listed that way gives
// 1.
float signed_area(const std::vector<b2Vec2>& p) {
  float twice = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const b2Vec2 a = p[i], b = p[(i + 1) % p.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice / 2;
}

// Box2D asserts on polygons whose corners melt together; a shape scaled towards zero (an item
// popping in from nothing) is simply left out until it has grown.
bool usable_polygon(const std::vector<b2Vec2>& p) {
  if (p.size() < 3 || p.size() > b2_maxPolygonVertices) return false;
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (!std::isfinite(p[i].x) || !std::isfinite(p[i].y)) return false;
    for (std::size_t j = i + 1; j < p.size(); ++j)
      if (b2DistanceSquared(p[i], p[j]) < b2_linearSlop * b2_linearSlop) return false;
  }
  // Corners can be well apart and still lie on one line, which leaves no area.
  return std::fabs(signed_area(p)) > b2_linearSlop * b2_linearSlop;
}

// The columns of the matrix are the transformed axes, so their lengths are the scale factors: a
// scale of (2, 3) gives 3, whatever the turn.
float larger_scale(const Affine2& m) {
  return std::max(std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d));
}

}  // namespace

void Collider2D::set_offset(Vec2 offset) {
  offset_ = offset;
  shape_changed();
}

void Collider2D::set_trigger(bool trigger) {
  is_trigger_ = trigger;
  // The sensor flag can change on a live fixture, so no rebuild is needed; later builds read
  // is_trigger_.
  for (b2Fixture* f : fixtures_) f->SetSensor(trigger);
}

void Collider2D::set_density(float density) {
  density_ = density;
  shape_changed();
}

void Collider2D::shape_changed() {
  if (physics_) build();
}

void Collider2D::on_shown() {
  physics_ = &engine().service<Physics2D>();
  // physics_ must be set before build(), which reaches the world through it.
  physics_->add(*this);
  build();
}

void Collider2D::on_hidden() { remove_from_world(); }

bool Collider2D::overlap_point(Vec2 world_point) const {
  const b2Vec2 p(world_point.x, world_point.y);
  return std::any_of(fixtures_.begin(), fixtures_.end(), [&](const b2Fixture* f) { return f->TestPoint(p); });
}

Rect Collider2D::bounds() const {
  std::vector<ConvexPiece> pieces;
  local_pieces(pieces);
  const Affine2 world = transform().world_matrix();
  const float inf = std::numeric_limits<float>::infinity();
  Vec2 lo{inf, inf}, hi{-inf, -inf};
  auto grow = [&](Vec2 p, float r) {
    lo = {std::min(lo.x, p.x - r), std::min(lo.y, p.y - r)};
    hi = {std::max(hi.x, p.x + r), std::max(hi.y, p.y + r)};
  };
  for (const auto& piece : pieces) {
    if (piece.points.empty()) grow(world.apply(piece.center), piece.radius * larger_scale(world));
    for (Vec2 v : piece.points) grow(world.apply(v), 0);
  }
  // With no pieces the bounds were never grown and lo is still above hi: the result is an empty
  // rectangle at the object's origin.
  if (lo.x > hi.x) {
    const Vec2 at = world.apply({0, 0});
    return {at.x, at.y, 0, 0};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rigidbody2D* Collider2D::find_rigidbody() const {
  // The search starts at the collider's own object and goes up, so the nearest rigidbody wins; one
  // without a live body is passed over.
  for (const GameObject* o = &game_object(); o; o = o->parent())
    for (auto* rb : o->get_components<Rigidbody2D>())
      if (rb->body_) return rb;
  return nullptr;
}

void Collider2D::destroy_fixtures() {
  for (b2Fixture* f : fixtures_) f->GetBody()->DestroyFixture(f);
  fixtures_.clear();
}

void Collider2D::build() {
  destroy_fixtures();
  b2World& world = *physics_->world_;
  const Affine2 object_world = transform().world_matrix();
  synced_world_ = object_world;
  synced_ = true;

  Rigidbody2D* rb = find_rigidbody();
  if (rigidbody_ && rigidbody_ != rb) rigidbody_->detach(*this);
  rigidbody_ = rb;
  if (rb) {
    rb->attach(*this);
    // The static body's fixtures went at the top of build(), so no pointer in fixtures_ refers to
    // it any more.
    if (own_body_) world.DestroyBody(own_body_);
    own_body_ = nullptr;
  }
  if (!is_finite(object_world)) return;

  b2Body* body = nullptr;
  if (rb) {
    body = rb->body_;
    // Shapes are stored relative to the body: an object at (5, 1) on an unturned body at (3, 1)
    // gets a translation of (2, 0).
    synced_relative_ =
        relative_to({{body->GetPosition().x, body->GetPosition().y}, body->GetAngle()}, object_world);
  } else {
    const Pose pose = rigid_part(object_world);
    if (!own_body_) {
      b2BodyDef def;
      def.type = b2_staticBody;
      own_body_ = world.CreateBody(&def);
    }
    own_body_->SetTransform({pose.position.x, pose.position.y}, pose.radians);
    body = own_body_;
    synced_relative_ = relative_to(pose, object_world);
  }

  std::vector<ConvexPiece> pieces;
  local_pieces(pieces);
  for (const auto& piece : pieces) {
    b2FixtureDef def;
    def.isSensor = is_trigger_;
    def.density = density_;
    // Queries and contacts find their way from a fixture back to its collider through this
    // pointer.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    b2PolygonShape polygon;
    b2CircleShape circle;
    if (piece.points.empty()) {
      const Vec2 c = synced_relative_.apply(piece.center);
      circle.m_p.Set(c.x, c.y);
      circle.m_radius = piece.radius * larger_scale(synced_relative_);
      if (!std::isfinite(circle.m_radius) || !(circle.m_radius > b2_linearSlop) || !std::isfinite(c.x) ||
          !std::isfinite(c.y))
        continue;
      def.shape = &circle;
    } else {
      std::vector<b2Vec2> corners;
      for (Vec2 v : piece.points) {
        const Vec2 p = synced_relative_.apply(v);
        corners.emplace_back(p.x, p.y);
      }
      if (!usable_polygon(corners)) continue;
      polygon.Set(corners.data(), static_cast<int32>(corners.size()));
      def.shape = &polygon;
    }
    fixtures_.push_back(body->CreateFixture(&def));
  }
}

void Collider2D::sync() {
  const Affine2 object_world = transform().world_matrix();
  if (rigidbody_) {
    const b2Body* body = rigidbody_->body_;
    const Affine2 relative =
        relative_to({{body->GetPosition().x, body->GetPosition().y}, body->GetAngle()}, object_world);
    // An object moving together with its body keeps the same relative matrix, so only a shift
    // against the body or a new scale costs a rebuild.
    if (!nearly_same(relative, synced_relative_)) build();
    return;
  }
  if (synced_ && same(object_world, synced_world_)) return;
  if (!own_body_ || !is_finite(object_world)) {
    build();
    return;
  }
  const Pose pose = rigid_part(object_world);
  // A pure move or turn changes the pose but not the relative matrix, so the fixtures can stay. An
  // empty list always builds, since a shape that was too small may have grown.
  if (fixtures_.empty() || !nearly_same(relative_to(pose, object_world), synced_relative_)) {
    build();
    return;
  }
  own_body_->SetTransform({pose.position.x, pose.position.y}, pose.radians);
  // synced_relative_ stays as built, so small differences are measured from the real shape and
  // cannot add up unnoticed.
  synced_world_ = object_world;
}

void Collider2D::lose_rigidbody() {
  fixtures_.clear();  // destroyed with the body
  rigidbody_ = nullptr;
  // Marks the collider as due for the build requested below; build_pending() skips entries that
  // were synced in the meantime.
  synced_ = false;
  physics_->request_build(*this);
}

Collider2D::~Collider2D() {
  if (physics_) physics_->remove(*this);
}

void Collider2D::remove_from_world() {
  if (!physics_) return;
  destroy_fixtures();
  // The contacts this ended go out while this collider still exists, so the other side hears of
  // an exit even when this one is being destroyed.
  physics_->deliver_contacts();
  if (own_body_) physics_->world_->DestroyBody(own_body_);
  own_body_ = nullptr;
  if (rigidbody_) rigidbody_->detach(*this);
  rigidbody_ = nullptr;
  synced_ = false;
  physics_->remove(*this);
  // Cleared last, because the steps above go through it; a repeated call then returns at once.
  physics_ = nullptr;
}

}  // namespace engine::physics
