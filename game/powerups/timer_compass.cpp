/*
 * Runs the compass and the magnifier, their count badges and their rewarded grants. StartCompass
 * picks a target and starts the countdown; on_frame then counts down, changes target when needed
 * and turns the arrow, goes over to a fade when time is up, and ends in StopCompass, which resets
 * the state. StartMagnifier hands its work to the level. Both starts go through
 * level_free_for_power_up before a count is spent, with timerRunning, fading_ and the level's
 * MagnifObj as the signs that one is busy.
 */
#include "game/powerups/timer_compass.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/sprite_renderer.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/player_pref_keys.hpp"
#include "game/core/prefs.hpp"
#include "game/core/service_calls.hpp"
#include "game/play/env_object_to_find.hpp"
#include "game/play/level_manager_trove.hpp"
#include "game/play/ui_manager_trove.hpp"
#include "game/powerups/in_app_panel_manager.hpp"
#include "game/powerups/power_up_ads.hpp"
#include "game/powerups/power_up_counts.hpp"
#include "game/powerups/rewarded_offer_panel.hpp"
#include "game/powerups/timer_manager.hpp"
#include "game/rewards/daily_reward_manager.hpp"

using engine::GameObject;

namespace {

constexpr float fade_seconds = 1;
// The hand keeps the same size on screen whatever the zoom: this share of the view's height.
constexpr float hand_share_of_view = 0.09f;

// A missing or inactive item counts as found. An active object without an Env_ObjectToFind
// component still counts as something to find, so the compass keeps pointing at it.
bool still_to_find(const GameObject* item) {
  if (!item || !item->active_in_hierarchy()) return false;
  const auto* findable = item->get_component<Env_ObjectToFind>();
  return !findable || !findable->IsTaken;
}

// A power-up acts on the level on screen and its items; without one it does nothing.
LevelManagerTrove* playing_level() {
  auto* level = LevelManagerTrove::instance.get();
  return level && level->AreaHolderObj ? level : nullptr;
}

}  // namespace

// atan2 measures from the positive x axis while the graphic points up, hence the 90 degrees taken
// off. A target straight above gives 90 - 90 = 0, one to the right 0 - 90 = -90, and one to the
// left 180 - 90 = 90.
float compass_arrow_rotation(engine::Vec2 arrow, engine::Vec2 target) {
  const float a = std::atan2(target.y - arrow.y, target.x - arrow.x) * 180.f / std::numbers::pi_v<float>;
  return a - 90.f;
}

void TimerCompass::on_created() {
  instance = this;
  prefs::ensure_int(PlayerPrefKeys::CompassTutorail, 0);
  // The default is 0, so both power-up buttons stay hidden until the tutorial flag has been stored
  // as something else.
  const bool taught = prefs::get_int(PlayerPrefKeys::CompassTutorail, 0) != 0;
  if (auto* ui = UIManagerTrove::instance.get()) {
    set_shown(ui->CompasBtn, taught);
    set_shown(ui->MagnifyBtn, taught);
  }
}

void TimerCompass::on_destroyed() {
  if (instance == this) instance = nullptr;
}

void TimerCompass::on_first_frame() {
  set_shown(TextBG, false);
  if (auto* arrow = compassImage.get()) {
    arrow->game_object().set_active(false);
    // Kept because the fade overwrites the alpha of the arrow itself; StartCompass restores this
    // colour and fade_arrow scales its alpha.
    Compcolor = arrow->color;
    if (auto* canvas = arrow->rect_transform()->canvas()) canvasRectTransform = &canvas->rect_transform();
  }
  SetGPPowerNotifs();
}

bool TimerCompass::IsCompassAvailable() const { return power_ups::owned(power_ups::compass_key) > 0; }
bool TimerCompass::IsMagnifAvailable() const { return power_ups::owned(power_ups::magnifier_key) > 0; }

void TimerCompass::set_buttons_pressable(bool pressable) {
  for (auto* button : {CompassBtn.get(), MagnifBtn.get()})
    if (button) button->interactable = pressable;
}

void TimerCompass::EnableButtons() { set_buttons_pressable(true); }

// ---- badges ----

namespace {
void show_badge(const engine::Ref<GameObject>& badge, const engine::Ref<engine::ui::Text>& text,
                const engine::Ref<GameObject>& plus, int count) {
  // Badge and plus marker exclude each other: a count of 3 shows the badge with 3, a count of 0
  // shows the plus.
  set_shown(badge, count > 0);
  set_shown(plus, count == 0);
  if (auto* t = text.get()) t->text = power_ups::badge_text(count);
}
}  // namespace

void TimerCompass::SetGPPowerNotifs() {
  show_badge(Notif_Cmps_Count_Gp_BG, Notif_Cmps_Count_Gp_Txt, CompPlusBtn,
             power_ups::owned(power_ups::compass_key));
  show_badge(Notif_Magnif_Count_Gp_BG, Notif_Magnif_Count_Gp_Txt, MagnifPlusBtn,
             power_ups::owned(power_ups::magnifier_key));
}

// Rewrites the texts only, the timer's included; which badges and plus markers show is settled by
// SetGPPowerNotifs and updateUITexts.
void TimerCompass::UpdatePowerUpUiiStatus() {
  if (auto* t = Notif_Cmps_Count_Gp_Txt.get())
    t->text = power_ups::badge_text(power_ups::owned(power_ups::compass_key));
  if (auto* t = Notif_Magnif_Count_Gp_Txt.get())
    t->text = power_ups::badge_text(power_ups::owned(power_ups::magnifier_key));
  if (auto* timer = TimerManager::instance.get())
    if (auto* t = timer->Notif_Timer_Count_Gp_Txt.get())
      t->text = power_ups::badge_text(power_ups::owned(power_ups::timer_key));
}

void TimerCompass::updateUITexts() {
  UpdatePowerUpUiiStatus();
  for (auto [badge, plus] : {std::pair{&Notif_Cmps_Count_Gp_BG, &CompPlusBtn},
                             std::pair{&Notif_Magnif_Count_Gp_BG, &MagnifPlusBtn}}) {
    if (*badge && !(*badge)->active_self()) {
      set_shown(*badge, true);
      set_shown(*plus, false);
    }
  }
}

// ---- compass ----

// Only one power-up runs at a time; the buttons already say so, and a call that comes anyway
// does nothing.
LevelManagerTrove* TimerCompass::level_free_for_power_up() const {
  LevelManagerTrove* level = playing_level();
  if (!level) return nullptr;
  // The fade counts as running because its end calls StopCompass, which would cut off a compass
  // started in the meantime.
  if (timerRunning || fading_ || level->MagnifObj) {
    engine::log::info("A power-up is already running");
    return nullptr;
  }
  return level;
}

void TimerCompass::StartCompass() {
  LevelManagerTrove* level = level_free_for_power_up();
  if (!level) return;
  // With none owned the press becomes an offer: the panel opens, and nothing is started or spent.
  if (!IsCompassAvailable()) {
    if (auto* panel = inAppPanelManager::instance.get()) panel->openCompass();
    return;
  }
  // Fetched before the spend, so a level with nothing left to point at costs no compass.
  GameObject* target = level->ObjForHint();
  if (!target) {
    engine::log::info("No item left for the compass");
    return;
  }
  if (auto* cam = Cam.get()) cam->start_auto_wheel_zoom(5, true);
  targetObject = target;
  engine::log::info(" first Target" + target->name());
  if (auto* arrow = compassImage.get()) {
    arrow->game_object().set_active(true);
    // A past fade leaves the alpha at 0. The assignment restores the arrow's own colour, and
    // set_arrow_alpha then brings back the child images, which the assignment does not reach.
    arrow->color = Compcolor;
    set_arrow_alpha(Compcolor.a);
  }
  set_shown(compassTutorialHand, true);
  set_shown(TextBG, true);
  timerRunning = true;
  timerRemaining = timerDuration;
  set_buttons_pressable(false);
  if (auto* fill = timerFillImage.get()) fill->set_fill_amount(1);
  show_countdown();
  // Spent past the last early return, so a refused start costs nothing. The badges are refreshed
  // afterwards because they read the stored count.
  power_ups::spend_one(power_ups::compass_key);
  prefs::save();
  SetGPPowerNotifs();
  if (auto* missions = DailyRewardManager::instance.get()) missions->Use_Compass();
  // Turns the arrow at once, so it does not show the rotation of an earlier use until the next
  // frame.
  point_at_target();
}

void TimerCompass::on_frame() {
  // Must come before the timerRunning check: that flag is already false during the fade, and
  // returning on it would leave the arrow on screen and the buttons locked.
  if (fading_) {
    fade_arrow();
    return;
  }
  if (!timerRunning) return;
  timerRemaining -= static_cast<float>(engine().time().delta_time());
  // Time running out starts the fade and not the stop; the buttons stay locked until StopCompass
  // runs at the end of it.
  if (timerRemaining <= 0) {
    timerRunning = false;
    fading_ = true;
    fade_elapsed_ = 0;
    return;
  }
  // The item may be found while the compass runs, and another is then taken without restarting the
  // countdown. If there is none, the target stays null, the arrow keeps its rotation, and the
  // search is repeated on the next frame.
  if (!still_to_find(targetObject.get())) {
    if (auto* level = LevelManagerTrove::instance.get()) targetObject = level->ObjForHint();
    engine::log::info(" find next Hint" + (targetObject ? targetObject->name() : std::string()));
  }
  point_at_target();
  // With a duration of 30 and 12 seconds left the fill is 12 / 30 = 0.4. A duration of 0 does not
  // get here, as the countdown has already ended above.
  if (auto* fill = timerFillImage.get()) fill->set_fill_amount(timerRemaining / timerDuration);
  show_countdown();
}

void TimerCompass::show_countdown() {
  // Rounded down, so 29.98 shows 29 and the last second shows 0.
  const std::string seconds = std::to_string(static_cast<int>(std::floor(std::max(timerRemaining, 0.f))));
  if (auto* t = compassCountDown.get()) t->text = seconds;
  if (auto* t = timerProgressText.get()) t->text = seconds;
}

void TimerCompass::place_hand() {
  GameObject* hand = compassTutorialHand.get();
  GameObject* target = targetObject.get();
  if (!hand || !target) return;
  // Moved before the checks below, so the hand follows the target even when its size cannot be
  // worked out.
  hand->transform().set_position(target->transform().position());
  auto* cam = Cam.get();
  engine::world::Camera* camera = cam ? cam->camera() : nullptr;
  auto* renderer = hand->get_component_in_children<engine::world::SpriteRenderer>(true);
  if (!camera || !renderer || !renderer->sprite) return;
  const float drawn = renderer->sprite->world_size().y;
  // A sprite without height would make the scale below divide by 0.
  if (drawn <= 0) return;
  // The orthographic size is half the view's height. With a size of 5 and a sprite 2 units tall
  // the scale is 5 * 2 * 0.09 / 2 = 0.45, so the hand stands 0.9 units tall in a view of 10.
  const float scale = camera->orthographic_size * 2 * hand_share_of_view / drawn;
  hand->transform().local_scale = {scale, scale, 1};
}

void TimerCompass::point_at_target() {
  place_hand();
  auto* arrow = compassImage.get();
  auto* canvas = canvasRectTransform.get();
  GameObject* target = targetObject.get();
  auto* cam = Cam.get();
  engine::world::Camera* camera = cam ? cam->camera() : nullptr;
  if (!arrow || !canvas || !target || !camera) return;
  // The target goes from world to screen to canvas space, because compass_arrow_rotation needs
  // both points in the same space.
  const engine::Vec2 screen = camera->world_to_screen(target->transform().position());
  const engine::Vec2 p = canvas->screen_to_local(screen);
  const engine::Vec2 c = canvas->screen_to_local(arrow->rect_transform()->world_position());
  arrow->transform().local_euler.z = compass_arrow_rotation(c, p);
}

void TimerCompass::set_arrow_alpha(float alpha) {
  auto* arrow = compassImage.get();
  if (!arrow) return;
  // The needle and the rose are drawn as one piece: they fade together.
  std::vector<engine::ui::Image*> parts;
  arrow->game_object().get_components_in_children(parts, true);
  for (auto* part : parts) part->color.a = alpha;
}

void TimerCompass::fade_arrow() {
  fade_elapsed_ += static_cast<float>(engine().time().delta_time());
  // Scales the kept alpha and not the present one, so the fade is linear: from 0.8, a quarter of a
  // second gives 0.8 * 0.75 = 0.6. The clamp stops a long last frame from giving a negative alpha.
  set_arrow_alpha(Compcolor.a * (1 - std::clamp(fade_elapsed_ / fade_seconds, 0.f, 1.f)));
  if (fade_elapsed_ >= fade_seconds) StopCompass();
}

// Works from the countdown as well as from the fade: with both flags cleared, on_frame does
// nothing until the next start.
void TimerCompass::StopCompass() {
  set_shown(compassTutorialHand, false);
  timerRunning = false;
  fading_ = false;
  SetGPPowerNotifs();
  timerRemaining = timerDuration;
  set_shown(TextBG, false);
  set_buttons_pressable(true);
  if (auto* arrow = compassImage.get()) arrow->game_object().set_active(false);
  targetObject = nullptr;
}

// ---- magnifier ----

void TimerCompass::StartMagnifier() {
  LevelManagerTrove* level = level_free_for_power_up();
  if (!level) return;
  if (IsMagnifAvailable()) {
    // The circle's own flight would be cut short by an area flight or cut one short itself.
    if (auto* input = level->TouchInput.get(); input && !input->enabled()) {
      engine::log::info("The magnifier waits until the camera has landed");
      return;
    }
    // The press is refused only when the list is empty and awain is unset too. This and the camera
    // check come before the spend, so neither refusal costs a magnifier.
    if (level->activeHiddenObjectList.empty() && !level->awain) {
      engine::log::info("No item left for the magnifier");
      return;
    }
    level->MagnifyHint();
    power_ups::spend_one(power_ups::magnifier_key);
    prefs::save();
    // The countdown in on_frame does not cover the magnifier, so nothing there unlocks the buttons
    // again; that takes a call to EnableButtons.
    set_buttons_pressable(false);
    if (auto* missions = DailyRewardManager::instance.get()) missions->Use_Magnifier();
  } else if (auto* panel = inAppPanelManager::instance.get()) {
    panel->openMagnifier();
  }
  SetGPPowerNotifs();
}

// ---- rewarded grants ----

void TimerCompass::ShowRewardedForCompass() {
  power_up_ads::request("Compass", &TimerCompass::OnRewScucessCompass);
}

void TimerCompass::ShowRewardedFormagnifier() {
  power_up_ads::request("Magnifier", &TimerCompass::OnRewScucessMagnif);
}

namespace {
// Runs after a video that may have ended after the level (or the whole scene) was left: only the
// stored count is sure to be there, so every screen is reached through its live instance.
void after_offer_grant(const char* key) {
  // Stored first, because SetGPPowerNotifs reads the count back.
  power_ups::grant_one(key);
  if (auto* compass = TimerCompass::instance.get()) {
    compass->SetGPPowerNotifs();
    // Closing the offer also sets the time scale back to 1.
    if (auto* offer = compass->RewOffScript.get()) offer->CloseOfferPanel();
  }
  if (GameManager::current_mode() == GameMode::Regular) service_calls::restart_interstitial_cooldown();
  power_ups::report_watched_video();
}
}  // namespace

void TimerCompass::OnRewScucessCompass() { after_offer_grant(power_ups::compass_key); }
void TimerCompass::OnRewScucessMagnif() { after_offer_grant(power_ups::magnifier_key); }
