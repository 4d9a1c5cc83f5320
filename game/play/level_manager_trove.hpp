#pragma once
// Runs one level from the moment its resource is loaded until its last item is found: taps,
// stored finds, area progression, hints and camera flights, ad pacing and level analytics.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/world/camera_controller.hpp"
#include "engine/world/pick.hpp"
#include "engine/world/touch_input_controller.hpp"
#include "game/core/game_mode.hpp"
#include "game/core/run_scoped.hpp"

class AreaHolder;

enum class GameStatus { PLAYING = 0, NEXT = 1 };

class LevelManagerTrove : public engine::Component {
 public:
  static inline RunScoped<LevelManagerTrove*> instance;
  // The lock pass of a challenge mode after one of its levels is completed; the scene connects
  // it to the mode's starter.
  static inline RunScoped<std::function<void(GameMode)>> challengeLockPass;

  engine::Ref<engine::world::CameraController> Cam;
  engine::Ref<engine::world::TouchInputController> TouchInput;
  int maxHiddenObjectToFound = 6;
  GameStatus gameStatus = GameStatus::NEXT;
  std::vector<engine::Ref<engine::GameObject>> activeHiddenObjectList;
  int totalHiddenObjectsFound = 0;
  engine::Ref<AreaHolder> AreaHolderObj;
  bool FirstItemPicked = false;
  bool SecondItemPicked = false;
  std::vector<std::string> PrefListForCollected;
  engine::Ref<engine::GameObject> awain;
  int currentLevelNum = 0;
  bool isWordLevel = false;
  bool isPlushpalIntroComplete = false;
  engine::Ref<engine::GameObject> typer;
  engine::Vec3 HitPos, InfoPanelPos, coinAnimationPos;
  engine::Ref<engine::GameObject> hitobj;
  int objectCounterForAds = 0;
  // Round-robin places in the flying-image and coin pools of the find feedback.
  int animPoolNum = 0, coinsPoolNum = 0;
  int count = 0;
  int RegularSessionNumber = 0;
  int WordSessionNumber = 0;
  engine::Ref<engine::GameObject> MagnifObj;

  void LevelStart(AreaHolder* holderLocal);
  void SetupLevel();
  void OnPickItemLM(const engine::world::PickHit& hitInfo);
  void OnInputClick(engine::Vec2 clickScreenPosition, bool isDoubleClick, bool isLongTap);
  engine::GameObject* ObjForHint();
  void MagnifyHint();
  void PanCamera(engine::Vec3 NextAreaPos);
  void CamMovementToInitialPos();
  void makeCamMoveTowardsItsFirstPosition();
  void SetCameraZoomMixMax(float minVal, float maxValue);
  bool checkForRelaxingLevel() const;
  void CheckNextArea();
  void OpenNextArea();
  void SendEventAtStart();
  void SetStartFBEvent();
  void SetCompEvent();
  void VibrateIt();
  static void AddTickets();
  void StartTutorial();
  void SetPowerupTutorialOnItemCollection();
  void PlayCompassTutorial();
  void TutorialPlayedDone();
  void AskForRateUs() {}

  // Items of the opened areas that are shown and not yet taken, in list order.
  void RebuildActiveList();

 protected:
  void on_created() override;
  void on_shown() override;
  void on_frame() override;
  void on_destroyed() override;

 private:
  void CheckSelectedHiddenObject(engine::GameObject& objtrans, engine::Vec3 pos);
  void checkAppericite();
  void pay_full_meter();
  void check10thItem();
  void count_find_in_regular_mode(int level);
  void complete_threshold();
  // Flies the camera to a point, keeping its depth, with the touch input off until it lands.
  void fly_camera(engine::Vec3 target, double seconds, std::function<void()> landed);
  void set_touch_input(bool on);
  void set_camera_boundary(int area);
  engine::Vec3 area_camera_target(int area) const;

  bool click_subscribed_ = false;
  bool power_up_sequence_running_ = false;
};
