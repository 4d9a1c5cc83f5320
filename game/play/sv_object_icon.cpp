#include "game/play/sv_object_icon.hpp"

#include "engine/core/game_object.hpp"
#include "game/core/game_data.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/player_pref_keys.hpp"
#include "game/core/prefs.hpp"

const std::string& SV_ObjectIcon::icon_name() const { return game_object().name(); }

void SV_ObjectIcon::setIconProperties(const std::string& IconName, engine::SpritePtr IconSpr) {
  game_object().set_name(IconName);
  if (GameManager::current_mode() != GameMode::CH_Special)
    prefs::ensure_int(progress_keys::collected(GameData::GetLevelNumber(), IconName), 0);
  sprite = std::move(IconSpr);
  if (auto* image = childImg.get()) image->sprite = sprite;
  updateCollectedText();
}

void SV_ObjectIcon::updateCollectedText() {
  const int collected = prefs::get_int(progress_keys::collected(GameData::GetLevelNumber(), icon_name()), 0);
  if (auto* text = CollectedObjectsText.get()) text->text = std::to_string(collected);
  if (auto* text = TotalObjectsText.get()) text->text = std::to_string(TotalObjects);
}
