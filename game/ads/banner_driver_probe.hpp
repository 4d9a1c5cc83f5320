#pragma once
// A test aid for scenarios and screenshots: a banner of a chosen kind asked of one network's
// manager directly, past the placement document (engine::Probes::banner_request).

namespace engine {
class Engine;
}

void install_banner_driver_probe(engine::Engine& engine);
