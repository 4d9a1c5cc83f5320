#pragma once
// The two pointing power-ups and their counters. The compass shows an on-screen arrow that turns
// every frame towards a random item still to be found, with a hand on the item and a 30-second
// countdown; the magnifier puts the level's magnifying circle on an item and flies the camera
// there. While either runs, both buttons are not pressable. With none owned, a press opens the
// power-up panel, where a rewarded video grants one.

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/world/camera_controller.hpp"
#include "game/core/run_scoped.hpp"

class LevelManagerTrove;
class RewardedOfferPanel;

class TimerCompass : public engine::Component {
 public:
  static inline RunScoped<TimerCompass*> instance;

  engine::Ref<RewardedOfferPanel> RewOffScript;
  engine::Ref<engine::ui::Image> compassImage;
  engine::Ref<engine::ui::Text> compassCountDown;
  float timerDuration = 30;
  engine::Ref<engine::ui::Image> timerFillImage;
  engine::Ref<engine::ui::Text> timerProgressText;
  engine::Ref<engine::ui::RectTransform> canvasRectTransform;
  float timerRemaining = 30;
  bool timerRunning = false;
  engine::Ref<engine::GameObject> targetObject;
  engine::Ref<engine::GameObject> TextBG;
  engine::Color Compcolor = engine::Color::white();
  engine::Ref<engine::GameObject> Notif_Cmps_Count_Gp_BG;
  engine::Ref<engine::ui::Text> Notif_Cmps_Count_Gp_Txt;
  engine::Ref<engine::GameObject> Notif_Magnif_Count_Gp_BG;
  engine::Ref<engine::ui::Text> Notif_Magnif_Count_Gp_Txt;
  engine::Ref<engine::ui::Button> CompassBtn, MagnifBtn;
  engine::Ref<engine::GameObject> CompPlusBtn, MagnifPlusBtn;
  engine::Ref<engine::world::CameraController> Cam;
  engine::Ref<engine::GameObject> compassTutorialHand;

  void StartCompass();
  void StartMagnifier();
  void StopCompass();
  bool IsCompassAvailable() const;
  bool IsMagnifAvailable() const;
  void SetGPPowerNotifs();
  void updateUITexts();
  void UpdatePowerUpUiiStatus();
  void ShowRewardedForCompass();
  void ShowRewardedFormagnifier();
  static void OnRewScucessCompass();
  static void OnRewScucessMagnif();
  // Makes the magnifier and compass buttons pressable again after their target was found.
  void EnableButtons();

  bool fading() const { return fading_; }

 protected:
  void on_created() override;
  void on_first_frame() override;
  void on_frame() override;
  void on_destroyed() override;

 private:
  LevelManagerTrove* level_free_for_power_up() const;
  void set_buttons_pressable(bool pressable);
  void point_at_target();
  void show_countdown();
  void fade_arrow();
  void set_arrow_alpha(float alpha);
  void place_hand();

  bool fading_ = false;
  float fade_elapsed_ = 0;
};

// The arrow graphic points up at rotation 0: the rotation, in degrees about the screen's z axis,
// that turns it from `arrow` towards `target` (both in the same canvas space).
float compass_arrow_rotation(engine::Vec2 arrow, engine::Vec2 target);
