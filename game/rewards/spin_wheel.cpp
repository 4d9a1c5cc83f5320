/*
 * Runs the prize wheel from opening to payout. Ticket, video and free spins all end in StartSpin,
 * which starts one routine that turns the wheel and another that ticks until it stops. The turning
 * routine draws the resting angle up front, eases the wheel into it, and then hands the matching
 * prize to the reward panel. The spinning flag refuses new spins and openings from the start until
 * the prize is handed over, while isSpinStopped ends the ticking. Automatic openings are decided
 * separately, from a stored time stamp.
 */
#include "game/rewards/spin_wheel.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/device/random.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/tween.hpp"
#include "game/ads/orvanta.hpp"
#include "game/core/game_currency_handler.hpp"
#include "game/core/game_data.hpp"
#include "game/core/prefs.hpp"
#include "game/core/service_calls.hpp"
#include "game/rewards/events.hpp"
#include "game/rewards/stored_time.hpp"
#include "game/rewards/unpaid_rewards.hpp"
#include "game/shell/sounds_manager.hpp"

namespace {

constexpr double open_seconds = 0.3;
constexpr double pop_seconds = 0.3;
// Whole turns per second of spin before the wheel starts slowing down.
constexpr float turns_per_second = 1.5f;
constexpr double tick_seconds = 0.3;
constexpr float tick_volume = 0.6f;
constexpr float stop_volume = 1.f;
constexpr float sparkle_volume = 1.f;
// The small first prize (segment 0, 100 coins) comes without sparkles.
constexpr int plain_segment = 0;

}  // namespace

// The first wheel created keeps the shared pointer; a later one does not replace it.
void SpinWheel::on_created() {
  if (!spinWheel) spinWheel = this;
}

void SpinWheel::on_destroyed() {
  if (spinWheel == this) spinWheel = nullptr;
}

// Brings the angle into one turn, negative ones included, then rounds to the nearest segment
// centre. With eight segments of 45 degrees, 100 gives segment 2 and -50 becomes 310 and gives 7.
// From 337.5 up the rounding reaches 8, which the final remainder turns back into segment 0.
// Without segments the result is -1, which callers must check.
int SpinWheel::segment_at(float degrees, int segments) {
  if (segments <= 0) return -1;
  const float per = 360.f / static_cast<float>(segments);
  const float turned = std::fmod(std::fmod(degrees, 360.f) + 360.f, 360.f);
  return static_cast<int>(std::lround(turned / per)) % segments;
}

// Shows one of the two buttons: the ticket spin while the player has tickets, otherwise the video.
void SpinWheel::show_spin_buttons() {
  const bool has_tickets = GameData::GetTickets() > 0;
  if (SpinWheelBtn) SpinWheelBtn->set_active(has_tickets);
  if (RewardedBtn) RewardedBtn->set_active(!has_tickets);
}

// Resets what the last spin and closing left behind: the angle, the flags, the prize dialogue and
// the shrunken scale from which the panel grows back to full size.
void SpinWheel::prepare_open() {
  spinning = false;
  isSpinStopped = false;
  if (spin) spin->game_object().transform().local_euler.z = 0;
  if (claimRewardDialogue) claimRewardDialogue->set_active(false);
  if (SpinWheelPanel) SpinWheelPanel->set_active(true);
  if (dailySpin) {
    dailySpin->set_active(true);
    dailySpin->transform().local_scale = {0.3f, 0.3f, 1};
    engine::tween::scale(dailySpin->transform(), 1.f, open_seconds)->set_ease(engine::tween::Ease::OutBack);
  }
  show_spin_buttons();
}

// Refused during a spin, because opening resets the angle and the spinning flag under the running
// routine.
void SpinWheel::clickOnDailySpinButton() {
  if (spinning) return;
  prepare_open();
  if (CloseBtn) CloseBtn->set_active(true);
  if (NoThanksBtn) NoThanksBtn->set_active(true);
  if (Handanimation) Handanimation->set_active(false);
}

// Stores 1, which RewardSpinWheel::onClick takes as a free spin waiting to be used, and points the
// hand at the wheel in place of the refusal button.
void SpinWheel::clickOnDailySpinButtonTutorial() {
  if (spinning) return;
  prefs::set_int("SpinWheelTutorial", 1);
  prefs::save();
  prepare_open();
  if (CloseBtn) CloseBtn->set_active(true);
  if (SpinWheelTutorial) SpinWheelTutorial->set_active(false);
  if (NoThanksBtn) NoThanksBtn->set_active(false);
  if (Handanimation) Handanimation->set_active(true);
}

void SpinWheel::clickOnSpinbutton() {
  if (spinning || GameData::GetTickets() <= 0) return;
  // The ticket is taken and saved before the wheel moves, so closing the game during the spin does
  // not bring it back.
  GameData::SetTickets(GameData::GetTickets() - 1);
  prefs::save();
  GameCurrencyHandler::RefreshHeader();
  StartSpin();
}

// Checks the flag again although the buttons did, since a video's callback can arrive when another
// spin is already running.
void SpinWheel::StartSpin() {
  if (spinning) return;
  for (auto* hidden : {SpinWheelBtn.get(), RewardedBtn.get(), CloseBtn.get(), NoThanksBtn.get(), Handanimation.get()})
    if (hidden) hidden->set_active(false);
  randomTime = engine().service<engine::Random>().range(4, 7);
  spinning = true;
  // Has to be cleared before the routines start: it is still true from an earlier spin unless the
  // wheel was reopened, and the ticking would end at once.
  isSpinStopped = false;
  start_routine(turn());
  start_routine(tick());
  SoundsManager::Instance().spiningSound(tick_volume);
}

// StartSpin plays the first tick, so this waits before each further one. The second check keeps a
// tick from sounding after the wheel stopped during the wait.
engine::Routine SpinWheel::tick() {
  while (!isSpinStopped) {
    co_await engine::wait_seconds(tick_seconds);
    if (!isSpinStopped) SoundsManager::Instance().spiningSound(tick_volume);
  }
}

// Turns the wheel for randomTime seconds, then shows and pays the prize. For 4 seconds the travel
// is 6 whole turns, 2160 degrees, plus a random part. If that part is 100 and the wheel starts at
// 0, it stops at 2260, which is 100 past a full turn: segment 2, two magnifiers.
engine::Routine SpinWheel::turn() {
  auto& random = engine().service<engine::Random>();
  const float start = spin ? spin->game_object().transform().local_euler.z : 0.f;
  // Where it stops is drawn once; the wheel then slows into that angle, so what it shows at
  // rest is what pays.
  const float travel = 360.f * std::round(turns_per_second * static_cast<float>(randomTime)) + random.range(0.f, 360.f);
  const double duration = randomTime;
  // The prize is known from here on; kept now, a game closed during the spin still pays it.
  const int landing = segment_at(start + travel, static_cast<int>(wheel_prizes.size()));
  if (landing >= 0) {
    const auto& prize = wheel_prizes[static_cast<std::size_t>(landing)];
    unpaid_rewards::keep_prize({static_cast<int>(prize.type), prize.amount});
  }
  // Progress follows elapsed time, not frames, so slow frames make the motion coarser without
  // stretching the spin by more than the last frame.
  for (double t = 0; t < duration;) {
    co_await engine::next_frame();
    t += engine().time().delta_time();
    const float eased = engine::tween::evaluate(engine::tween::Ease::OutQuart, static_cast<float>(t / duration));
    if (spin) spin->game_object().transform().local_euler.z = start + travel * eased;
  }
  // Reads the angle actually on screen; without a wheel object the computed end angle stands in,
  // so the spin still has a result.
  const float rest = spin ? spin->game_object().transform().local_euler.z : start + travel;
  spinnumber = segment_at(rest, static_cast<int>(wheel_prizes.size()));
  isSpinStopped = true;
  SoundsManager::Instance().spinStopedSound(stop_volume);
  co_await engine::wait_seconds(0.5);
  if (claimRewardDialogue) claimRewardDialogue->set_active(true);
  // The picture list is filled separately from the prizes and may be shorter, in which case the
  // image stays as it was.
  if (claimRewardImage && spinnumber >= 0 && spinnumber < static_cast<int>(reward.size()))
    claimRewardImage->set_sprite(reward[static_cast<std::size_t>(spinnumber)]);
  co_await engine::wait_seconds(1);
  giveReward();
  service_calls::log_event("spinned");
}

// Looks the panel up on first use and keeps it. The picture comes from the wheel's own list, or
// from the prize table where that list is too short. Without a panel this logs a warning but still
// ends the spin and closes the wheel.
void SpinWheel::giveReward() {
  if (!rewardPanelHandler) rewardPanelHandler = Events::OnGetRewardPanel();
  if (spinnumber >= 0 && spinnumber < static_cast<int>(wheel_prizes.size()) && rewardPanelHandler) {
    const auto& prize = wheel_prizes[static_cast<std::size_t>(spinnumber)];
    const std::string picture = spinnumber < static_cast<int>(reward.size())
                                    ? reward[static_cast<std::size_t>(spinnumber)]
                                    : std::string(prize.picture);
    rewardPanelHandler->SetRewardPanel(picture, prize.amount, prize.type, prize.label, true);
    if (spinnumber != plain_segment) SoundsManager::Instance().sparckleSound(sparkle_volume);
  } else if (!rewardPanelHandler) {
    engine::log::warning("Spin wheel: no reward panel to pay the prize through");
  }
  SoundsManager& sounds = SoundsManager::Instance();
  if (prefs::sound_on()) sounds.PlayBarAppearSound(sounds.AS.get());
  // Cleared whether or not a panel was found; otherwise the wheel would refuse later spins and
  // openings.
  spinning = false;
  if (claimRewardDialogue) {
    engine::GameObject* dialogue = claimRewardDialogue.get();
    // Stops tweens still running on the dialogue, which would compete with the pop for its scale.
    engine::tween::kill_target(&dialogue->transform());
    engine::Ref<SpinWheel> self(this);
    // Grows to 1.1 and back to 1, 0.3 seconds each, and only then hides the dialogue and closes
    // the wheel. Each step checks that the wheel still exists.
    engine::tween::scale(dialogue->transform(), 1.1f, pop_seconds)->on_complete([self, dialogue] {
      if (!self) return;
      engine::tween::scale(dialogue->transform(), 1.f, pop_seconds)->on_complete([self] {
        if (!self) return;
        if (self->claimRewardDialogue) self->claimRewardDialogue->set_active(false);
        self->clickOnCrossButton();
      });
    });
  } else {
    clickOnCrossButton();
  }
}

// Shrinks the wheel before hiding it. If it is missing or not visible there is nothing to animate,
// so the objects are hidden right away.
void SpinWheel::clickOnCrossButton() {
  engine::log::info("Hello");
  const auto hide = [self = engine::Ref<SpinWheel>(this)] {
    if (!self) return;
    for (auto* hidden : {self->dailySpin.get(), self->claimRewardDialogue.get(), self->SpinWheelPanel.get()})
      if (hidden) hidden->set_active(false);
  };
  if (!dailySpin || !dailySpin->active_in_hierarchy()) return hide();
  engine::tween::scale(dailySpin->transform(), 0.3f, open_seconds)->on_complete(hide);
}

void SpinWheel::initializeSpin() {
  spinning = false;
  // Whole degrees, 45 for eight pictures; an empty list gives 0 instead of a division by zero.
  anglePerItem = reward.empty() ? 0.f : static_cast<float>(360 / static_cast<int>(reward.size()));
  // The first run opens the wheel without looking at the stamp. The flag set here is written to
  // disk by the save in schedualSpin.
  if (prefs::get_int("isDailySpinForFirstTime") == 0) {
    prefs::set_int("isDailySpinForFirstTime", 1);
    schedualSpin();
    return;
  }
  const auto text = prefs::store().get_string("dailySpinInMiliSecondsToStore", "0");
  auto last = stored_time::parse_millisecond_stamp(text);
  if (!last) {
    engine::log::warning("dailySpinInMiliSecondsToStore \"" + text + "\" is not a stamp; read as 0");
    last = 0;
  }
  const long long now = stored_time::milliseconds_of(stored_time::now());
  if (*last > now) {
    // Stamped ahead of the clock, which has since gone back: waiting for the stamp could keep the
    // wheel shut for as long as the clock was ahead, so the 24 hours count from now.
    engine::log::warning("dailySpinInMiliSecondsToStore lies ahead of the clock; the next automatic opening "
                         "counts from now");
    prefs::store().set_string("dailySpinInMiliSecondsToStore",
                              stored_time::to_millisecond_stamp(stored_time::now()));
    prefs::save();
    return;
  }
  // The same as a gap of at least 24 hours: 86,400,000 ms opens the wheel, 86,399,999 does not. A
  // stamp of 0 lies far enough back to open it.
  if (now - *last > automatic_opening_gap_ms - 1) schedualSpin();
}

// Only automatic openings are stamped, so opening the wheel by its button does not push the next
// one back.
void SpinWheel::schedualSpin() {
  clickOnDailySpinButton();
  prefs::store().set_string("dailySpinInMiliSecondsToStore", stored_time::to_millisecond_stamp(stored_time::now()));
  prefs::save();
}

// A waiting free spin is marked used and saved before the wheel starts, so it cannot be had twice.
// It costs neither a ticket nor a video; with other stored values the video comes first.
void RewardSpinWheel::onClick() {
  if (!SW || SW->spinning) return;
  if (prefs::get_int("SpinWheelTutorial") == 1) {
    prefs::set_int("SpinWheelTutorial", 2);
    prefs::save();
    SW->StartSpin();
    return;
  }
  spin_after_video("SpinWheel");
}

void RewardSpinWheel::onClickRewardedVideo() {
  if (!SW || SW->spinning) return;
  spin_after_video("Spin Reward");
}

// The wheel may be destroyed while the video plays, so the callback holds a checked reference.
// StartSpin itself refuses if a spin is under way by then.
void RewardSpinWheel::spin_after_video(const std::string& subPlaceholder) {
  engine::Ref<SpinWheel> wheel(SW);
  Orvanta::Instance().showRewardedVideoAds(Orvanta::Placeholders::Default, subPlaceholder, [wheel] {
    if (wheel) wheel->StartSpin();
  });
}
