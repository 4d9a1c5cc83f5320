/*
 * Runs a level from its start to the opening of its stored areas, and moves the camera for areas
 * and hints. LevelStart takes the area holder, restores the find count and schedules SetupLevel,
 * which shows the unlocked areas, sets the threshold and flies the camera in. Touch input is off
 * during that flight and comes back in its landing callback. The totals, the active item list and
 * the current holder are shared state that hints, feedback and area changes rely on, so LevelStart
 * must come before SetupLevel.
 */
#include "game/play/level_manager_trove.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/device/haptics.hpp"
#include "engine/device/random.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "game/core/game_currency_handler.hpp"
#include "game/core/game_data.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/player_pref_keys.hpp"
#include "game/core/prefs.hpp"
#include "game/core/service_calls.hpp"
#include "game/play/area_holder.hpp"
#include "game/play/area_reveal.hpp"
#include "game/play/area_wise_findables.hpp"
#include "game/play/env_object_to_find.hpp"
#include "game/shell/sounds_manager.hpp"
#include "game/play/ui_manager_trove.hpp"

using engine::GameObject;

void LevelManagerTrove::on_created() {
  // The first manager stays. A later one destroys its own object and returns before it touches the
  // shared instance or schedules anything.
  if (instance && instance != this) {
    engine().destroy(&game_object());
    return;
  }
  if (prefs::tutorial_played()) invoke_after(5, [] { service_calls::show_bottom_banner("Default"); });
  instance = this;
  if (prefs::tutorial_played()) set_shown(typer, false);
  if (auto* cam = Cam.get()) TouchInput = cam->touch_input();
}

void LevelManagerTrove::on_shown() {
  // The flag keeps repeated showing from adding a second listener, which would handle each tap
  // twice. Without an input it stays false, so the next showing tries again.
  if (instance != this || click_subscribed_) return;
  if (auto* input = TouchInput.get()) {
    engine::Ref<LevelManagerTrove> self(this);
    input->clicked.add([self](engine::Vec2 p, bool dbl, bool lng) {
      if (self) self->OnInputClick(p, dbl, lng);
    });
    click_subscribed_ = true;
  }
}

void LevelManagerTrove::on_destroyed() {
  // A rejected duplicate must not clear the pointer to the manager that stayed.
  if (instance == this) instance = nullptr;
}

void LevelManagerTrove::on_frame() {
  auto* gm = GameManager::instance.get();
  if (gm && gm->IsGamePlayState() && engine().input().key_down("O")) OpenNextArea();
}

bool LevelManagerTrove::checkForRelaxingLevel() const {
  return AreaHolderObj && AreaHolderObj->isRelaxingLevel;
}

void LevelManagerTrove::set_touch_input(bool on) {
  if (auto* input = TouchInput.get()) input->set_enabled(on);
}

// Takes x and y from the area and z from the camera, so a flight does not change the camera's
// depth. Area position (4, 2, 0) with the camera at z -10 gives (4, 2, -10); an unknown area
// starts from the default position.
engine::Vec3 LevelManagerTrove::area_camera_target(int area) const {
  const AreaHolder* holder = AreaHolderObj.get();
  engine::Vec3 target = holder && area >= 0 && area < static_cast<int>(holder->areaProps.AreaPos.size())
                            ? holder->areaProps.AreaPos[static_cast<std::size_t>(area)]
                            : engine::Vec3{};
  if (auto* cam = Cam.get()) target.z = cam->transform().position().z;
  return target;
}

void LevelManagerTrove::set_camera_boundary(int area) {
  auto* cam = Cam.get();
  const AreaHolder* holder = AreaHolderObj.get();
  if (!cam || !holder || area < 0 || area >= static_cast<int>(holder->areaProps.areaColliders.size())) return;
  // An empty collider keeps the previous boundary, while the covered strip below is still updated.
  if (auto* collider = holder->areaProps.areaColliders[static_cast<std::size_t>(area)].get())
    cam->set_boundary(collider);
  // Items on the area's lower edge can be panned above the item bar, where a tap reaches them.
  const float screen_height = engine().screen().size().y;
  if (auto* ui = UIManagerTrove::instance.get(); ui && ui->scrollRect && screen_height > 0)
    if (auto* strip = engine::ui::rect_of(&ui->scrollRect->game_object())) {
      const engine::Rect covered = strip->world_rect();
      // The top edge of the bar as a share of the screen height: a strip at y 0 with height 270 on
      // a 1080 screen gives 0.25. The clamp keeps it to half the screen at most.
      cam->covered_bottom = std::clamp((covered.y + covered.h) / screen_height, 0.f, 0.5f);
    }
}

void LevelManagerTrove::fly_camera(engine::Vec3 target, double seconds, std::function<void()> landed) {
  auto* cam = Cam.get();
  if (!cam) {
    // Callers switch input back on in this callback, so it must run even when there is no camera
    // to move.
    if (landed) landed();
    return;
  }
  // Ends a flight still under way, so that two tweens do not move the camera at once.
  engine::tween::kill_target(&cam->game_object());
  engine::tween::move(cam->transform(), target, seconds)
      ->set_ease(engine::tween::Ease::InOutQuad)
      ->on_complete(std::move(landed));
}

// Collects the items a hint may point to: those that exist, are active and are not taken. An item
// without an Env_ObjectToFind component is kept, since nothing marks it as taken.
void LevelManagerTrove::RebuildActiveList() {
  activeHiddenObjectList.clear();
  if (!AreaHolderObj) return;
  for (const auto& ref : AreaHolderObj->HiddenObjectList) {
    GameObject* item = ref.get();
    if (!item || !item->active_self()) continue;
    const auto* findable = item->get_component<Env_ObjectToFind>();
    if (findable && findable->IsTaken) continue;
    activeHiddenObjectList.push_back(ref);
  }
}

// ---- level start and setup ----

void LevelManagerTrove::LevelStart(AreaHolder* holderLocal) {
  const int level = GameData::GetLevelNumber();
  AreaHolderObj = holderLocal;
  if (auto* input = TouchInput.get()) input->draggable = true;
  prefs::ensure_int(progress_keys::latest_unlocked_area(level), 0);
  prefs::ensure_int(progress_keys::picked_items(level), 0);
  auto* ui = UIManagerTrove::instance.get();
  if (GameManager::current_mode() != GameMode::Regular) {
    if (ui) set_shown(ui->TutorialPanel, false);
    // Outside regular mode each start counts from zero; regular mode resumes from the stored
    // total.
    totalHiddenObjectsFound = 0;
  } else {
    prefs::ensure_int(progress_keys::TutorialPlayed, 0);
    totalHiddenObjectsFound = prefs::ensure_int(progress_keys::total_found(level), 0);
    engine::log::info("Level No is .................................." + std::to_string(level));
    // Tuning replaces the first two thresholds of level 0. This has to happen before SetupLevel
    // reads them, one second later.
    if (level == 0 && !isWordLevel && holderLocal) {
      auto& thresholds = holderLocal->areaProps.AreaObjNum;
      if (thresholds.size() > 0) thresholds[0] = service_calls::tuning::FirstLevelFirstPartCount();
      if (thresholds.size() > 1) thresholds[1] = service_calls::tuning::FirstLevelCount();
    }
    if (prefs::get_int(progress_keys::TutorialPlayed, 0) != 0) {
      if (ui) set_shown(ui->TutorialPanel, false);
    } else {
      if (ui) set_shown(ui->LowerBarButton, false);
      StartTutorial();
    }
  }
  if (auto* cam = Cam.get()) TouchInput = cam->touch_input();
  invoke_after(1, [this] { SetupLevel(); });
  // Both power-up buttons stay hidden until the compass tutorial is stored as done.
  const bool power_ups_taught = prefs::get_int(PlayerPrefKeys::CompassTutorail, 0) != 0;
  if (ui) {
    set_shown(ui->CompasBtn, power_ups_taught);
    set_shown(ui->MagnifyBtn, power_ups_taught);
  }
  if (prefs::sound_on()) {
    SoundsManager& sounds = SoundsManager::Instance();
    if (level == 0)
      sounds.PlushpalBGsound(sounds.BGAS.get());
    else
      sounds.PlayBackGroundSound(sounds.BGAS.get());
  }
  SetStartFBEvent();
}

void LevelManagerTrove::SetupLevel() {
  AreaHolder* holder = AreaHolderObj.get();
  if (!holder) return;
  const int level = GameData::GetLevelNumber();
  const int areas = holder->areaProps.area_count();
  // Must return here: the clamp below needs an upper bound of at least 0.
  if (areas == 0) {
    engine::log::error("Level " + std::to_string(level) + " has no playable area");
    return;
  }
  const bool regular = GameManager::current_mode() == GameMode::Regular;
  // A stored index beyond this level's areas opens what the level has.
  const int stored = regular ? prefs::get_int(progress_keys::latest_unlocked_area(level), 0) : 0;
  // With three areas a stored 5 becomes 2 and a stored -1 becomes 0. Other modes begin with area
  // 0.
  const int last_open = std::clamp(stored, 0, areas - 1);
  // Earlier areas are set up again too, because a resumed level starts from a fresh scene.
  for (int a = 0; a <= last_open; ++a) {
    auto* collider = holder->areaProps.areaColliders[static_cast<std::size_t>(a)].get();
    if (!collider) continue;
    if (auto* area = collider->game_object().get_component<AreaWiseFindAbles>()) area->SetFindables();
    if (auto* reveal = collider->game_object().get_component<AreaReveal>()) reveal->Play();
  }
  holder->AreaUnlockedTill = last_open;

  auto* ui = UIManagerTrove::instance.get();
  if (ui) {
    ui->SetContentX(1150);
    ui->MoveContentX(1550, 0.01);
  }
  // The threshold is compared with the level's running total, not with the finds of one area. With
  // thresholds 5 and 12, a player who has 5 finds needs seven more in the second area.
  maxHiddenObjectToFound = holder->areaProps.threshold(last_open);
  if (ui) ui->ShowCounter(totalHiddenObjectsFound, maxHiddenObjectToFound);
  gameStatus = GameStatus::PLAYING;
  // Comes after the loop above, so the list reflects the items as the opened areas left them.
  RebuildActiveList();
  set_camera_boundary(last_open);
  // Taps and drags during the two-second flight would work against it; the landing callback
  // switches input on again.
  set_touch_input(false);
  engine::Ref<LevelManagerTrove> self(this);
  fly_camera(area_camera_target(last_open), 2, [self, regular] {
    // The manager may be destroyed during the flight, so the callback holds a handle and tests it.
    if (!self) return;
    self->set_touch_input(true);
    if (prefs::get_int(progress_keys::TutorialPlayed, 0) == 0) {
      if (prefs::sound_on()) SoundsManager::Instance().PlayfirstZoomSound(SoundsManager::Instance().AS.get());
      self->SetCameraZoomMixMax(7, 9);
    }
    // Stored finds that already reach the open area's threshold (a kill between the find and
    // the area's opening, in builds that did not save them together) move on as that find would.
    if (regular && self->totalHiddenObjectsFound >= self->maxHiddenObjectToFound) self->complete_threshold();
  });
  if (regular) {
    // The last area's threshold is stored as the total for the whole level.
    prefs::set_int(progress_keys::progress_total(level, isWordLevel), holder->areaProps.threshold(areas - 1));
    prefs::save();
  }
  if (ui) ui->SetContentX(1150);
}

// ---- camera and hints ----

GameObject* LevelManagerTrove::ObjForHint() {
  // References to destroyed items are dropped first, so the index is drawn from living ones.
  std::erase_if(activeHiddenObjectList, [](const engine::Ref<GameObject>& r) { return !r; });
  const int size = static_cast<int>(activeHiddenObjectList.size());
  // With no item left awain is returned, which can be null; MagnifyHint tests for that.
  if (size == 0) return awain.get();
  const int i = engine().service<engine::Random>().range(0, size);
  engine::log::info("Hint Index is: " + std::to_string(i) + " Count " + std::to_string(size));
  return activeHiddenObjectList[static_cast<std::size_t>(i)].get();
}

void LevelManagerTrove::MagnifyHint() {
  AreaHolder* holder = AreaHolderObj.get();
  GameObject* circle = holder ? holder->MagnifyingCircle.get() : nullptr;
  GameObject* target = ObjForHint();
  if (!target) return;
  if (circle) {
    circle->set_active(true);
    // The circle is optional: without one the camera still zooms and pans to the item.
    circle->transform().set_position(target->transform().position());
  }
  MagnifObj = target;
  if (auto* cam = Cam.get()) cam->start_auto_wheel_zoom(5, true);
  const engine::Vec3 p = target->transform().position();
  // Uses a fixed z of -20, unlike area_camera_target, which keeps the camera's own z.
  PanCamera({p.x, p.y, -20});
}

void LevelManagerTrove::PanCamera(engine::Vec3 NextAreaPos) {
  // The camera component is disabled for the flight and enabled on landing, so its own handling
  // does not compete with the tween.
  if (auto* cam = Cam.get()) cam->set_enabled(false);
  engine::Ref<LevelManagerTrove> self(this);
  fly_camera(NextAreaPos, 2, [self] {
    if (!self) return;
    self->set_touch_input(true);
    if (auto* cam = self->Cam.get()) cam->set_enabled(true);
  });
}

void LevelManagerTrove::CamMovementToInitialPos() {
  const engine::Vec3 target = area_camera_target(0);
  engine::Ref<LevelManagerTrove> self(this);
  fly_camera(target, 1, [self, target] {
    if (!self) return;
    // Sets the exact target once more at the end, in case anything shifted the camera during the
    // flight.
    if (auto* cam = self->Cam.get()) cam->transform().set_position(target);
    self->set_touch_input(true);
  });
}

// The immediate counterpart of CamMovementToInitialPos: it jumps to the first area without a
// tween.
void LevelManagerTrove::makeCamMoveTowardsItsFirstPosition() {
  if (auto* cam = Cam.get()) cam->transform().set_position(area_camera_target(0));
  set_touch_input(true);
}

void LevelManagerTrove::SetCameraZoomMixMax(float minVal, float maxValue) {
  if (auto* cam = Cam.get()) cam->set_zoom_limits(minVal, maxValue);
}

// ---- small services ----

void LevelManagerTrove::VibrateIt() {
  // A setting that was never stored reads as 0, so vibration needs an explicit 1.
  if (prefs::get_int(PlayerPrefKeys::Vibrate, 0) == 1) engine().service<engine::Haptics>().light_impact();
}

void LevelManagerTrove::AddTickets() {
  GameData::SetTickets(GameData::GetTickets() + 1);
  // The new count is saved before the header is refreshed.
  prefs::save();
  GameCurrencyHandler::RefreshHeader();
}

