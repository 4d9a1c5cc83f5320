#pragma once
// The framework's no-internet dialog: a dimmed layer over every scene with a portrait and a
// landscape card, each with retry and quit. Built hidden, kept across scene loads.

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

engine::GameObject* build_no_internet_dialog(engine::Engine& engine);
