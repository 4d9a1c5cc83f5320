#include "game/shell/my_loading.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "game/ads/orvanta.hpp"

void MyLoading::LoadScene() {
  if (LoadingScene) return;
  LoadingScene = true;
  if (engine::ui::Image* bar = FillBar.get()) {
    engine::tween::kill_target(bar);
    bar->set_fill_amount(0);
  }
  // The ad framework already loads the game scene, held until its start-up is done: the bar follows
  // that load, so the scene is entered once and only when the framework lets it.
  if (Orvanta* framework = Orvanta::instance_or_null(); framework && framework->SceneSwitchasyncOperation) {
    asyncOperation = framework->SceneSwitchasyncOperation;
    activation_held_by_framework_ = true;
  } else {
    asyncOperation = engine().scenes().load_async(game_scene);
    asyncOperation->allow_scene_activation = false;
  }
  LoadGamePlayScene();
}

void MyLoading::LoadGamePlayScene() {
  if (!asyncOperation) return;
  if (progress_routine_) stop_routine(progress_routine_);
  progress_routine_ = start_routine(follow_progress());
}

engine::Routine MyLoading::follow_progress() {
  while (asyncOperation && !asyncOperation->is_done()) {
    const float progress = asyncOperation->progress();
    if (engine::ui::Image* bar = FillBar.get())
      bar->set_fill_amount(progress >= ready_progress ? 1.f : progress);
    if (progress >= ready_progress && !activation_held_by_framework_) asyncOperation->allow_scene_activation = true;
    co_await engine::next_frame();
  }
}
