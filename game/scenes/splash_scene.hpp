#pragma once
// The boot scene "SplashScene": the splash screen with its progress bar and consent panel, and
// the objects that live for the whole run (the ad framework with its ByteBrew object, the tuning
// values, the developer screenshot tool), wired as the scene data would wire them.

namespace engine {
class Scene;
}

void build_splash_scene(engine::Scene& scene);
