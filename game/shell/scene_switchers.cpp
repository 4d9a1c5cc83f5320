/*
 * Loads a named scene once a delay counted from the component's first frame has passed; RetryScene
 * loads the boot scene without waiting.
 */
#include "game/shell/scene_switchers.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"

void SplashScript::on_first_frame() {
  invoke_after(DelayTime, [this] { NextSceneLoad(); });
}

void SplashScript::NextSceneLoad() { engine().scenes().load(SceneName); }

void SplashScript::RetryScene() { engine().scenes().load(boot_scene); }

void LoadScene::on_first_frame() {
  invoke_after(waitTime, [this] { engine().scenes().load(MainMenuSceneName); });
}
