/*
 * Turns the JSON fields of four component types into components on a GameObject.
 * add_world_component_readers registers one reader for each type name. A reader adds its component
 * first and then overwrites the defaults, handing the component's present value to each lookup as
 * the fallback. The collider readers check the shape before setting it, report an unusable one
 * through the link context, and finish with the offset and trigger flag that all three share.
 */
#include "engine/world/component_readers.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/sprite.hpp"
#include "engine/json/outside.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/polygon_collider2d.hpp"
#include "engine/physics/polygon_split.hpp"
#include "engine/world/sprite_renderer.hpp"

namespace engine::world {
namespace {

using nlohmann::json;

// NaN already fails the comparison; the finite check is there to keep out infinity.
bool positive(float v) { return std::isfinite(v) && v > 0; }

void read_common(physics::Collider2D& c, const json& fields) {
  c.set_offset(data::read_vec2(fields, "offset", c.offset()));
  c.set_trigger(data::read_bool(fields, "isTrigger", c.is_trigger()));
}

void read_sprite_renderer(GameObject& o, const json& fields, data::LinkContext&) {
  auto* r = o.add_component<SpriteRenderer>();
  // An empty name leaves the sprite as it was, so the library gets no entry under an empty name.
  if (const std::string name = data::read_string(fields, "sprite"); !name.empty()) {
    SpriteLibrary& library = o.engine().service<SpriteLibrary>();
    r->sprite = library.get_or_add(name);
  }
  r->sorting_order = data::read_int(fields, "order", r->sorting_order);
  r->color = data::read_color(fields, "color", r->color);
  r->flip_x = data::read_bool(fields, "flipX", r->flip_x);
  r->flip_y = data::read_bool(fields, "flipY", r->flip_y);
}

void read_box_collider(GameObject& o, const json& fields, data::LinkContext& ctx) {
  auto* c = o.add_component<physics::BoxCollider2D>();
  const Vec2 size = data::read_vec2(fields, "size", c->size());
  // Both sides must pass: a size of [2, 0] is reported and the default size stays, while offset
  // and trigger are still read below.
  if (positive(size.x) && positive(size.y))
    c->set_size(size);
  else
    ctx.problem("BoxCollider2D on " + o.name() + " has an unusable size");
  read_common(*c, fields);
}

void read_circle_collider(GameObject& o, const json& fields, data::LinkContext& ctx) {
  auto* c = o.add_component<physics::CircleCollider2D>();
  const float radius = data::read_float(fields, "radius", c->radius());
  if (positive(radius))
    c->set_radius(radius);
  else
    ctx.problem("CircleCollider2D on " + o.name() + " has an unusable radius");
  read_common(*c, fields);
}

// Corners as [x, y] pairs; anything else leaves the outline empty.
std::vector<Vec2> read_outline(const json& fields) {
  std::vector<Vec2> points;
  const auto it = fields.find("points");
  if (it == fields.end() || !it->is_array()) return points;
  for (const json& corner : *it) {
    // One bad corner discards the whole outline, since leaving out just that corner would quietly
    // give a different shape. The checks come before get, which throws on a value that is not a
    // number.
    if (!corner.is_array() || corner.size() != 2 || !engine::json::fits_float(corner[0]) ||
        !engine::json::fits_float(corner[1]))
      return {};
    points.push_back({corner[0].get<float>(), corner[1].get<float>()});
  }
  return points;
}

void read_polygon_collider(GameObject& o, const json& fields, data::LinkContext& ctx) {
  auto* c = o.add_component<physics::PolygonCollider2D>();
  std::vector<Vec2> points = read_outline(fields);
  // The split serves only as a check here: its pieces are dropped, and the collider takes the
  // whole outline, moved in once the check has read it.
  if (const auto split = physics::split_into_convex_pieces(points); !split.problem.empty())
    ctx.problem("PolygonCollider2D on " + o.name() + " has an unusable outline: " + split.problem);
  else
    c->set_points(std::move(points));
  read_common(*c, fields);
}

}  // namespace

void add_world_component_readers(data::ComponentReaders& readers) {
  readers.add("SpriteRenderer", read_sprite_renderer);
  readers.add("BoxCollider2D", read_box_collider);
  readers.add("CircleCollider2D", read_circle_collider);
  readers.add("PolygonCollider2D", read_polygon_collider);
}

}  // namespace engine::world
