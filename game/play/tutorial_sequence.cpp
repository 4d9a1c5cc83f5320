/*
 * Walks the player through the first level as one coroutine: a tap on a first item, the item bar,
 * a second item elsewhere, then a scripted zoom demonstration. It moves on by timed waits and by
 * polling flags on the level manager that are set outside the sequence. Dragging, the home button
 * and the power-up buttons are locked at the start and released at different points, and the touch
 * camera is off during the first pointing step and the zooms. Interface pieces are checked before
 * use, so a missing one drops its step while the sequence goes on.
 */
#include "game/play/tutorial_sequence.hpp"

#include <functional>
#include <initializer_list>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "engine/world/camera.hpp"
#include "game/core/player_pref_keys.hpp"
#include "game/core/prefs.hpp"
#include "game/core/service_calls.hpp"
#include "game/play/area_holder.hpp"
#include "game/play/level_manager_trove.hpp"
#include "game/shell/sounds_manager.hpp"
#include "game/play/tutorial_views.hpp"
#include "game/play/ui_manager_trove.hpp"

namespace {

using engine::GameObject;
using engine::Ref;
namespace tween = engine::tween;

// The object stays active while it shrinks and is left at scale 0, so showing it again needs a
// scale-up such as show_and_pop.
void shrink_and_hide(GameObject* object, tween::Ease ease) {
  if (!object) return;
  Ref<GameObject> ref(object);
  tween::scale(object->transform(), 0.0f, 0.5)->set_ease(ease)->on_complete([ref] {
    if (auto* o = ref.get()) o->set_active(false);
  });
}

// Grows from the scale the object currently has; after shrink_and_hide that is 0, so it appears
// from nothing.
void show_and_pop(GameObject* object, float size, double seconds = 0.5) {
  if (!object) return;
  object->set_active(true);
  tween::scale(object->transform(), size, seconds)->set_ease(tween::Ease::OutQuad);
}

void set_pressable(GameObject* object, bool pressable) {
  if (!object) return;
  if (auto* button = object->get_component<engine::ui::Button>()) button->interactable = pressable;
}

void bar_appear_sound() {
  if (prefs::sound_on()) SoundsManager::Instance().PlayBarAppearSound(SoundsManager::Instance().AS.get());
}

// The touch camera's pan and zoom; taps still pick while it is off, so the player can collect
// the item the tutorial points at, and a scripted zoom is not held within the zoom limits.
void set_touch_camera(LevelManagerTrove& controller, bool on) {
  if (auto* cam = controller.Cam.get()) cam->set_enabled(on);
}

void set_draggable(LevelManagerTrove& controller, bool draggable) {
  if (auto* input = controller.TouchInput.get()) input->draggable = draggable;
}

// Eases the orthographic size over 1.5 s. A smaller size shows less of the world, so 7 is a close
// view and 25 a wide one.
void zoom_camera_to(LevelManagerTrove& controller, float size) {
  auto* cam = controller.Cam.get();
  engine::world::Camera* camera = cam ? cam->camera() : nullptr;
  if (!camera) return;
  tween::to(
      tween::Target(camera), [camera] { return camera->orthographic_size; },
      [camera](float s) { camera->orthographic_size = s; }, size, 1.5)
      ->set_ease(tween::Ease::InQuad);
}

// The limits come from the current level's area holder; without one they stay as they are.
void use_level_zoom_limits(LevelManagerTrove& controller) {
  if (auto* holder = controller.AreaHolderObj.get())
    controller.SetCameraZoomMixMax(holder->minCamValue, holder->maxCamValue);
}

GameObject* object_of(const Ref<engine::ui::Image>& image) { return image ? &image->game_object() : nullptr; }

void fire(const Ref<engine::ui::Animator>& animator, const char* trigger) {
  if (auto* a = animator.get()) a->set_trigger(trigger);
}

// A coroutine with external linkage whose frame holds lambdas trips -Wsubobject-linkage once the file
// is compiled as part of a larger unit, so the steps themselves stay file-local.
engine::Routine tutorial_steps(LevelManagerTrove& controller) {
  const Ref<UIManagerTrove> ui(UIManagerTrove::instance);
  const Ref<TutorialViews> views(TutorialViews::instance);
  // Capturing by reference works across the waits because `ui` is a local of this coroutine and
  // lives in its frame.
  auto lower_buttons = [&](bool pressable) {
    if (ui) {
      set_pressable(ui->MagnifyBtn.get(), pressable);
      set_pressable(ui->CompasBtn.get(), pressable);
    }
  };
  auto home_button = [&](bool pressable) {
    if (views && views->HomeBtnInGP) views->HomeBtnInGP->interactable = pressable;
  };

  // Dragging comes back after the second pick; the home and power-up buttons stay locked until the
  // last lines.
  set_draggable(controller, false);
  home_button(false);
  lower_buttons(false);
  co_await engine::wait_seconds(2);

  if (ui) set_shown(ui->TutorialPanel, true);
  co_await engine::wait_seconds(0.1);

  if (views) shrink_and_hide(object_of(views->tutorialLogo), tween::Ease::InBack);
  // The condition is a flag, not an event, so an intro that has already finished lets the sequence
  // continue.
  co_await engine::wait_until([&controller] { return controller.isPlushpalIntroComplete; });

  co_await engine::wait_seconds(2);

  if (auto* holder = controller.AreaHolderObj.get()) holder->Tutorialstart();
  co_await engine::wait_seconds(0.5);

  {
    // The fade calls back about a second later, outside the coroutine's own steps, so the lambda
    // copies Refs and checks them.
    Ref<LevelManagerTrove> self(&controller);
    auto show_tap_info = [views, self] {
      if (!views || !self) return;
      bar_appear_sound();
      show_and_pop(views->TutInfoGp.get(), 1.3f);
      // Holds the view still from the tap info until the first item is picked.
      set_touch_camera(*self, false);
    };
    // Without a logo to fade the tap info shows at once, so the sequence never stalls here.
    if (auto* logo = views ? views->tutorialLogo.get() : nullptr)
      engine::ui::fade(*logo, 0, 1)->on_complete(show_tap_info);
    else
      show_tap_info();
  }
  // The logo fade takes 1 s of this wait, which leaves the tap info about 1.5 s on screen before
  // the hand appears.
  co_await engine::wait_seconds(2.5);

  if (views) show_and_pop(views->TutInfoGpHand.get(), 1.3f);
  co_await engine::wait_until([&controller] { return controller.FirstItemPicked; });

  set_touch_camera(controller, true);
  if (views) shrink_and_hide(views->TutInfoGpHand.get(), tween::Ease::OutQuad);
  bar_appear_sound();
  if (views) shrink_and_hide(views->TutInfoGp.get(), tween::Ease::OutQuad);
  // Applied again now that the touch camera is back on.
  use_level_zoom_limits(controller);
  co_await engine::wait_seconds(1.5);

  bar_appear_sound();
  if (views) set_shown(views->TutInfoBar, true);
  bar_appear_sound();
  if (ui) fire(ui->SvAnim, "UP");
  if (auto* holder = controller.AreaHolderObj.get()) holder->TutorialEnd();
  co_await engine::wait_seconds(2);

  if (views) shrink_and_hide(views->TutInfoBar.get(), tween::Ease::OutQuad);
  co_await engine::wait_seconds(0.5);

  if (auto* holder = controller.AreaHolderObj.get()) {
    holder->SecondTutorialstart();
    if (auto* cam = controller.Cam.get()) {
      engine::Vec3 target = holder->secondTutorailPos;
      // Only x and y come from the holder; keeping the camera's own z stops the move from changing
      // its depth.
      target.z = cam->transform().position().z;
      // Meant to end an earlier camera tween, so it does not pull against this move.
      tween::kill_target(&cam->game_object());
      tween::move(cam->transform(), target, 2)->set_ease(tween::Ease::InOutQuad);
    }
  }
  // The move takes 2 s, so the hand starts to appear half a second before the camera comes to
  // rest.
  co_await engine::wait_seconds(1.5);

  if (views) show_and_pop(views->TutInfoGpHand.get(), 1, 0.25);
  engine::log::error("Before 2nd item picked");
  co_await engine::wait_until([&controller] { return controller.SecondItemPicked; });

  engine::log::error("AFter 2nd item picked");
  if (views) shrink_and_hide(views->TutInfoGpHand.get(), tween::Ease::OutQuad);
  if (auto* holder = controller.AreaHolderObj.get()) holder->SecoondsTutorialEnd();
  // Both guided picks are done, so the player may pan freely until the demonstration.
  set_draggable(controller, true);
  // Saved before the zoom demonstration, so a player who leaves during it still has the tutorial
  // stored as played.
  prefs::set_int(progress_keys::TutorialPlayed, 1);
  prefs::save();
  // Ten seconds of free play before the camera is taken back for the zoom demonstration.
  co_await engine::wait_seconds(10);

  controller.CamMovementToInitialPos();
  co_await engine::wait_seconds(1.25);

  GameObject* zoom_demo =
      views && views->zoomTutorialPanel ? &views->zoomTutorialPanel->game_object() : nullptr;
  // The demonstration is switched on through its parent where it has one, and through itself
  // otherwise; the same choice is made when it is hidden.
  GameObject* zoom_root = zoom_demo && zoom_demo->parent() ? zoom_demo->parent() : zoom_demo;
  if (zoom_root) zoom_root->set_active(true);
  if (views) fire(views->zoomTutorialPanel, "ZoomIn");
  set_touch_camera(controller, false);
  zoom_camera_to(controller, 7);
  // Longer than the 1.5 s zoom, so zooming in has ended before zooming out starts on the same
  // camera.
  co_await engine::wait_seconds(2);

  if (views) fire(views->zoomTutorialPanel, "ZoomOut");
  zoom_camera_to(controller, 25);
  co_await engine::wait_seconds(1.5);

  // The limits and the touch camera return only after the wide zoom has had its full 1.5 s.
  use_level_zoom_limits(controller);
  set_touch_camera(controller, true);
  co_await engine::wait_seconds(2.1);

  if (views) {
    for (const auto* part :
         {&views->zoomTutorialInfoImage, &views->zoomTutorialLeftHand, &views->zoomTutorialRightHand}) {
      engine::ui::Image* image = part->get();
      if (!image) continue;
      tween::scale(image->transform(), 0.0f, 0.5)->set_ease(tween::Ease::OutQuad);
      engine::ui::fade(*image, 0, 1)->set_ease(tween::Ease::OutQuad);
    }
  }
  // Matches the 1 s fade above, so the images are gone before their panel is hidden.
  co_await engine::wait_seconds(1);

  // The zoom demonstration may have been removed with its level in the meantime.
  if (views && views->zoomTutorialPanel) {
    GameObject& panel = views->zoomTutorialPanel->game_object();
    (panel.parent() ? panel.parent() : &panel)->set_active(false);
  }
  // Reached once both picks have been made; this releases the buttons locked at the start.
  lower_buttons(true);
  home_button(true);
  service_calls::show_bottom_banner("Default");
}

}  // namespace

engine::Routine first_level_tutorial(LevelManagerTrove& controller) { return tutorial_steps(controller); }

// The steps keep a reference to this manager across their waits, so the routine is started on the
// manager itself.
void LevelManagerTrove::StartTutorial() { start_routine(first_level_tutorial(*this)); }
