/*
 * Shows a challenge level's title, applies its locked or unlocked look, and copies its words and
 * picture into the shared info panel on a press.
 */
#include "game/modes/challenge/ch_button.hpp"

#include "engine/core/game_object.hpp"
#include "game/modes/challenge/special_level_info_panel.hpp"

void Ch_Button::on_shown() {
  if (auto* title = TitleText.get()) title->text = ButtonInfoScriptable.Titile;
}

void Ch_Button::OnButtonClicked() {
  auto* panel = infoPanel.get();
  if (!panel) return;
  if (auto* title = panel->Title.get()) title->text = ButtonInfoScriptable.Titile;
  if (auto* words = panel->discription.get()) words->text = ButtonInfoScriptable.discription;
  auto* picture = panel->popupImage.get();
  // The sprite is copied only when both images exist; otherwise the panel keeps the picture it
  // had.
  if (auto* own = buttonImage.get(); picture && own) picture->sprite = own->sprite;
}

// Pressability, tint and badge change together here, so they cannot disagree after a lock or
// unlock.
void Ch_Button::set_look(bool unlocked) {
  if (auto* button = game_object().get_component<engine::ui::Button>()) button->interactable = unlocked;
  for (const auto& image : allSprites)
    if (auto* i = image.get()) i->color = unlocked ? UnlockedColor : lockedColor;
  if (auto* lock = lockBadge.get()) lock->set_active(!unlocked);
}

void Ch_Button::LockLevel() { set_look(false); }
void Ch_Button::UnLockLevel() { set_look(true); }

bool Ch_Button::unlocked() const {
  const auto* button = game_object().get_component<engine::ui::Button>();
  // The lock state is read back from the button itself, so other code that changes interactable
  // changes this answer; with no button component it reads as locked.
  return button && button->interactable;
}
