/*
 * Builds a scene with one object that moves to and fro without end, and logs its position from a
 * routine. The tween and the routine run independently, both advanced by the engine's frames.
 */
#include "apps/app/demo_scene.hpp"

#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/tween/tween.hpp"

namespace findables {
namespace {

// Logs once a second so a headless run shows the frame loop, routines and tweens at work.
class Heartbeat : public engine::Component {
 protected:
  void on_first_frame() override { start_routine(beat()); }

 private:
  engine::Routine beat() {
    // The loop has no exit; each pass suspends at the wait, so the first line appears after one
    // second.
    for (int i = 1;; ++i) {
      co_await engine::wait_seconds(1);
      const engine::Vec3 p = transform().position();
      engine::log::info(fmt::format("second {}: {} objects, drifter at ({:.2f}, {:.2f})", i,
                                    engine().object_count(), p.x, p.y));
    }
  }
};

}  // namespace

void build_demo_scene(engine::Scene&) {
  engine::Engine& e = engine::Engine::current();
  engine::GameObject* drifter = e.create("Drifter");
  drifter->add_component<Heartbeat>();
  // Two seconds out and two back, so a full round takes four; -1 repeats it endlessly.
  engine::tween::move(drifter->transform(), {4, 2, 0}, 2.0)
      ->set_ease(engine::tween::Ease::InOutSine)
      ->set_loops(-1, engine::tween::LoopType::Yoyo);
  engine::log::info("Demo scene ready");
}

}  // namespace findables
