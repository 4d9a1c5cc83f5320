/*
 * Builds a GameObject hierarchy from a JSON node. The recursive build_node creates each object,
 * records its id, sets its transform and runs the component readers before it goes on to the
 * children. Readers queue links in the shared LinkContext, and build resolves them after the whole
 * tree exists but still inside the batch. Bad input is gathered as problem texts instead of ending
 * the build, while the read helpers quietly return their fallback.
 */
#include "engine/prefab/object_data.hpp"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/json/outside.hpp"

namespace engine::data {

using json::fits_float;

// Only queues the request, because the target node may come later in the document.
void LinkContext::link(const std::string& id, std::function<void(GameObject*)> assign) {
  pending_.push_back({id, std::move(assign)});
}

void LinkContext::link(const nlohmann::json& value, std::function<void(GameObject*)> assign) {
  if (value.is_string()) link(value.get<std::string>(), std::move(assign));
}

float read_float(const nlohmann::json& j, const char* key, float fallback) {
  auto it = j.find(key);
  return it != j.end() && fits_float(*it) ? it->get<float>() : fallback;
}

// Unsigned values are read separately because a large one would wrap as signed:
// 18446744073709551615 would turn into -1 and pass the range check. A number written as 3.0 is not
// an integer here and gives the fallback.
int read_int(const nlohmann::json& j, const char* key, int fallback) {
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  if (it->is_number_unsigned()) {
    const auto v = it->get<std::uint64_t>();
    return std::in_range<int>(v) ? static_cast<int>(v) : fallback;
  }
  if (!it->is_number_integer()) return fallback;
  const auto v = it->get<std::int64_t>();
  return std::in_range<int>(v) ? static_cast<int>(v) : fallback;
}

bool read_bool(const nlohmann::json& j, const char* key, bool fallback) {
  auto it = j.find(key);
  return it != j.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

std::string read_string(const nlohmann::json& j, const char* key, const std::string& fallback) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}

namespace {
// Checks the extra elements too, so [1, 2, "x"] is refused even where two numbers are enough.
bool numbers(const nlohmann::json& a, std::size_t min_size) {
  if (!a.is_array() || a.size() < min_size) return false;
  for (const auto& v : a)
    if (!fits_float(v)) return false;
  return true;
}
}  // namespace

// Two numbers are enough; z then comes from the fallback.
Vec3 read_vec3(const nlohmann::json& j, const char* key, Vec3 fallback) {
  auto it = j.find(key);
  if (it == j.end() || !numbers(*it, 2)) return fallback;
  const auto& a = *it;
  return {a[0].get<float>(), a[1].get<float>(), a.size() > 2 ? a[2].get<float>() : fallback.z};
}

// A single number fills both axes, so a scale of 2 gives {2, 2}.
Vec2 read_vec2(const nlohmann::json& j, const char* key, Vec2 fallback) {
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  if (fits_float(*it)) return {it->get<float>(), it->get<float>()};
  if (!numbers(*it, 2)) return fallback;
  return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

// With three numbers alpha is 1, whatever the fallback's alpha is.
Color read_color(const nlohmann::json& j, const char* key, Color fallback) {
  auto it = j.find(key);
  if (it == j.end() || !numbers(*it, 3)) return fallback;
  const auto& a = *it;
  return {a[0].get<float>(), a[1].get<float>(), a[2].get<float>(), a.size() > 3 ? a[3].get<float>() : 1.f};
}

GameObject* ObjectBuilder::build_node(const nlohmann::json& node, GameObject* parent, LinkContext& ctx,
                                      int depth) const {
  if (!node.is_object()) {
    ctx.problem("a node is not an object");
    return nullptr;
  }
  // Parsed files are capped already; a document put together in code is held to the same depth.
  if (depth > json::outside_depth_limit) {
    ctx.problem("nodes nested deeper than " + std::to_string(json::outside_depth_limit) + " levels");
    return nullptr;
  }
  Engine& e = Engine::current();
  GameObject* o = e.create(read_string(node, "name", "GameObject"), parent);
  o->set_tag(read_string(node, "tag", "Untagged"));
  if (const std::string id = read_string(node, "id"); !id.empty()) {
    // emplace keeps the first entry, so links to a repeated id go to the object built first. The
    // second object is still built.
    if (!ctx.ids_.emplace(id, o).second) ctx.problem("id '" + id + "' is used twice");
  }
  Transform& t = o->transform();
  t.local_position = read_vec3(node, "position", {});
  t.local_euler.z = read_float(node, "rotation", 0);
  const Vec2 s = read_vec2(node, "scale", {1, 1});
  t.local_scale = {s.x, s.y, 1};

  if (auto comps = node.find("components"); comps != node.end() && comps->is_array()) {
    for (const auto& c : *comps) {
      const std::string type = c.is_object() ? read_string(c, "type") : std::string();
      const ComponentReader* reader = readers_.find(type);
      if (!reader) {
        ctx.problem("unknown component type '" + type + "' on " + o->name());
        continue;
      }
      // An exception from a reader costs only this component: the loop goes on, and whatever the
      // reader did before throwing stays.
      try {
        (*reader)(*o, c, ctx);
      } catch (const std::exception& ex) {
        ctx.problem("component " + type + " on " + o->name() + ": " + ex.what());
      }
    }
  }
  if (auto kids = node.find("children"); kids != node.end() && kids->is_array()) {
    // The result is ignored on purpose: a refused child has already been reported, and its
    // siblings are still built.
    for (const auto& k : *kids) build_node(k, o, ctx, depth + 1);
  }
  // Inactive last, so children are built under a parent whose state is final.
  if (!read_bool(node, "active", true)) o->set_active(false);
  return o;
}

BuildResult ObjectBuilder::build(const nlohmann::json& node, GameObject* parent) const {
  BuildResult result;
  LinkContext ctx;
  {
    // The inner block sets the life of the batch. Links have to be assigned before it closes, so
    // that components find their linked fields filled when they are created.
    Engine::Batch batch(Engine::current());
    result.root = build_node(node, parent, ctx, 1);
    for (auto& p : ctx.pending_) {
      auto it = ctx.ids_.find(p.id);
      // For an unknown id assign is not called, so the field keeps the value it had.
      if (it == ctx.ids_.end()) {
        ctx.problem("link to unknown id '" + p.id + "'");
        continue;
      }
      p.assign(it->second);
    }
  }
  // Problems are moved out last, since resolving links can still add some.
  result.problems = std::move(ctx.problems_);
  return result;
}

}  // namespace engine::data
