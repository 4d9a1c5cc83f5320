/*
 * Reports app activation on the first frame and whenever a pause ends, initialising the SDK first
 * if needed. The pause subscription lasts from creation to destruction.
 */
#include "game/services/fb_init.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/device/application.hpp"
#include "sdk/social/facebook.hpp"

void FBInit::on_created() {
  if (!game_object().parent()) engine().keep_across_loads(&game_object());
  // The listener captures a bare this, so on_destroyed must remove it by the saved id before the
  // component goes away.
  pause_listener_ = engine().service<engine::Application>().pause_changed.add([this](bool paused) {
    if (!paused) report_activation();
  });
}

void FBInit::on_first_frame() { report_activation(); }

void FBInit::on_destroyed() { engine().service<engine::Application>().pause_changed.remove(pause_listener_); }

void FBInit::report_activation() {
  auto& facebook = engine().service<sdk::Facebook>();
  if (facebook.is_initialized()) {
    facebook.activate_app();
    return;
  }
  // The SDK outlives this component; its completion must not reach a destroyed one.
  facebook.init([self = engine::Ref<FBInit>(this)] {
    if (!self) return;
    auto& sdk = self->engine().service<sdk::Facebook>();
    // Readiness is tested again because completion alone does not prove that initialisation
    // succeeded.
    if (sdk.is_initialized()) sdk.activate_app();
  });
}
