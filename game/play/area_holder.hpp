/*
 * Holds the level's shared state in public fields: AreaWiseFindAbles adds items to it, and the
 * frame hooks and tutorial methods here read it.
 */
#pragma once
// The root of a loaded level: its areas, the items opened so far, tutorial views and zoom limits.

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "game/play/area_props.hpp"

class Env_ObjectToFind;

class AreaHolder : public engine::Component {
 public:
  engine::Ref<engine::GameObject> Plane;
  engine::Ref<engine::GameObject> MagnifyingCircle;
  engine::Ref<engine::GameObject> TutorailBG;
  engine::Ref<engine::GameObject> tutorailmask;
  engine::Ref<engine::GameObject> secondTutorailmask;
  engine::Vec3 secondTutorailPos;
  int AreaUnlockedTill = 0;
  // SetFindables appends an area's items on each call; on a relaxing level it clears the list
  // first, so just the latest area's items remain.
  std::vector<engine::Ref<engine::GameObject>> HiddenObjectList;
  // Entries that are empty or have no sprites are dropped on the first frame.
  std::vector<engine::Ref<Env_ObjectToFind>> spriteRendererDataList;
  AreaProps areaProps;
  bool isRelaxingLevel = false;
  bool isSeprateItemIcons = false;
  // Replaced by the tuning value on the first frame of level number 0.
  float minCamValue = 11;
  float maxCamValue = 22;

  void Tutorialstart();
  void SecondTutorialstart();
  void SecoondsTutorialEnd();
  void TutorialEnd();
  void ArrangeList() {}

 protected:
  void on_first_frame() override;
  void on_frame() override;

 private:
  engine::Routine CamZoom();
  void fade_backdrop(float alpha, bool hide_after);
};
