#include "game/vfx/info_image.hpp"

#include "game/vfx/items_name_handler.hpp"

void InfoImage::SetInfovalues(const std::string& collectedItemCount, const engine::SpritePtr& spr,
                              bool useSpriteName, const std::string& fallback_name) {
  if (auto* picture = img.get()) picture->sprite = spr;
  const std::string name = spr ? spr->name : fallback_name;
  auto* text = Txt.get();
  if (!text) return;
  // Sprite names are picture keys ("emoji_teddy"); the player reads them through the list of
  // friendly names, which hands back any name it does not know unchanged.
  const auto* names = ItemsNameHandler::Instance.get();
  const std::string shown = names ? names->GetStringFromList(name) : name;
  text->text = useSpriteName ? shown + "\n" + collectedItemCount : shown;
}
