#pragma once
// Loads the game scene in the background behind a progress bar. A held load stops at 0.9, the
// point where it is ready: the bar then jumps to full and the scene may activate.

#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"

namespace engine {
class SceneLoad;
namespace ui {
class Image;
}
}  // namespace engine

class MyLoading : public engine::Component {
 public:
  static constexpr const char* game_scene = "GamePlay";
  static constexpr float ready_progress = 0.9f;

  void LoadScene();
  void LoadGamePlayScene();

  engine::Ref<engine::ui::Image> FillBar;
  std::shared_ptr<engine::SceneLoad> asyncOperation;
  bool LoadingScene = false;

 private:
  engine::Routine follow_progress();
  engine::RoutineId progress_routine_;
  bool activation_held_by_framework_ = false;
};
