#pragma once
// The kept canvas of the platform's sheets (consent form, update prompt), made once per run.

namespace engine {
class Engine;
}

void build_platform_sheets(engine::Engine& e);
