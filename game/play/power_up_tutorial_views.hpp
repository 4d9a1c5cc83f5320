#pragma once
// The interface of the first level's power-up sequence: the bar's treasure box that bursts open
// over a dimmed screen and hands out the first compasses, magnifier and ticket, and the compass
// tutorial that follows.

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/run_scoped.hpp"

// The compass tutorial's pieces; the background's close control ends the tutorial.
struct CompasTutorialItems {
  engine::Ref<engine::ui::Image> panelBg;
  engine::Ref<engine::GameObject> compasButton, compasHand, compasInfo;
};

class PowerUpTutorialViews : public engine::Component {
 public:
  static inline RunScoped<PowerUpTutorialViews*> instance;

  engine::Ref<engine::ui::Image> treasureBoxImage;
  std::string openTreasureSprite = "ui_chest_open";
  engine::Ref<engine::GameObject> treasureBgGlow, confettiBlastTreasureBox, itemCollectionBarConfetti;
  engine::Ref<engine::ui::Image> bgOverlay;
  engine::Ref<engine::ui::RectTransform> treasureBoxFinalPos;
  engine::Ref<engine::ui::RectTransform> campasReward, campasRewardFinalPos;
  engine::Ref<engine::ui::RectTransform> magnifierReward, magnifierRewardFinalPos;
  engine::Ref<engine::ui::RectTransform> ticketReward, ticketRewardFinalPos;
  CompasTutorialItems CompassTutPanel;

 protected:
  void on_created() override {
    if (!instance) instance = this;
  }
  void on_destroyed() override {
    if (instance == this) instance = nullptr;
  }
};
