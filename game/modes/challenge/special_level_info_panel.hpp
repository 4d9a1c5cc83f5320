#pragma once
// The panel that tells the player about a challenge level before play starts; both modes share
// it. A level button fills it, and the mode that starts the level binds its start button.

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

class SpecialLevelInfoPanel : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> Title, discription;
  engine::Ref<engine::ui::Image> popupImage;
};
