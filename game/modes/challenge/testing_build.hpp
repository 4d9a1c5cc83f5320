#pragma once
// Whether this is the testing build of the configured testing version, with the build lines
// that say so.

namespace engine {
class Engine;
}

bool is_testing_build(engine::Engine& engine);
