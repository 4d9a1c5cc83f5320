/*
 * Builds the two helper objects under the ad framework, hands them over inactive and then has the
 * framework enable them, stepping the engine between the stages so that queued answers can arrive.
 */
#include "testing/analytics_services.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "game/ads/orvanta.hpp"
#include "game/services/byte_brew_helper.hpp"
#include "game/services/firebase_manager.hpp"
#include "game/services/orvanta_apps_flyer.hpp"

namespace game_support {

namespace {
void run(engine::Engine& engine, double seconds) {
  constexpr double frame = 1.0 / 60;
  // The small slack absorbs rounding in the summed frames: 2 seconds is meant to be 120 steps, and
  // a sum just under 2 would add another.
  for (double t = 0; t < seconds - 1e-9; t += frame) engine.step(frame);
}
}  // namespace

void start_every_analytics_service(engine::Engine& engine) {
  FirebaseManager::Instance().InitializeFirebase();
  Orvanta& framework = Orvanta::Instance();
  engine::GameObject* bytebrew = engine.create("ByteBrewHelper", &framework.game_object());
  bytebrew->set_active(false);
  bytebrew->add_component<ByteBrewHelper>();
  framework.ByteBrewHelperObj = bytebrew;
  engine::GameObject* apps_flyer = engine.create("Orvanta_AppsFlyer", &framework.game_object());
  apps_flyer->set_active(false);
  apps_flyer->add_component<Orvanta_AppsFlyer>();
  framework.AppsFlyerObj = apps_flyer;
  // The attribution service asks for the messaging token only once Firebase is ready.
  run(engine, 2);
  // Needs both object fields filled in above.
  framework.EnableByteBrewAndAppsFlyer();
  run(engine, 4.5);
}

}  // namespace game_support
