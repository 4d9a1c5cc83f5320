#pragma once
// The power-up panel: one page per power-up (compass, magnifier, time), each offering one more
// for a rewarded video. It opens when a power-up is pressed with none owned; the game clock stops
// while it shows.

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "game/core/run_scoped.hpp"

class inAppPanelManager : public engine::Component {
 public:
  static inline RunScoped<inAppPanelManager*> instance;

  engine::Ref<engine::GameObject> MainCanvasGO, mainPanelGO;
  engine::Ref<engine::GameObject> CompassMain, CompassSubPanel;
  engine::Ref<engine::GameObject> MagnifierMain, MagnifierSubPanel;
  engine::Ref<engine::GameObject> TimerMain, TimerSubPanel;
  engine::Ref<engine::ui::RectTransform> content;
  engine::Ref<engine::ui::ScrollRect> ScrollRect;

  void openCompass();
  void openMagnifier();
  void openTimer();
  void showRewardedVideoCompass();
  void showRewardedVideoMagnifier();
  void showRewardedVideoTimer();
  static void onVideoSucceedCallBackCompass();
  static void onVideoSucceedCallBackMagnifier();
  static void onVideoSucceedCallBackTimer();
  void closeMainPanel();
  static void updateUIAfterPurchase();

 protected:
  void on_created() override {
    if (!instance) instance = this;
  }
  void on_destroyed() override {
    if (instance == this) instance = nullptr;
  }

 private:
  enum class Page { Compass, Magnifier, Timer };
  void open(Page page);
};
