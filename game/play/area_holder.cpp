/*
 * Drives a level from its root: the first frame prunes the animated entries, settles the tutorial
 * state, sets the zoom limits and shows or hides two interface items, and later frames advance the
 * sprite animations. The tutorial methods switch their masks around one shared backdrop, whose
 * fades all go through fade_backdrop. The level and interface managers are tested before use, so
 * their steps are skipped when they are absent.
 */
#include "game/play/area_holder.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/tween/tween.hpp"
#include "engine/world/sprite_renderer.hpp"
#include "game/core/game_data.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/player_pref_keys.hpp"
#include "game/core/prefs.hpp"
#include "game/core/service_calls.hpp"
#include "game/modes/dot_system.hpp"
#include "game/play/env_object_to_find.hpp"
#include "game/play/level_manager_trove.hpp"
#include "game/shell/sounds_manager.hpp"
#include "game/play/ui_manager_trove.hpp"

void AreaHolder::on_first_frame() {
  // An animated entry without frames could never switch, so it is not animated at all.
  std::erase_if(spriteRendererDataList, [](const engine::Ref<Env_ObjectToFind>& entry) {
    return !entry || entry->ObjectsProperties.sprites.empty();
  });
  // A relaxing level's melody comes from the finds themselves, so the music steps aside.
  if (isRelaxingLevel)
    if (auto* music = SoundsManager::Instance().BGAS.get()) music->set_volume(0);
  const bool regular = GameManager::current_mode() == GameMode::Regular;
  auto* controller = LevelManagerTrove::instance.get();
  if (regular && controller) controller->SendEventAtStart();
  // The end step also serves levels where no tutorial is due, clearing its mask and backdrop: in
  // regular mode once the flag is 1, in other modes regardless of it.
  if (prefs::get_int(progress_keys::TutorialPlayed, 0) == 1 || !regular) TutorialEnd();

  const int level = GameData::GetLevelNumber();
  float smallest = minCamValue;
  if (level == 0) {
    smallest = static_cast<float>(service_calls::tuning::MinZoomValueFirstLevel());
    engine::log::info("Level No " + std::to_string(level + 1) + "Setting zoom value" +
                      std::to_string(smallest));
    // CamZoom reads the field and not the local value, so the tuned zoom has to be stored here
    // before the routine starts.
    minCamValue = smallest;
  }
  if (controller) controller->SetCameraZoomMixMax(smallest, maxCamValue);
  start_routine(CamZoom());

  auto* ui = UIManagerTrove::instance.get();
  if (ui) set_shown(ui->treasureBoxImage, prefs::get_int(PlayerPrefKeys::CompassTutorail, 0) == 0);
  if (prefs::get_int(PlayerPrefKeys::SpinWheelTutorial, 0) == 1) {
    DotSystem::refresh_live<&DotSystem::DotSystemfor_Spinner>();
    if (ui) set_shown(ui->SpinWheelBtn, true);
  } else if (ui) {
    set_shown(ui->SpinWheelBtn, false);
  }
}

engine::Routine AreaHolder::CamZoom() {
  // A short cap on the zoom pulls the view in as the level appears.
  if (auto* controller = LevelManagerTrove::instance.get()) controller->SetCameraZoomMixMax(minCamValue, 9);
  co_await engine::wait_seconds(0.5);
  // The controller is looked up again because the one from before the wait may be gone by now.
  if (auto* controller = LevelManagerTrove::instance.get())
    controller->SetCameraZoomMixMax(minCamValue, maxCamValue);
}

void AreaHolder::on_frame() {
  const float dt = static_cast<float>(engine().time().delta_time());
  for (const auto& entry : spriteRendererDataList) {
    Env_ObjectToFind* item = entry.get();
    if (!item) continue;
    SpriteRendererData& frames = item->ObjectsProperties;
    frames.UpdateElapsedTime(dt);
    // An entry switches at most once a frame, however long the frame took.
    if (frames.HasElapsed()) frames.SwitchSprite();
  }
}

// Fades the backdrop to `alpha` over half a second and, if asked, deactivates it afterwards.
// Without a sprite there is nothing to fade, so the hiding happens at once.
void AreaHolder::fade_backdrop(float alpha, bool hide_after) {
  engine::GameObject* backdrop = TutorailBG.get();
  if (!backdrop) return;
  auto* sprite = backdrop->get_component<engine::world::SpriteRenderer>();
  // The completion runs half a second later, so it holds a reference it can test instead of a raw
  // pointer.
  engine::Ref<engine::GameObject> backdrop_ref(backdrop);
  auto hide = [backdrop_ref, hide_after] {
    if (auto* b = backdrop_ref.get(); b && hide_after) b->set_active(false);
  };
  if (!sprite) {
    hide();
    return;
  }
  engine::tween::fade(
      engine::tween::Target(sprite), [sprite] { return sprite->color; },
      [sprite](engine::Color c) { sprite->color = c; }, alpha, 0.5)
      ->set_ease(engine::tween::Ease::InQuad)
      ->on_complete(hide);
}

void AreaHolder::Tutorialstart() {
  set_shown(tutorailmask, true);
  set_shown(TutorailBG, true);
  fade_backdrop(1, false);
}

void AreaHolder::SecondTutorialstart() {
  set_shown(tutorailmask, false);
  set_shown(secondTutorailmask, true);
  // Activated again because TutorialEnd switches the backdrop off once its fade completes.
  set_shown(TutorailBG, true);
  fade_backdrop(1, false);
}

void AreaHolder::SecoondsTutorialEnd() {
  set_shown(Plane, true);
  engine::log::info("Second Tutorial ended");
  set_shown(secondTutorailmask, false);
  fade_backdrop(0, true);
  // In an unplayed regular tutorial SetFindables lists the items without tagging them; they get
  // their tag here. The tag's spelling must match the one used there.
  for (const auto& item : HiddenObjectList)
    if (auto* o = item.get()) o->set_tag("HidddenObject");
}

void AreaHolder::TutorialEnd() {
  // The mask goes at once, while the backdrop stays active until its fade is done.
  set_shown(tutorailmask, false);
  fade_backdrop(0, true);
}
