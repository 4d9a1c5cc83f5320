/*
 * Keeps a challenge mode's level buttons in step with a stored unlock count and runs the
 * out-of-time dialogue of the level in play. After listen_for_time_out has subscribed, the end of
 * the countdown reaches OnTimeCompleted, which opens the offer page. From there the player goes on
 * to the video page and a rewarded video, whose callback closes the dialogue and resumes the
 * countdown, or goes back through leave_to_challenge_screen. Callbacks hold a Ref to the manager
 * and test it when they run, because the manager may be gone by then.
 */
#include "game/modes/challenge/challenge_level_manager.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "game/ads/orvanta.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/prefs.hpp"
#include "game/core/service_calls.hpp"
#include "game/modes/list_start.hpp"
#include "game/play/ui_manager.hpp"
#include "game/play/ui_manager_trove.hpp"
#include "game/powerups/timer_compass.hpp"
#include "game/rewards/daily_reward_manager.hpp"

void set_pressable(const engine::Ref<engine::GameObject>& object, bool pressable) {
  auto* o = object.get();
  // The conditional gives nullptr for a missing object too, so one test covers both a missing
  // object and an object without a button.
  if (auto* button = o ? o->get_component<engine::ui::Button>() : nullptr) button->interactable = pressable;
}

void ChallengeLevelManager::on_created() { prefs::ensure_int(names_.unlockKey, 1); }

void ChallengeLevelManager::on_first_frame() {
  prefs::ensure_int(names_.unlockKey, 1);
  // The testing check comes first: when it holds, the remote lock setting is not consulted and all
  // buttons open. When neither condition holds, no pass runs and the buttons keep the state they
  // already have.
  if (unlocks_every_card(engine())) {
    testing_lock_pass();
  } else if (service_calls::tuning::ChallengeModeLocked()) {
    lock_pass();
  }
}

void ChallengeLevelManager::on_destroyed() {
  // The timer may live longer than this manager, so the handler is taken off it here. The Ref is
  // tested because the timer may equally have gone first.
  if (auto* timer = subscribed_timer_.get()) timer->OnTimerEnded.remove(timer_subscription_);
}

int ChallengeLevelManager::unlocked_count() const {
  const int stored = prefs::get_int(names_.unlockKey, 1);
  if (stored < 1) engine::log::warning(std::string(names_.unlockKey) + " holds " + std::to_string(stored) + "; one button stays unlocked");
  const int buttons = static_cast<int>(LevelsBtn.size());
  // With 10 buttons, a stored 0 gives 1 and a stored 14 gives 10. With no buttons both bounds are
  // 0, which keeps the lower bound from exceeding the upper, as std::clamp requires, and keeps
  // apply_locks inside the list.
  return std::clamp(stored, std::min(1, buttons), buttons);
}

void ChallengeLevelManager::apply_locks(bool every_button_first) {
  for (const auto& button : LevelsBtn)
    if (auto* b = button.get()) every_button_first ? b->UnLockLevel() : b->LockLevel();
  // The count is a position in LevelsBtn, empty slots included: a count of 3 unlocks slots 0 to 2,
  // and an empty slot among them is skipped without another taking its place.
  const int unlocked = unlocked_count();
  for (int i = 0; i < unlocked; ++i)
    if (auto* b = LevelsBtn[static_cast<std::size_t>(i)].get()) b->UnLockLevel();
}

void ChallengeLevelManager::lock_pass() { apply_locks(false); }
void ChallengeLevelManager::testing_lock_pass() { apply_locks(true); }

// One subscription per manager: starting level after level must not offer the video once per
// earlier start.
void ChallengeLevelManager::listen_for_time_out() {
  // A timer assigned to this manager takes precedence over the global one. With neither, the
  // method returns and an earlier subscription stays as it was.
  TimerManager* timer = timerManager ? timerManager.get() : TimerManager::instance.get();
  if (!timer) return;
  // The id is handed back to the timer that issued it, which need not be the timer chosen above.
  // That is why the timer is remembered together with the id.
  if (auto* old = subscribed_timer_.get()) old->OnTimerEnded.remove(timer_subscription_);
  engine::Ref<ChallengeLevelManager> self(this);
  timer_subscription_ = timer->OnTimerEnded.add([self] {
    if (self) self->OnTimeCompleted();
  });
  subscribed_timer_ = timer;
}

void ChallengeLevelManager::load_level(int LvlNum) {
  SetlevelByCount_LevelManager_Simple(LvlNum);
  if (auto* start = infoPanelStartButton.get()) {
    // Both modes share this button, so the handlers of the previous load are dropped first.
    // Otherwise one press would also start the level for whichever mode was bound before.
    start->on_click.remove_all();
    engine::Ref<ChallengeLevelManager> self(this);
    start->on_click.add([self] {
      if (self) self->StartLevelBtnClciked();
    });
  }
}

bool ChallengeLevelManager::playing_own_level() const {
  const auto* gm = GameManager::instance.get();
  // The mode alone is not enough: the game must be in play, this manager must be the current one
  // and a level must be present. Timer events and the info panel both depend on this test.
  return gm && gm->IsGamePlayState() && gm->gamemode == names_.mode && gm->CurrentLevelManager.get() == this &&
         CurrentLevel;
}

void ChallengeLevelManager::ShowInfoPanel() {
  // A level that could not be loaded already sent the player back; there is nothing to explain.
  if (!playing_own_level()) {
    level_did_not_load();
    return;
  }
  set_shown(infoPanel, true);
}

void ChallengeLevelManager::OnTimeCompleted() {
  // The end of a countdown the player walked away from, or another mode's, changes nothing.
  if (!playing_own_level()) return;
  OfferTimeByVideo();
  if (auto* compass = TimerCompass::instance.get()) compass->StopCompass();
  engine::log::info("timecompleted");
}

void ChallengeLevelManager::OfferTimeByVideo() {
  // FailPanel holds the dialogue open across both pages, and onVideoSucceedCallBack reads its
  // active state to tell whether the offer still stands.
  set_shown(FailPanel, true);
  set_shown(TimeOfferFrame, true);
  set_shown(PlayVideoFrame, false);
}

void ChallengeLevelManager::ProceedToPlayRewBtnClicked() {
  set_shown(TimeOfferFrame, false);
  set_shown(PlayVideoFrame, true);
}

void ChallengeLevelManager::PlayRewBtnClicked() {
  auto* ads = Orvanta::instance_or_null();
  if (!ads) return;
  engine::Ref<ChallengeLevelManager> self(this);
  // Asking for the video changes nothing on screen. Time is granted from the success callback, so
  // a video that does not succeed leaves the dialogue open.
  ads->showRewardedVideoAds(Orvanta::Placeholders::Reward, "", [self] {
    if (self) self->onVideoSucceedCallBack();
  });
}

void ChallengeLevelManager::onVideoSucceedCallBack() {
  // A video that ends after the player gave up grants nothing.
  if (!FailPanel || !FailPanel->active_self()) return;
  engine().time().set_time_scale(1);
  set_shown(TimeOfferFrame, false);
  set_shown(PlayVideoFrame, false);
  // Hiding the panel also closes the offer: a second success callback would stop at the check at
  // the top.
  set_shown(FailPanel, false);
  TimerManager* timer = timerManager ? timerManager.get() : TimerManager::instance.get();
  // The grant is rewardedTime, 30 unless configured otherwise, and goes to the timer chosen by the
  // same rule as in listen_for_time_out.
  if (timer) timer->GrantTimeAndResume(rewardedTime);
  if (auto* missions = DailyRewardManager::instance.get()) missions->Watch_RewardedAds();
}

void ChallengeLevelManager::reset_fail_pages() {
  set_shown(TimeOfferFrame, true);
  set_shown(PlayVideoFrame, false);
}

void ChallengeLevelManager::leave_to_challenge_screen(bool special_tab) {
  // The level's dialogues go first: the home screen is one of them.
  if (auto* dialogues = UIManager::instance.get()) dialogues->SetNextFromLevelCompleteForAllModes();
  set_shown(MainUIPanel, true);
  if (auto* level = LevelParent.get()) engine().destroy(level);
  // Puts the pages back to the offer so that the dialogue does not reopen on the video page.
  reset_fail_pages();
  set_shown(FailPanel, false);
  auto* ui = UIManagerTrove::instance.get();
  if (ui) set_shown(ui->lowerBar_Buttons, true);
  if (auto* timer = TimerManager::instance.get())
    if (auto* button = timer->TimerButton.get()) button->game_object().set_active(false);
  if (auto* gm = GameManager::instance.get()) gm->SetMainMenuState();
  if (const auto& open = openChellengePanel.get()) open();
  // The tab is chosen after the screen opens because ChallengeScreen::open selects the special
  // tab. In the opposite order a player leaving a hard level would land on the special tab.
  if (ui) special_tab ? ui->Ch_SwitchToSpecial() : ui->Ch_SwitchToHard();
}

void ChallengeLevelManager::report_give_up() const {
  // Levels are counted from 0 in the code and from 1 in analytics: CurrentLevelNum 0 with the stem
  // "CHSP_LVL" is logged as "CHSP_LVL1_F".
  const int n = CurrentLevelNum + 1;
  service_calls::log_event(names_.eventStem + std::to_string(n) + "_F");
  service_calls::log_level_progression("LevelFailed", names_.levelType, n, "OutOfTime");
}
