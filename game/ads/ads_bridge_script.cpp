/*
 * Registers the first bridge as the live instance, keeps it across scene loads and starts the ad
 * framework on its first frame.
 */
#include "game/ads/ads_bridge_script.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "game/ads/orvanta.hpp"
#include "game/services/live_instance.hpp"

namespace {
engine::Ref<AdsBridgeScript> live_bridge;
}

AdsBridgeScript* AdsBridgeScript::Instance() { return find_live_instance(live_bridge); }

void AdsBridgeScript::on_created() {
  if (!live_bridge) live_bridge = this;
  engine().keep_across_loads(&game_object());
}

void AdsBridgeScript::on_first_frame() { initialize(); }

void AdsBridgeScript::initialize() {
  Orvanta::Instance().initOrvanta(Orvanta::AdmobAdPosition::Bottom, Orvanta::MaxBannerPosition::BottomCenter, false);
}

void AdsBridgeScript::on_destroyed() {
  // A later bridge that never took the reference must not clear it when destroyed.
  if (live_bridge.get() == this) live_bridge = nullptr;
}
