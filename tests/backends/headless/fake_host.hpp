#pragma once
// A bare engine with one scene, "Main", holding a little of everything the scenario commands
// reach: plain objects, an interface canvas with buttons, a touch camera over tappable items, and
// an analytics log behind the probes. Taps, picks and clicks are logged so scripts can check them.
//
//   Main/Root, Main/Root/Panel, Main/Root/Hidden (inactive)
//   Main/Canvas/Play (button, text "Play", fill 0.25), Main/Canvas/Locked (not interactable),
//   Main/Canvas/Off (inactive button), Main/Canvas/Label (text only)
//   Main/Main Camera at the origin, half-height 10 world units on a 1080 × 1920 screen, so one
//   unit is 96 pixels and world (x, y) shows at screen (540 + 96x, 960 + 96y); boundary ±20.
//   Items with box colliders of 2 × 2: Teddy at (1, 1) and (-2, -3) (before them a Teddy without
//   a collider and a hidden one), Far at (100, 0), Offset at (0, 5) with its box 3 units right.
//   Findable items (tagged as the game tags items still to collect): Gem at (15, 10) and (-15, -15),
//   both out of the first view, after a Gem at (3, 3) that was already found (untagged); Lost at
//   (100, 0), beyond the boundary.

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "backends/headless/scenario_runner.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/probes.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/camera_controller.hpp"
#include "engine/world/touch_input_controller.hpp"

namespace headless_test {

class FakeHost : public automation::AppHost {
 public:
  FakeHost() {
    engine::log::add_sink(ring_);
    start();
  }
  ~FakeHost() override { engine::log::remove_sink(ring_); }
  engine::Engine& engine() override { return *engine_; }
  engine::log::RingSink& log_ring() override { return *ring_; }
  void step_frame() override { engine_->step(1.0 / 60); }
  void restart() override {
    ++restarts;
    start();
  }
  void crash() override { start(); }

  int restarts = 0;
  // The analytics log; it outlives restarts, as the one on disk does.
  std::vector<engine::RecordedEvent> events;

 private:
  void start() {
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>();
    engine::Probes& probes = engine_->service<engine::Probes>();
    probes.events_since = [this](std::uint64_t after) {
      std::vector<engine::RecordedEvent> out;
      for (const auto& e : events)
        if (e.seq > after) out.push_back(e);
      return out;
    };
    probes.last_event_seq = [this] { return events.empty() ? 0 : events.back().seq; };
    engine_->scenes().register_builder("Main", [this](engine::Scene&) { build(); });
    engine_->scenes().load("Main");
    engine_->step(1.0 / 60);
  }

  void build() {
    engine::Engine& e = *engine_;
    engine::log::info("scene built");
    engine::GameObject* root = e.create("Root");
    e.create("Panel", root);
    e.create("Hidden", root)->set_active(false);

    engine::ui::Canvas* canvas = engine::ui::create_canvas(e, "Canvas");
    auto button = [&](const char* name) {
      engine::GameObject& o = engine::ui::create_element(canvas->game_object(), name)->game_object();
      auto* b = o.add_component<engine::ui::Button>();
      b->on_click.add([this, name] {
        engine::log::info(std::string(name) + " pressed");
        events.push_back(
            {events.size() + 1, "firebase", "button_pressed", {{"button", name}, {"level", "3"}}});
      });
      return &o;
    };
    engine::GameObject* play = button("Play");
    play->add_component<engine::ui::Text>()->text = "Play";
    play->add_component<engine::ui::Image>()->set_fill_amount(0.25f);
    button("Locked")->get_component<engine::ui::Button>()->interactable = false;
    button("Off")->set_active(false);
    engine::ui::create_element(canvas->game_object(), "Label")
        ->game_object()
        .add_component<engine::ui::Text>()
        ->text = "Hello there";

    engine::GameObject* cam = e.create("Main Camera");
    cam->set_tag("MainCamera");
    cam->transform().set_position({0, 0, -10});
    cam->add_component<engine::world::Camera>()->orthographic_size = 10;
    cam->add_component<engine::world::TouchInputController>();
    auto* controller = cam->add_component<engine::world::CameraController>();
    controller->set_boundary(engine::Rect{-20, -20, 40, 40});
    controller->picked.add([](const engine::world::PickHit& hit) {
      const engine::Vec3 p = hit.game_object->transform().position();
      engine::log::info("picked " + hit.game_object->name() + " at " + std::to_string(static_cast<int>(p.x)) +
                        "," + std::to_string(static_cast<int>(p.y)));
    });

    e.create("Teddy");
    item("Teddy", {5, 5, 0})->set_active(false);
    item("Teddy", {1, 1, 0});
    item("Teddy", {-2, -3, 0});
    item("Far", {100, 0, 0});
    item("Offset", {0, 5, 0})->get_component<engine::physics::BoxCollider2D>()->set_offset({3, 0});
    item("Gem", {3, 3, 0});
    item("Gem", {15, 10, 0})->set_tag("HidddenObject");
    item("Gem", {-15, -15, 0})->set_tag("HidddenObject");
    item("Lost", {100, 0, 0})->set_tag("HidddenObject");
  }

  engine::GameObject* item(const char* name, engine::Vec3 at) {
    engine::GameObject* o = engine_->create(name);
    o->transform().set_position(at);
    o->add_component<engine::physics::BoxCollider2D>()->set_size({2, 2});
    return o;
  }

  std::shared_ptr<engine::log::RingSink> ring_ = std::make_shared<engine::log::RingSink>();
  std::unique_ptr<engine::Engine> engine_;
};

struct Outcome {
  int code;
  std::string out;
};

inline Outcome run(FakeHost& host, const std::string& script, bool interactive = false) {
  std::ostringstream out;
  automation::ScenarioRunner runner(host, out);
  std::istringstream in(script);
  const int code = runner.run(in, interactive);
  return {code, out.str()};
}

inline Outcome run(const std::string& script, bool interactive = false) {
  FakeHost host;
  return run(host, script, interactive);
}

}  // namespace headless_test
