// Scenario commands about the world under the camera: tapping things by name, finding items,
// moving and describing the camera.

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "backends/headless/scenario_runner.hpp"
#include "engine/core/engine.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/camera_controller.hpp"

namespace automation {
namespace {

engine::world::Camera* main_camera(engine::Engine& e) {
  auto* registry = e.find_service<engine::world::CameraRegistry>();
  return registry ? registry->main() : nullptr;
}

// The touch camera of the main camera, or else the first one in the hierarchy.
engine::world::CameraController* camera_controller(engine::Engine& e) {
  if (auto* cam = main_camera(e))
    if (auto* controller = cam->game_object().get_component<engine::world::CameraController>())
      return controller;
  engine::world::CameraController* found = nullptr;
  e.for_each_object([&](engine::GameObject& o) {
    if (!found && o.active_in_hierarchy()) found = o.get_component<engine::world::CameraController>();
  });
  return found;
}

// A point the collider holds, so the tap lands on the thing and not beside it: the object's own
// position unless the shape sits off it.
engine::Vec3 aim_point(engine::GameObject& o, const engine::physics::Collider2D& collider) {
  const engine::Vec3 p = o.transform().position();
  if (collider.overlap_point({p.x, p.y})) return p;
  const engine::Vec2 centre = collider.bounds().center();
  return {centre.x, centre.y, p.z};
}

nlohmann::json vec(engine::Vec3 v) { return {v.x, v.y, v.z}; }

// The tag the game gives an item of a level for as long as it may be collected.
constexpr const char* kFindableTag = "HidddenObject";

struct WorldTarget {
  engine::GameObject* object = nullptr;
  engine::physics::Collider2D* collider = nullptr;
  int seen = 0;  // how many candidates came before the search stopped
};

// The `wanted`-th (1-based, in hierarchy order) active object called `name` with a collider; with
// `findable_only`, only items that can still be collected count.
WorldTarget nth_with_collider(engine::Engine& e, const std::string& name, int wanted, bool findable_only) {
  WorldTarget t;
  e.for_each_object([&](engine::GameObject& o) {
    if (t.object || o.name() != name || !o.active_in_hierarchy() || o.pending_destroy()) return;
    if (findable_only && !o.compare_tag(kFindableTag)) return;
    auto* found = o.get_component<engine::physics::Collider2D>();
    if (found && ++t.seen == wanted) {
      t.object = &o;
      t.collider = found;
    }
  });
  return t;
}

int ordinal(const Command& c) { return c.args.size() > 1 ? static_cast<int>(*parse_number(c.args[1])) : 1; }

}  // namespace

void ScenarioRunner::register_world_commands() {
  // Taps the screen point of a target the camera shows; fails when it is off the screen.
  auto tap_target = [this](const Command& c, const WorldTarget& t) {
    engine::Engine& e = host_.engine();
    engine::world::Camera* cam = main_camera(e);
    if (!cam) {
      fail(c, "no main camera to see " + t.object->path());
      return;
    }
    const engine::Vec2 p = cam->world_to_screen(aim_point(*t.object, *t.collider));
    const engine::Vec2 screen = e.screen().size();
    if (!(p.x >= 0 && p.x < screen.x && p.y >= 0 && p.y < screen.y)) {
      fail(c, fmt::format("{} is at screen point ({:.1f}, {:.1f}), outside the {}x{} screen", t.object->path(),
                          p.x, p.y, e.screen().width(), e.screen().height()));
      return;
    }
    tap_at(p.x, p.y);
  };

  commands_["tap-item"] = [this, tap_target](const Command& c) {
    const WorldTarget t = nth_with_collider(host_.engine(), c.args[0], ordinal(c), false);
    if (!t.object) {
      fail(c, fmt::format("wanted active object {} called {} with a collider, found {}", ordinal(c), c.args[0],
                          t.seen));
      return;
    }
    tap_target(c, t);
  };

  // As a player does: the camera goes to the item, then the finger lands on it.
  commands_["find-item"] = [this, tap_target](const Command& c) {
    const WorldTarget t = nth_with_collider(host_.engine(), c.args[0], ordinal(c), true);
    if (!t.object) {
      fail(c, fmt::format("wanted findable item {} called {}, found {}", ordinal(c), c.args[0], t.seen));
      return;
    }
    auto* controller = camera_controller(host_.engine());
    if (!controller) {
      fail(c, "no camera controller to bring " + t.object->path() + " into view");
      return;
    }
    const engine::Vec3 aim = aim_point(*t.object, *t.collider);
    controller->look_at({aim.x, aim.y});
    tap_target(c, t);
  };

  commands_["look-at"] = [this](const Command& c) {
    auto* controller = camera_controller(host_.engine());
    if (!controller) {
      fail(c, "no camera controller in the scene");
      return;
    }
    controller->look_at(
        {static_cast<float>(*parse_number(c.args[0])), static_cast<float>(*parse_number(c.args[1]))});
  };

  dumps_["camera"] = [this](const Command& c) {
    engine::Engine& e = host_.engine();
    nlohmann::json j;
    if (auto* controller = camera_controller(e)) {
      const engine::world::CameraDescription d = controller->describe();
      j["position"] = vec(d.position);
      j["orthographic_size"] = d.orthographic_size;
      j["zoom_min"] = d.zoom_min;
      j["zoom_max"] = d.zoom_max;
      j["boundary"] = d.boundary ? nlohmann::json{{"x", d.boundary->x},
                                                  {"y", d.boundary->y},
                                                  {"w", d.boundary->w},
                                                  {"h", d.boundary->h}}
                                 : nlohmann::json(nullptr);
      j["touch_input"] = d.touch_input_enabled;
      j["camera_controller"] = d.camera_controller_enabled;
      j["draggable"] = d.draggable;
    } else if (auto* cam = main_camera(e)) {
      // A plain camera: no zoom limits, boundary or touch input to speak of.
      j["position"] = vec(cam->transform().position());
      j["orthographic_size"] = cam->orthographic_size;
      j["touch_input"] = false;
    } else {
      fail(c, "no camera in the scene");
      return;
    }
    emit(j.dump());
  };
}

}  // namespace automation
