#pragma once
// One icon of the hidden-item bar: the item kind it stands for and its found/total counters.

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/sprite.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

class SV_ObjectIcon : public engine::Component {
 public:
  int TotalObjects = 0;
  engine::SpritePtr sprite;
  engine::Ref<engine::ui::Image> childImg;
  engine::Ref<engine::ui::Text> CollectedObjectsText;
  engine::Ref<engine::ui::Text> TotalObjectsText;

  const std::string& icon_name() const;
  void setIconProperties(const std::string& IconName, engine::SpritePtr IconSpr);
  void updateCollectedText();
};
