// Area progression: opening the next area when its threshold is reached, or ending the level.
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "game/core/game_data.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/player_pref_keys.hpp"
#include "game/core/prefs.hpp"
#include "game/core/service_calls.hpp"
#include "game/play/area_holder.hpp"
#include "game/play/area_reveal.hpp"
#include "game/play/area_wise_findables.hpp"
#include "game/play/level_complete_manager.hpp"
#include "game/play/level_manager_trove.hpp"
#include "game/shell/sounds_manager.hpp"
#include "game/play/ui_manager_trove.hpp"

namespace {

// Gives null for an index out of range, an empty collider slot or a collider without the
// component, so callers have to test the result before they use it.
AreaWiseFindAbles* area_of(const AreaHolder& holder, int area) {
  if (area < 0 || area >= static_cast<int>(holder.areaProps.areaColliders.size())) return nullptr;
  auto* collider = holder.areaProps.areaColliders[static_cast<std::size_t>(area)].get();
  return collider ? collider->game_object().get_component<AreaWiseFindAbles>() : nullptr;
}

}  // namespace

// Reached from complete_threshold once the finds meet the threshold. If an area is left, it is
// stored as unlocked and its items are made ready; otherwise the level's stored progress is erased
// and the level ends.
void LevelManagerTrove::CheckNextArea() {
  AreaHolder* holder = AreaHolderObj.get();
  if (!holder) return;
  const int level = GameData::GetLevelNumber();
  const bool relaxing = holder->isRelaxingLevel;
  auto* ui = UIManagerTrove::instance.get();
  // Area indexes start at 0, so with three areas the unlocked index 0 or 1 still has a next area,
  // and 2 ends the level.
  if (holder->AreaUnlockedTill < holder->areaProps.area_count() - 1) {
    if (!relaxing && ui) set_shown(ui->NewAreaPanle, true);
    // Taps stay off until the camera flight started by OpenNextArea lands and turns them on again.
    set_touch_input(false);
    const std::string key = progress_keys::latest_unlocked_area(level);
    prefs::set_int(key, holder->AreaUnlockedTill + 1);
    // Saved with the find that reached the threshold, so a kill now cannot resume the level in
    // an area with nothing left to find.
    prefs::save();
    holder->AreaUnlockedTill = prefs::get_int(key, 0);
    engine::log::info("AreaUnlockedTill:  " + std::to_string(holder->AreaUnlockedTill));
    // The new area sets up its items before the active list is rebuilt, because the list takes
    // only items that are shown in opened areas.
    if (auto* area = area_of(*holder, holder->AreaUnlockedTill)) area->SetFindables();
    RebuildActiveList();
    if (prefs::sound_on() && !relaxing) SoundsManager::Instance().PlayTroveSound(SoundsManager::Instance().clips.AreaUnlock);
  } else {
    // Stored progress has to go before the level can be played afresh, or its items would still
    // count as found.
    for (int a = 0; a < static_cast<int>(holder->areaProps.areaColliders.size()); ++a)
      if (auto* area = area_of(*holder, a)) area->DeletePrefOnComplete();
    for (const auto& key : PrefListForCollected) prefs::remove(key);
    // Counts written in earlier runs of the level are not in this run's list.
    for (int a = 0; a < static_cast<int>(holder->areaProps.areaColliders.size()); ++a)
      if (auto* area = area_of(*holder, a))
        for (const auto& item : area->AreaFindableObjects)
          if (item) prefs::remove(progress_keys::collected(level, item->name()));
    PrefListForCollected.clear();
    prefs::remove(progress_keys::latest_unlocked_area(level));
    prefs::set_int(progress_keys::total_found(level), 0);
    prefs::save();
    engine::log::info("********level_Win*******_" + std::to_string(level));
    SetCompEvent();
    if (GameManager::current_mode() == GameMode::Regular) {
      prefs::set_int(progress_keys::completed(level), 1);
      prefs::save();
    }
    // The delay is handed to LevelComplete; relaxing levels get 6.5 in place of 1, which leaves
    // room for their bounce celebration and sound.
    float delay = 1;
    if (relaxing) {
      if (prefs::sound_on()) SoundsManager::Instance().playRelaxingCompleteSound(SoundsManager::Instance().AS.get());
      if (auto* complete = LevelCompleteManager::instance.get()) complete->PlayBounceCelebration();
      delay = 6.5f;
    }
    if (auto* complete = LevelCompleteManager::instance.get()) complete->LevelComplete(delay);
    if (service_calls::tuning::ForcedAds()) service_calls::show_interstitial("Default", "");
  }
  // Relaxing levels show no new-area panel, so the flight starts at once. On the others the panel
  // stays up until OpenNextArea hides it.
  if (relaxing) OpenNextArea();
}

// Works on the area index that CheckNextArea has already advanced: it sets the camera boundary for
// that area, flies there, and puts the new threshold on the counter.
void LevelManagerTrove::OpenNextArea() {
  AreaHolder* holder = AreaHolderObj.get();
  if (!holder) return;
  auto* ui = UIManagerTrove::instance.get();
  if (ui) set_shown(ui->NewAreaPanle, false);
  const int area = holder->AreaUnlockedTill;
  set_camera_boundary(area);
  // The flight takes two seconds, in which the level or its holder may be destroyed. The callback
  // therefore holds Refs and tests them on landing, and it keeps its own copy of the area index.
  engine::Ref<LevelManagerTrove> self(this);
  engine::Ref<AreaHolder> holder_ref(holder);
  fly_camera(area_camera_target(area), 2, [self, holder_ref, area] {
    if (!self) return;
    self->set_touch_input(true);
    if (auto* h = holder_ref.get()) {
      if (auto* opened = area_of(*h, area))
        if (auto* reveal = opened->game_object().get_component<AreaReveal>()) reveal->Play();
    }
    if (auto* cam = self->Cam.get()) cam->set_enabled(true);
  });
  // The find total is not reset here, so a threshold is measured against all finds of the level:
  // going from a threshold of 6 to one of 14 asks for eight more finds.
  maxHiddenObjectToFound = holder->areaProps.threshold(area);
  if (ui) ui->ShowCounter(totalHiddenObjectsFound, maxHiddenObjectToFound);
}
