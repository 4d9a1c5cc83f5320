/*
 * Turns a pooled icon into the tile for one item kind and keeps its counters and its place in the
 * bar. The object's name doubles as the key of the stored found count, so it must be set before
 * the counters are refreshed. A refresh hides the tick and arms a timer; on_frame later calls
 * updateSibling, which ticks a complete icon and moves it last. Hiding the icon or returning it to
 * the pool clears the total and disarms the timer.
 */
#include "game/play/sv_object_icon.hpp"

#include <cctype>

#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"
#include "game/core/game_data.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/player_pref_keys.hpp"
#include "game/core/prefs.hpp"
#include "game/play/content_view_handler_for_bottom_bar.hpp"
#include "game/play/level_manager_trove.hpp"
#include "game/play/ui_manager_trove.hpp"

namespace {

// Item kinds are named like "hot_air_balloon"; a word tile reads "Hot Air Balloon".
std::string word_of(const std::string& name) {
  std::string word = name;
  bool word_start = true;
  for (char& c : word) {
    if (c == '_') c = ' ';
    // toupper is undefined for negative values other than EOF, which a plain char can hold, hence
    // the cast.
    const auto byte = static_cast<unsigned char>(c);
    if (word_start) c = static_cast<char>(std::toupper(byte));
    // In "hot_air" the underscore has just become a space, so the next letter is raised and the
    // result is "Hot Air".
    word_start = c == ' ';
  }
  return word;
}

}  // namespace

const std::string& SV_ObjectIcon::icon_name() const { return game_object().name(); }

int SV_ObjectIcon::collected() const {
  return prefs::get_int(progress_keys::collected(GameData::GetLevelNumber(), icon_name()), 0);
}

void SV_ObjectIcon::on_first_frame() {
  if (!objRectTransform) objRectTransform = engine::ui::rect_of(&game_object());
}

void SV_ObjectIcon::on_frame() {
  if (settle_at_ < 0 || engine().time().time() < settle_at_) return;
  // Disarmed first, so one refresh leads to one move.
  settle_at_ = -1;
  updateSibling();
}

void SV_ObjectIcon::on_hidden() { ReturnToPool(); }

void SV_ObjectIcon::ReturnToPool() {
  TotalObjects = 0;
  settle_at_ = -1;
  setBackFalse();
}

// Does not set TotalObjects; whoever changes the total must call updateCollectedText for the text
// to follow.
void SV_ObjectIcon::setIconProperties(const std::string& IconName, engine::SpritePtr IconSpr) {
  game_object().set_name(IconName);
  if (auto* label = nameText.get()) label->text = IconName;
  const auto* level = LevelManagerTrove::instance.get();
  set_shown(textParent, !(level && level->checkForRelaxingLevel()));
  if (GameManager::current_mode() != GameMode::CH_Special)
    prefs::ensure_int(progress_keys::collected(GameData::GetLevelNumber(), IconName), 0);
  sprite = std::move(IconSpr);
  const bool word_level = level && level->isWordLevel;
  if (auto* image = childImg.get()) {
    image->sprite = sprite;
    // The picture is switched off only when a word label exists to take its place.
    image->set_enabled(!word_level || !wordText);
  }
  if (auto* word = wordText.get()) {
    word->text = word_of(IconName);
    word->set_enabled(word_level);
  }
  updateCollectedText();
}

void SV_ObjectIcon::updateCollectedText() {
  set_shown(tickmark, false);
  if (auto* text = CollectedObjectsText.get()) text->text = std::to_string(collected());
  if (auto* text = TotalObjectsText.get()) text->text = std::to_string(TotalObjects);
  // A hidden strip settles nothing; its next refresh does.
  settle_at_ = game_object().active_in_hierarchy() ? engine().time().time() + settle_seconds : -1;
}

void SV_ObjectIcon::updateSibling() {
  // A total of 0 does not count as complete, so an icon without a total is never ticked here.
  if (!is_complete()) return;
  game_object().set_as_last_sibling();
  set_shown(tickmark, true);
  game_object().set_active(true);
  set_shown(allParent, true);
}

void SV_ObjectIcon::objTapped() {
  auto* scroller = contentViewHandlerForBottomBar::instance.get();
  // A tap can come before the first frame has stored the rect, so it is looked up then.
  auto* rect = objRectTransform ? objRectTransform.get() : engine::ui::rect_of(&game_object());
  if (scroller && rect) scroller->snapToPosition(*rect);
}

void SV_ObjectIcon::setBgTextAndPanel() {
  if (auto* bg = textBG.get()) bg->set_enabled(true);
  if (auto* label = nameText.get()) label->set_enabled(true);
}

// Undoes setBgTextAndPanel; ReturnToPool calls it so a reused icon starts without its name label.
void SV_ObjectIcon::setBackFalse() {
  if (auto* bg = textBG.get()) bg->set_enabled(false);
  if (auto* label = nameText.get()) label->set_enabled(false);
}
