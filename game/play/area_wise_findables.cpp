/*
 * Adds one area's items to the level's shared list, refreshes the icons from that whole list, and
 * can remove the items' stored taken keys.
 */
#include "game/play/area_wise_findables.hpp"

#include "game/core/game_manager.hpp"
#include "game/core/prefs.hpp"
#include "game/play/area_holder.hpp"
#include "game/play/env_object_to_find.hpp"
#include "game/play/ui_manager_trove.hpp"

void AreaWiseFindAbles::SetFindables() {
  if (!areaHolder) areaHolder = game_object().get_component_in_parent<AreaHolder>();
  AreaHolder* holder = areaHolder.get();
  if (!holder) return;
  if (holder->isRelaxingLevel) holder->HiddenObjectList.clear();
  // Until the regular tutorial is played the items stay untagged; AreaHolder::SecoondsTutorialEnd
  // tags them later from the shared list.
  const bool tag_now = prefs::tutorial_played() || GameManager::current_mode() != GameMode::Regular;
  for (const auto& ref : AreaFindableObjects) {
    engine::GameObject* item = ref.get();
    if (!item) continue;
    holder->HiddenObjectList.push_back(ref);
    if (tag_now) item->set_tag("HidddenObject");
  }
  if (auto* ui = UIManagerTrove::instance.get()) ui->PopulateHiddenObjectIcons(holder->HiddenObjectList);
}

void AreaWiseFindAbles::DeletePrefOnComplete() {
  for (const auto& ref : AreaFindableObjects)
    if (const engine::GameObject* item = ref.get()) prefs::remove(taken_key(*item));
}
