#pragma once
// The popup that names a found item under its picture.

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/sprite.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

class InfoImage : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> img;
  engine::Ref<engine::ui::Text> Txt;

  // With `useSpriteName` the item's name over the count; otherwise the item's name only.
  // `fallback_name` stands in for the sprite's name when the item has no picture.
  void SetInfovalues(const std::string& collectedItemCount, const engine::SpritePtr& spr, bool useSpriteName,
                     const std::string& fallback_name = {});
};
