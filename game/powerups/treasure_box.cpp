/*
 * Shows a level's chest when in-level rewarded items are on and the stored compass tutorial value
 * is not zero, and turns a tap on the chest into the treasure cart event. The choice is tried when
 * the holder is shown and again on `InGameTreasureBoxEnabled`, until `once` marks it settled.
 */
#include "game/powerups/treasure_box.hpp"

#include "engine/core/log.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/player_pref_keys.hpp"
#include "game/core/prefs.hpp"
#include "game/core/service_calls.hpp"
#include "game/play/ui_manager_trove.hpp"
#include "game/powerups/in_game_rewarded_items_manager.hpp"
#include "game/rewards/events.hpp"

namespace {
bool rewarded_items_on() { return service_calls::tuning::InGameRewarded_Items(); }
int compass_tutorial_played() { return prefs::get_int(PlayerPrefKeys::CompassTutorail, 0); }
}  // namespace

void TreasureBox_Pickable::on_shown() {
  engine::Ref<TreasureBox_Pickable> self(this);
  listener_ = Events::InGameTreasureBoxEnabled->add([self] {
    if (self) self->TreasureBoxEnabled();
  });
  if (once) return;
  const int played = compass_tutorial_played();
  // Both conditions unmet hides the chest, both met shows it, and either settles the choice. When
  // they disagree, say items on but a stored value of 0, `once` stays false, so the event or a
  // later showing can still decide.
  if (!rewarded_items_on() && played == 0) {
    engine::log::info("Treasure box value when treasure obj are DeActive" + std::to_string(played));
    set_shown(treasureboxObjToEnable, false);
    once = true;
  } else if (rewarded_items_on() && played != 0) {
    engine::log::info("Treasure box value when treasure obj are Active" + std::to_string(played));
    set_shown(treasureboxObjToEnable, true);
    once = true;
  }
}

void TreasureBox_Pickable::on_hidden() {
  Events::InGameTreasureBoxEnabled->remove(listener_);
  listener_ = 0;
}

void TreasureBox_Pickable::TreasureBoxEnabled() {
  if (once || !rewarded_items_on() || compass_tutorial_played() == 0) return;
  set_shown(treasureboxObjToEnable, true);
  once = true;
}

void TreasureBox_OnClick::OnMouseDown() {
  const auto* offer = InGameRewardedItemsManager::instance.get();
  // A tap is dropped while the offer panel is open; with no manager or no panel it goes through.
  if (offer && offer->ItemPickablePanel && offer->ItemPickablePanel->active_in_hierarchy()) return;
  engine::log::info("Clicking Item Rewarded");
  Events::DoFireOnClickTreasureCart();
}
