// Scenario commands about the world under the camera: tapping things by name, finding items,
// moving and describing the camera.

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "backends/headless/findable_items.hpp"
#include "backends/headless/scenario_runner.hpp"
#include "engine/core/engine.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/camera_controller.hpp"

namespace automation {
namespace {

nlohmann::json vec(engine::Vec3 v) { return {v.x, v.y, v.z}; }

int ordinal(const Command& c) { return c.args.size() > 1 ? static_cast<int>(*parse_number(c.args[1])) : 1; }

}  // namespace

void ScenarioRunner::register_world_commands() {
  // Taps the screen point of a target the camera shows; fails when it is off the screen.
  auto tap_target = [this](const Command& c, const WorldTarget& t) {
    engine::Engine& e = host_.engine();
    const std::optional<engine::Vec2> p = screen_point(e, t);
    if (!p) {
      fail(c, "no main camera to see " + t.object->path());
      return;
    }
    if (!on_screen(e, *p)) {
      fail(c, fmt::format("{} is at screen point ({:.1f}, {:.1f}), outside the {}x{} screen",
                          t.object->path(), p->x, p->y, e.screen().width(), e.screen().height()));
      return;
    }
    tap_at(p->x, p->y);
  };

  commands_["tap-item"] = [this, tap_target](const Command& c) {
    const WorldTarget t = nth_with_collider(host_.engine(), c.args[0], ordinal(c), false);
    if (!t.object) {
      fail(c, fmt::format("wanted active object {} called {} with a collider, found {}", ordinal(c),
                          c.args[0], t.seen));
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
    if (!bring_into_view(host_.engine(), t)) {
      fail(c, "no camera controller to bring " + t.object->path() + " into view");
      return;
    }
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
