// The first level's power-up sequence: at its tenth find the bar's treasure box bursts open and
// hands out the first compasses, magnifier and ticket, then a short compass tutorial follows.
#include <functional>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "game/core/game_currency_handler.hpp"
#include "game/core/game_data.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/player_pref_keys.hpp"
#include "game/core/prefs.hpp"
#include "game/core/service_calls.hpp"
#include "game/play/level_manager_trove.hpp"
#include "game/play/power_up_tutorial_views.hpp"
#include "game/play/ui_manager_trove.hpp"
#include "game/powerups/timer_compass.hpp"
#include "game/rewards/events.hpp"
#include "game/shell/sounds_manager.hpp"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::ui::RectTransform;
namespace tween = engine::tween;
using Ease = tween::Ease;

// Takes a pointer to a member function, so each caller names its cue while the sound setting is
// checked in one place.
void sound(void (SoundsManager::*cue)()) {
  if (prefs::sound_on()) (SoundsManager::Instance().*cue)();
}

// Without a rect nothing is started and `done` is not called, so it must not carry a step the
// sequence depends on.
void scale_to(RectTransform* rect, float size, double seconds, Ease ease, std::function<void()> done = {}) {
  if (!rect) return;
  auto t = tween::scale(rect->transform(), size, seconds)->set_ease(ease);
  if (done) t->on_complete(std::move(done));
}

// Interface pieces fly in screen space, so a piece and its target may sit under different parents.
void fly_to(RectTransform* rect, RectTransform* target, double seconds, Ease ease,
            std::function<void()> done = {}) {
  // If either end is missing the piece stays where it is and `done` is not called. The target's
  // position is read once at the start, so a target that moves later is not followed.
  if (!rect || !target) return;
  // The tween reads and writes the piece on later frames, when it may be gone; a lost piece then
  // reads as the zero position and is not written.
  Ref<RectTransform> ref(rect);
  auto t = tween::to(
               tween::Target(rect), [ref] { return ref ? ref->world_position() : engine::Vec2{}; },
               [ref](engine::Vec2 p) {
                 if (ref) ref->set_world_position(p);
               },
               target->world_position(), seconds)
               ->set_ease(ease);
  if (done) t->on_complete(std::move(done));
}

// A reward pops up over the open box.
void pop_reward(RectTransform* reward) {
  if (!reward) return;
  reward->game_object().set_active(true);
  sound(&SoundsManager::PlayItemAppearSound);
  scale_to(reward, 2, 0.5, Ease::OutBack);
}

// A reward shrinks back and flies to where it is kept, then disappears there.
void send_reward(RectTransform* reward, RectTransform* target) {
  if (!reward) return;
  // The shrink and the flight start together and both last 0.5 s, so the piece is back at size 1
  // when it lands and is hidden.
  scale_to(reward, 1, 0.5, Ease::OutBack);
  Ref<RectTransform> ref(reward);
  fly_to(reward, target, 0.5, Ease::InBack, [ref] {
    if (ref) ref->game_object().set_active(false);
    sound(&SoundsManager::PlayItemCollectSound);
  });
}

// Shows a cover and fades it in to its designed strength.
void fade_in(engine::ui::Image& cover, double seconds, Ease ease) {
  cover.game_object().set_active(true);
  // The designed strength is read before it is zeroed: a cover with alpha 0.7 drops to 0 and
  // climbs back to 0.7. Calling this during a running fade would take the halfway value as the
  // goal.
  const float alpha = cover.color.a;
  cover.color.a = 0;
  engine::ui::fade(cover, alpha, seconds)->set_ease(ease);
}

RectTransform* rect_of(const Ref<engine::ui::Image>& image) {
  return image ? image->rect_transform() : nullptr;
}

// Plays the box sequence as a coroutine that suspends at each wait. `running` refers to the level
// manager's own flag, so SetPowerupTutorialOnItemCollection sees it set from the first step until
// just before the compass tutorial starts.
engine::Routine power_up_steps(LevelManagerTrove& controller, bool& running) {
  const Ref<PowerUpTutorialViews> v(PowerUpTutorialViews::instance);
  running = true;
  Events::DoFireOnGameTreasureBoxEnabled();
  // Stays set through the compass tutorial as well; compass_tutorial_steps clears it as its last
  // step.
  if (auto* gm = GameManager::instance.get()) gm->isChestTutorialPlaying = true;
  co_await engine::wait_seconds(1.25);

  if (v) set_shown(v->itemCollectionBarConfetti, true);
  RectTransform* box = v ? rect_of(v->treasureBoxImage) : nullptr;
  if (box) tween::shake_rotation(box->transform(), 0.25, 50, 10, 90)->set_ease(Ease::OutBack);
  co_await engine::wait_seconds(0.5);

  if (v && v->bgOverlay) fade_in(*v->bgOverlay, 1.5, Ease::OutQuad);
  // The box reaches size 6 after 1 s and its place after 1.2 s, both within the 1.5 s wait below,
  // so it is at rest when it opens.
  if (v) fly_to(box, v->treasureBoxFinalPos.get(), 1.2, Ease::InOutQuad);
  sound(&SoundsManager::PlayChestAppearSound);
  if (v) {
    Ref<GameObject> glow = v->treasureBgGlow;
    scale_to(box, 6, 1, Ease::OutBack, [glow] {
      if (!glow) return;
      glow->set_active(true);
      // Flattened to zero width and height first, so the glow grows out of nothing once the box
      // has reached full size.
      glow->transform().local_scale = {0, 0, 1};
      tween::scale(glow->transform(), 1.f, 1)->set_ease(Ease::OutBack);
    });
    set_shown(v->itemCollectionBarConfetti, false);
  }
  co_await engine::wait_seconds(1.5);

  if (v) set_shown(v->confettiBlastTreasureBox, true);
  sound(&SoundsManager::PlayChestOpenSound);
  if (v && v->treasureBoxImage) v->treasureBoxImage->set_sprite(v->openTreasureSprite);
  if (box) tween::punch_scale(box->transform(), {6.6f, 6.6f, 0}, 0.25, 10, 1);
  co_await engine::wait_seconds(0.25);

  if (v) pop_reward(v->campasReward.get());
  // The pops last 0.5 s and start 0.75 s apart, so one reward has settled before the next appears.
  co_await engine::wait_seconds(0.75);
  if (v) pop_reward(v->magnifierReward.get());
  co_await engine::wait_seconds(0.75);
  if (v) pop_reward(v->ticketReward.get());
  co_await engine::wait_seconds(2);

  if (v && v->treasureBoxImage) {
    // The fade takes 1 s and the shrink 1.5 s, so the box is already invisible when the shrink
    // ends.
    engine::ui::fade(*v->treasureBoxImage, 0, 1);
    Ref<PowerUpTutorialViews> views = v;
    scale_to(box, 0.5f, 1.5, Ease::InBack, [views] {
      if (views && views->treasureBoxImage) views->treasureBoxImage->set_sprite(views->openTreasureSprite);
    });
  }
  co_await engine::wait_seconds(0.25);

  if (v) {
    set_shown(v->treasureBgGlow, false);
    send_reward(v->campasReward.get(), v->campasRewardFinalPos.get());
  }
  // Rewards leave 0.25 s apart but fly for 0.5 s, so the first two flights overlap.
  co_await engine::wait_seconds(0.25);
  if (v) send_reward(v->magnifierReward.get(), v->magnifierRewardFinalPos.get());
  co_await engine::wait_seconds(0.25);

  RectTransform* ticket_target = v ? v->ticketRewardFinalPos.get() : nullptr;
  // The ticket's destination is switched on for this step, grown to size 1, then shrunk to 0 and
  // hidden again once the ticket has landed.
  if (ticket_target) ticket_target->game_object().set_active(true);
  // The ticket does not use send_reward: it shrinks first and takes off 0.6 s later, which gives
  // its target time to finish growing.
  if (v) scale_to(v->ticketReward.get(), 1, 0.5, Ease::OutBack);
  co_await engine::wait_seconds(0.1);
  scale_to(ticket_target, 1, 0.5, Ease::OutBack);
  co_await engine::wait_seconds(0.5);

  if (v) {
    Ref<RectTransform> ticket = v->ticketReward;
    Ref<GameObject> blast = v->confettiBlastTreasureBox;
    fly_to(ticket.get(), ticket_target, 0.5, Ease::InBack, [ticket, blast] {
      if (ticket) ticket->game_object().set_active(false);
      sound(&SoundsManager::PlayItemCollectSound);
      set_shown(blast, false);
    });
  }
  // Longer than the 0.5 s flight, so the target does not start to shrink before the ticket
  // arrives.
  co_await engine::wait_seconds(1);

  if (ticket_target) {
    Ref<RectTransform> target(ticket_target);
    scale_to(ticket_target, 0, 0.5, Ease::OutBack, [target] {
      if (target) target->game_object().set_active(false);
    });
  }
  // Stored and saved before the header is refreshed, so the refresh comes after the change.
  GameData::SetTickets(1);
  prefs::save();
  GameCurrencyHandler::RefreshHeader();
  co_await engine::wait_seconds(0.4);

  if (v && v->bgOverlay) v->bgOverlay->game_object().set_active(false);
  // Cleared before the hand-over. Once the compass steps have stored CompassTutorail as 1, that
  // value keeps the sequence from starting again.
  running = false;
  controller.PlayCompassTutorial();
}

// Reveals the button, the hand and the info one after another over a dimmed background. The
// background stays up at the end; TutorialPlayedDone takes it down.
engine::Routine compass_tutorial_steps() {
  const Ref<PowerUpTutorialViews> v(PowerUpTutorialViews::instance);
  if (engine::ui::Image* bg = v ? v->CompassTutPanel.panelBg.get() : nullptr) fade_in(*bg, 0.5, Ease::InQuad);
  co_await engine::wait_seconds(0.15);

  if (v) {
    if (auto* button = v->CompassTutPanel.compasButton.get()) {
      button->set_active(true);
      tween::scale(button->transform(), 1.f, 0.25);
    }
  }
  // Stored before the hand and the info appear, so leaving halfway neither repeats the sequence
  // nor loses the reward. The counts are set to 2 and 1, not added to what was there.
  prefs::set_int(PlayerPrefKeys::CompassTutorail, 1);
  prefs::set_int(PlayerPrefKeys::compass, 2);
  prefs::set_int(PlayerPrefKeys::magnifier, 1);
  prefs::save();
  if (auto* ui = UIManagerTrove::instance.get()) {
    set_shown(ui->CompasBtn, true);
    set_shown(ui->MagnifyBtn, true);
  }
  if (auto* compass = TimerCompass::instance.get()) compass->SetGPPowerNotifs();
  co_await engine::wait_seconds(1);

  if (v)
    if (auto* hand = v->CompassTutPanel.compasHand.get()) {
      hand->set_active(true);
      tween::scale(hand->transform(), 0.65f, 0.25);
    }
  co_await engine::wait_seconds(1);

  if (v)
    if (auto* info = v->CompassTutPanel.compasInfo.get()) {
      info->set_active(true);
      tween::scale(info->transform(), 1.f, 0.25);
    }
  // Runs even when the views are missing, so the flag set by power_up_steps does not stay on.
  if (auto* gm = GameManager::instance.get()) gm->isChestTutorialPlaying = false;
}

}  // namespace

// Starts the sequence only for level number 0, and only while CompassTutorail is still 0. The
// count is compared with at least the tuning value, not equality, so if the find that reaches it
// does not start the sequence, a later one still can.
void LevelManagerTrove::SetPowerupTutorialOnItemCollection() {
  if (GameData::GetLevelNumber() != 0 ||
      totalHiddenObjectsFound < service_calls::tuning::TreasureBoxValue() ||
      prefs::get_int(PlayerPrefKeys::CompassTutorail, 0) != 0)
    return;
  // One sequence at a time: a find in its first moments, before the overlay blocks taps, must not
  // start a second one over it.
  if (power_up_sequence_running_) return;
  // The flag is passed by reference and the routine is started on the same object that owns it.
  start_routine(power_up_steps(*this, power_up_sequence_running_));
}

void LevelManagerTrove::PlayCompassTutorial() { start_routine(compass_tutorial_steps()); }

void LevelManagerTrove::TutorialPlayedDone() {
  if (auto* v = PowerUpTutorialViews::instance.get())
    if (auto* bg = v->CompassTutPanel.panelBg.get()) bg->game_object().set_active(false);
  // Writes the same value as the compass steps, so closing the background marks the tutorial as
  // played in any case.
  prefs::set_int(PlayerPrefKeys::CompassTutorail, 1);
  prefs::save();
}
