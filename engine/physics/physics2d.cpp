/*
 * Runs the Box2D world in fixed steps and answers point, area and ray queries against it. The
 * frame's physics phase calls advance(), which runs as many steps as the elapsed time covers; each
 * step copies transforms into the world, solves, writes the results back and then hands out
 * contacts. Another sync at the end of the frame brings in what moved since. Queries run pending
 * builds but do not sync, so they see transforms as of the last sync. Colliders and bodies are
 * listed by raw pointer and must be removed before they die.
 */
#include "engine/physics/physics2d.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/contact_handler2d.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace engine::physics {
namespace {

constexpr int velocity_iterations = 8;
constexpr int position_iterations = 3;
// Box2D needs an end point for a ray; nothing in a scene is this far away.
constexpr float longest_ray = 1e6f;

// Relies on Collider2D::build() having stored a Collider2D pointer in the fixture's user data.
Collider2D* collider_of(b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

// A query reports each piece of a shape; a shape of one piece can only come once, which keeps a
// query under a crowd of shapes linear.
void add_once(std::vector<Collider2D*>& out, Collider2D* c) {
  if (c->piece_count() > 1 && std::find(out.begin(), out.end(), c) != out.end()) return;
  out.push_back(c);
}

class PointQuery : public b2QueryCallback {
 public:
  PointQuery(b2Vec2 point, bool triggers, std::vector<Collider2D*>& out)
      : point_(point), triggers_(triggers), out_(out) {}
  bool ReportFixture(b2Fixture* fixture) override {
    // Box2D picks candidates by bounding box alone; TestPoint() decides whether the point is
    // really inside the shape.
    if ((triggers_ || !fixture->IsSensor()) && fixture->TestPoint(point_))
      add_once(out_, collider_of(fixture));
    return true;
  }

 private:
  b2Vec2 point_;
  bool triggers_;
  std::vector<Collider2D*>& out_;
};

class AreaQuery : public b2QueryCallback {
 public:
  AreaQuery(const b2AABB& box, bool triggers, std::vector<Collider2D*>& out)
      : triggers_(triggers), out_(out) {
    const b2Vec2 c = box.GetCenter(), e = box.GetExtents();
    // The half extents have a floor of b2_linearSlop, so an area with two equal corners still
    // forms a polygon that can be tested.
    shape_.SetAsBox(std::max(e.x, b2_linearSlop), std::max(e.y, b2_linearSlop), c, 0);
  }
  bool ReportFixture(b2Fixture* fixture) override {
    if (!triggers_ && fixture->IsSensor()) return true;
    const b2Shape* shape = fixture->GetShape();
    const b2Transform& xf = fixture->GetBody()->GetTransform();
    // shape_ was built in world coordinates, so it needs no transform of its own, while the
    // fixture's shape needs its body's.
    b2Transform identity;
    identity.SetIdentity();
    for (int32 child = 0; child < shape->GetChildCount(); ++child)
      if (b2TestOverlap(shape, child, &shape_, 0, xf, identity)) {
        add_once(out_, collider_of(fixture));
        break;
      }
    return true;
  }

 private:
  b2PolygonShape shape_;
  bool triggers_;
  std::vector<Collider2D*>& out_;
};

class RayQuery : public b2RayCastCallback {
 public:
  RayQuery(bool triggers, bool nearest_only) : triggers_(triggers), nearest_only_(nearest_only) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override {
    if (!triggers_ && fixture->IsSensor()) return -1;  // look through it
    hits.push_back({collider_of(fixture), {point.x, point.y}, {normal.x, normal.y}, fraction});
    // The return value steers Box2D: -1 ignores the fixture, the fraction cuts the ray short at
    // this hit, and 1 keeps its full length. Cutting still lets nearer fixtures report later, so
    // `hits` may hold several entries even for a nearest-only ray.
    return nearest_only_ ? fraction : 1;
  }
  std::vector<RaycastHit2D> hits;  // distance holds the fraction until the caller scales it

 private:
  bool triggers_;
  bool nearest_only_;
};

void call_handlers(const Ref<Collider2D>& self, const Ref<Collider2D>& other, bool trigger, bool begin) {
  if (!self || !other) return;
  // Handlers are collected before any is called, because a handler may add or remove components
  // and upset a walk over the object's list.
  std::vector<Ref<Component>> handlers;
  auto collect = [&](const GameObject& object) {
    for (const auto& c : object.components())
      if (dynamic_cast<ContactHandler2D*>(c.get()) && c->is_active_and_enabled())
        handlers.emplace_back(c.get());
  };
  collect(self->game_object());
  // A rigidbody on the collider's own object is skipped here, or its handlers would be called
  // twice.
  if (const Rigidbody2D* rb = self->attached_rigidbody(); rb && &rb->game_object() != &self->game_object())
    collect(rb->game_object());
  for (const auto& h : handlers) {
    // Checked again before each call, since an earlier handler may have destroyed or disabled this
    // one, or destroyed the other collider.
    if (!h || !other || !h->is_active_and_enabled()) continue;
    auto* handler = dynamic_cast<ContactHandler2D*>(h.get());
    // An exception is logged per handler, so the remaining handlers still hear of the contact.
    try {
      if (trigger && begin)
        handler->on_trigger_enter_2d(*other);
      else if (trigger)
        handler->on_trigger_exit_2d(*other);
      else if (begin)
        handler->on_collision_enter_2d(*other);
      else
        handler->on_collision_exit_2d(*other);
    } catch (const std::exception& e) {
      log::error("Exception in " + h->type_name() + " contact handler on " + h->game_object().name() + ": " +
                 e.what());
    }
  }
}

}  // namespace

// Box2D reports contacts from inside its step and while fixtures are destroyed: they are only
// written down here and handed out once the world is unlocked.
class Physics2D::ContactQueue : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override { record(contact, true); }
  void EndContact(b2Contact* contact) override { record(contact, false); }
  std::vector<ContactEvent> events;

 private:
  void record(b2Contact* contact, bool begin) {
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    // The colliders and the trigger flag are read now, as the fixtures may be gone by the time the
    // event is delivered.
    events.push_back({collider_of(a), collider_of(b), a->IsSensor() || b->IsSensor(), begin});
  }
};

Physics2D::Physics2D(Engine& engine)
    : engine_(engine),
      world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))),
      contacts_(std::make_unique<ContactQueue>()) {
  world_->SetContactListener(contacts_.get());
  // Both listeners capture `this`, so the destructor has to remove them.
  physics_listener_ = engine_.phase(Phase::Physics).add([this] { advance(engine_.time().delta_time()); });
  frame_end_listener_ = engine_.phase(Phase::FrameEnd).add([this] { sync_transforms(); });
}

Physics2D::~Physics2D() {
  engine_.phase(Phase::Physics).remove(physics_listener_);
  engine_.phase(Phase::FrameEnd).remove(frame_end_listener_);
  // Components that outlive the world must not touch it again.
  for (Collider2D* c : colliders_) {
    c->fixtures_.clear();
    c->own_body_ = nullptr;
    c->rigidbody_ = nullptr;
    c->physics_ = nullptr;
  }
  for (Rigidbody2D* rb : bodies_) {
    rb->attached_.clear();
    rb->body_ = nullptr;
    rb->physics_ = nullptr;
  }
  world_->SetContactListener(nullptr);
}

Vec2 Physics2D::gravity() const {
  const b2Vec2 g = world_->GetGravity();
  return {g.x, g.y};
}

void Physics2D::set_gravity(Vec2 gravity) { world_->SetGravity({gravity.x, gravity.y}); }

void Physics2D::add(Collider2D& collider) {
  collider.slot_ = colliders_.size();
  colliders_.push_back(&collider);
}

void Physics2D::remove(Collider2D& collider) {
  const std::size_t slot = collider.slot_;
  // After a removal the slot is out of range or holds another collider, so removing twice does
  // nothing.
  if (slot >= colliders_.size() || colliders_[slot] != &collider) return;
  // The last entry fills the gap, which makes removal constant-time but changes the order: taking
  // A from [A, B, C] leaves [C, B], with C's slot now 0.
  colliders_[slot] = colliders_.back();
  colliders_[slot]->slot_ = slot;
  colliders_.pop_back();
}

void Physics2D::add(Rigidbody2D& body) {
  body.slot_ = bodies_.size();
  bodies_.push_back(&body);
}

void Physics2D::remove(Rigidbody2D& body) {
  const std::size_t slot = body.slot_;
  if (slot >= bodies_.size() || bodies_[slot] != &body) return;
  bodies_[slot] = bodies_.back();
  bodies_[slot]->slot_ = slot;
  bodies_.pop_back();
}

void Physics2D::request_build(Collider2D& collider) { pending_builds_.emplace_back(&collider); }

void Physics2D::build_pending() {
  if (pending_builds_.empty()) return;
  // The list is moved out first, so a build requested during this loop waits in a fresh list
  // instead of changing the one being walked.
  const auto pending = std::move(pending_builds_);
  pending_builds_.clear();
  for (const auto& c : pending)
    if (c && c->physics_ == this && !c->synced_) c->build();
}

void Physics2D::sync_transforms() {
  build_pending();
  // Bodies go first: colliders measure themselves against their body's pose, and a body that had
  // not yet followed its object would make them look shifted and rebuild.
  for (Rigidbody2D* rb : bodies_) rb->follow_transform();
  for (Collider2D* c : colliders_) c->sync();
}

void Physics2D::advance(double seconds) {
  // Time short of a full step is carried over: with a step of 0.02 s, a frame of 0.05 s runs two
  // steps and leaves 0.01 s for the next frame.
  accumulator_ += seconds;
  // The margin keeps three frames of 1/60 s from rounding down to one step short.
  constexpr double margin = 1e-9;
  while (accumulator_ + margin >= Time::fixed_delta_time) {
    accumulator_ -= Time::fixed_delta_time;
    step_once();
  }
  // Shapes that left the world between steps (hidden, destroyed) end their contacts now.
  deliver_contacts();
}

void Physics2D::step_once() {
  sync_transforms();
  world_->Step(static_cast<float>(Time::fixed_delta_time), velocity_iterations, position_iterations);
  // Transforms are written before contacts go out, so handlers see objects where the step left
  // them.
  for (Rigidbody2D* rb : bodies_) rb->write_transform();
  deliver_contacts();
}

void Physics2D::deliver_contacts() {
  // Handlers may hide colliders, which ends more contacts: keep going until none are left.
  while (!contacts_->events.empty()) {
    // Events are moved out before the calls, so those a handler causes land in an empty queue. A
    // nested delivery, as when a handler hides a collider, then hands out only the new ones.
    const auto events = std::move(contacts_->events);
    contacts_->events.clear();
    for (const auto& e : events) {
      // Each side is told about the other in turn, with itself as the receiver.
      call_handlers(e.a, e.b, e.trigger, e.begin);
      call_handlers(e.b, e.a, e.trigger, e.begin);
    }
  }
}

void Physics2D::overlap_point(Vec2 world_point, std::vector<Collider2D*>& out) {
  // Cleared even when the point turns out invalid, so a reused vector never keeps old results.
  out.clear();
  build_pending();
  const b2Vec2 p(world_point.x, world_point.y);
  if (!p.IsValid()) return;
  PointQuery query(p, queries_hit_triggers, out);
  b2AABB box;
  box.lowerBound = p;
  box.upperBound = p;
  world_->QueryAABB(&query, box);
}

std::vector<Collider2D*> Physics2D::overlap_point(Vec2 world_point) {
  std::vector<Collider2D*> out;
  overlap_point(world_point, out);
  return out;
}

std::vector<Collider2D*> Physics2D::overlap_area(Vec2 corner_a, Vec2 corner_b) {
  std::vector<Collider2D*> out;
  build_pending();
  b2AABB box;
  // The corners may be any two opposite ones: (3, 0) and (1, 2) give a box from (1, 0) to (3, 2).
  box.lowerBound.Set(std::min(corner_a.x, corner_b.x), std::min(corner_a.y, corner_b.y));
  box.upperBound.Set(std::max(corner_a.x, corner_b.x), std::max(corner_a.y, corner_b.y));
  if (!box.IsValid()) return out;
  AreaQuery query(box, queries_hit_triggers, out);
  world_->QueryAABB(&query, box);
  return out;
}

std::vector<RaycastHit2D> Physics2D::cast_ray(Vec2 origin, Vec2 direction, float distance,
                                              bool nearest_only) {
  build_pending();
  const float length = direction.length();
  // An infinite distance is allowed and becomes longest_ray.
  distance = std::min(distance, longest_ray);
  // The comparisons are negated so that NaN fails them too, along with a zero direction or a
  // distance of zero or less.
  if (!(length > 0) || !std::isfinite(length) || !(distance > 0)) return {};
  const Vec2 unit = direction / length;
  const b2Vec2 from(origin.x, origin.y);
  const b2Vec2 to(origin.x + unit.x * distance, origin.y + unit.y * distance);
  if (!from.IsValid() || !to.IsValid()) return {};
  RayQuery query(queries_hit_triggers, nearest_only);
  world_->RayCast(&query, from, to);
  // Box2D gives a fraction of the ray: 0.25 along a ray of length 8 is a distance of 2.
  for (auto& hit : query.hits) hit.distance *= distance;
  // Box2D reports hits in no particular order; sorting before the duplicates are dropped is what
  // makes the kept hit the nearest.
  std::stable_sort(query.hits.begin(), query.hits.end(),
                   [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
  // A collider made of several pieces is reported once, at its nearest piece.
  std::vector<RaycastHit2D> out;
  for (const auto& hit : query.hits)
    if (std::none_of(out.begin(), out.end(),
                     [&](const RaycastHit2D& h) { return h.collider == hit.collider; }))
      out.push_back(hit);
  return out;
}

std::vector<RaycastHit2D> Physics2D::raycast_all(Vec2 origin, Vec2 direction, float distance) {
  return cast_ray(origin, direction, distance, false);
}

std::optional<RaycastHit2D> Physics2D::raycast(Vec2 origin, Vec2 direction, float distance) {
  auto hits = cast_ray(origin, direction, distance, true);
  if (hits.empty()) return std::nullopt;
  // The hits come back sorted, so the front one is the nearest.
  return hits.front();
}

}  // namespace engine::physics
