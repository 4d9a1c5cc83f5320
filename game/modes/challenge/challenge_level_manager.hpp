#pragma once
// What the special and the hard challenge modes share: their level buttons unlocked in sequence
// from a stored count, the level start behind the loading panel, the pre-level info panel, and
// the out-of-time panel with its offer page, its video page and the way back to the challenge
// screen.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/game_mode.hpp"
#include "game/core/run_scoped.hpp"
#include "game/modes/challenge/ch_button.hpp"
#include "game/modes/level_manager.hpp"
#include "game/powerups/timer_manager.hpp"

// The names one mode uses in the store and in analytics.
struct ChallengeModeNames {
  GameMode mode;
  const char* unlockKey;   // the number of unlocked buttons
  const char* eventStem;   // "CHSP_LVL" / "CHHR_LVL"
  const char* levelType;   // the analytics level type
};

class ChallengeLevelManager : public LevelManager {
 public:
  // Opens the challenge screen on the home screen; the screen that hosts it connects this.
  static inline RunScoped<std::function<void()>> openChellengePanel;

  float rewardedTime = 30;
  std::vector<float> totalTime;
  engine::Ref<engine::GameObject> FailPanel, TimeOfferFrame, PlayVideoFrame, MainUIPanel;
  int CurrentLevelNum = 0;
  engine::Ref<engine::ui::Image> FillImage;
  engine::Ref<engine::ui::Text> TimerText;
  engine::Ref<TimerManager> timerManager;
  std::vector<engine::Ref<Ch_Button>> LevelsBtn;
  // The info panel and its start button, shared by both modes.
  engine::Ref<engine::GameObject> infoPanel;
  engine::Ref<engine::ui::Button> infoPanelStartButton;

  explicit ChallengeLevelManager(ChallengeModeNames names) : names_(names) {}

  // Stored unlock count, with what any stored value means: at least the fresh installation's
  // one button, at most the buttons that exist.
  int unlocked_count() const;
  void ShowInfoPanel();
  void OnTimeCompleted();
  void OfferTimeByVideo();
  void ProceedToPlayRewBtnClicked();
  void PlayRewBtnClicked();
  void onVideoSucceedCallBack();
  virtual void MissOutBtn() = 0;
  virtual void StartLevelBtnClciked() = 0;
  void LevelStart() {}

 protected:
  void on_created() override;
  void on_first_frame() override;
  void on_destroyed() override;

  // Lock every button, then unlock the first `unlocked_count()`.
  void lock_pass();
  // Unlock every button, then the first `unlocked_count()` again.
  void testing_lock_pass();
  void listen_for_time_out();
  // Level `LvlNum` of this mode's list, with the info panel's start button bound to this mode.
  void load_level(int LvlNum);
  void reset_fail_pages();
  // Back to the challenge screen on this mode's tab, with the level removed.
  void leave_to_challenge_screen(bool special_tab);
  void report_give_up() const;
  // This mode's level is the one on screen and in play.
  bool playing_own_level() const;
  const ChallengeModeNames& names() const { return names_; }
  // The info panel's moment came but the level never arrived (the player is back home).
  virtual void level_did_not_load() {}

 private:
  // Locks (or unlocks) every button, then unlocks the first `unlocked_count()`.
  void apply_locks(bool every_button_first);

  ChallengeModeNames names_;
  TimerEndedEvent::Id timer_subscription_ = 0;
  engine::Ref<TimerManager> subscribed_timer_;
};

// Makes the button on an object pressable or not; a missing one is left alone.
void set_pressable(const engine::Ref<engine::GameObject>& object, bool pressable);
