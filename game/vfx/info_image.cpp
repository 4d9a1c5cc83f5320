#include "game/vfx/info_image.hpp"

#include "game/vfx/items_name_handler.hpp"

void InfoImage::SetInfovalues(const std::string& collectedItemCount, const engine::SpritePtr& spr,
                              bool useSpriteName, const std::string& fallback_name) {
  if (auto* picture = img.get()) picture->sprite = spr;
  const std::string name = spr ? spr->name : fallback_name;
  auto* text = Txt.get();
  if (!text) return;
  if (useSpriteName) {
    text->text = name + "\n" + collectedItemCount;
    return;
  }
  const auto* names = ItemsNameHandler::Instance;
  text->text = names ? names->GetStringFromList(name) : name;
}
