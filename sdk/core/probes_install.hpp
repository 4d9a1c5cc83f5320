#pragma once
// Fills the automation probes the stand-ins answer: the analytics event log and the remote
// values the next fetch serves.

namespace engine {
class Engine;
}

namespace sdk {

void install_probes(engine::Engine& engine);

}  // namespace sdk
