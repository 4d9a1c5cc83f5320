#pragma once
// Every analytics service up, as after the game scene was entered on a connected device:
// Firebase ready, the ByteBrew helper started and the attribution service running, both under
// the ad framework's object as the splash scene places them. Runs the engine about 6.5 seconds.

namespace engine {
class Engine;
}

namespace game_support {

void start_every_analytics_service(engine::Engine& engine);

}  // namespace game_support
