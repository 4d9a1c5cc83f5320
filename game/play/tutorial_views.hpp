#pragma once
// The interface of the first-level tutorial: the logo, the tap-here info with its hand, the bar
// info, and the pinch-zoom demonstration with its two hands.

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/animator.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/core/run_scoped.hpp"

class TutorialViews : public engine::Component {
 public:
  static inline RunScoped<TutorialViews*> instance;

  engine::Ref<engine::ui::Image> tutorialLogo;
  engine::Ref<engine::GameObject> TutInfoGp;
  engine::Ref<engine::GameObject> TutInfoGpHand;
  engine::Ref<engine::GameObject> TutInfoBar;
  // Shown and hidden through its parent object.
  engine::Ref<engine::ui::Animator> zoomTutorialPanel;
  engine::Ref<engine::ui::Image> zoomTutorialRightHand, zoomTutorialLeftHand, zoomTutorialInfoImage;
  engine::Ref<engine::ui::Button> HomeBtnInGP;

 protected:
  void on_created() override {
    if (!instance) instance = this;
  }
  void on_destroyed() override {
    if (instance == this) instance = nullptr;
  }
};
