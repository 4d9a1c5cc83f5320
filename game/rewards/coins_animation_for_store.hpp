#pragma once
// The claim animation of a daily-mission row: its coins fly to the coin counter one by one,
// the counter catching up as each arrives, and the animator hides itself when done.

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "engine/ui/rect_transform.hpp"

class ImageMoveTowardTargetScript;

class CoinsAnimationForStore : public engine::Component {
 public:
  engine::Ref<engine::ui::RectTransform> FinalPos;
  std::vector<engine::Ref<engine::GameObject>> coinsImage;
  std::vector<engine::Ref<ImageMoveTowardTargetScript>> tempimagemove;

 protected:
  void on_shown() override;

 private:
  engine::Routine claim();
};
