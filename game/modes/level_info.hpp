#pragma once
// The root of a loaded level resource.

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/prefab/object_data.hpp"

class AreaHolder;

class LevelInfo : public engine::Component {
 public:
  std::string levelName;
  std::string displayName;
  std::string picture;
  engine::Ref<AreaHolder> areaScript;

 protected:
  void on_created() override;
};

struct LevelPathAndNames {
  std::string levelName;
  std::string levelPath;
};

// Readers for everything a level resource holds: its root record and the components of its play.
const engine::data::ComponentReaders& level_resource_readers();
