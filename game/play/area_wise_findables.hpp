#pragma once
// The items of one area, opened together when the area opens.

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

class AreaHolder;

class AreaWiseFindAbles : public engine::Component {
 public:
  engine::Ref<AreaHolder> areaHolder;
  std::vector<engine::Ref<engine::GameObject>> AreaFindableObjects;

  void SetFindables();
  void DeletePrefOnComplete();
};
