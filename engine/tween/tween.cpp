/*
 * Carries one tween from creation to its end. advance_guarded adds frame time to position_, begin
 * captures the start value once the delay has passed, and show_time turns the play time into a
 * loop number and a progress for the subclass's apply. finish shows the last value, runs the
 * callbacks and, outside a sequence, ends the tween's life. killed_ is final, while rewind can
 * clear completed_ for another run. The setters return a shared pointer to the tween, so it must
 * already be owned by one.
 */
#include "engine/tween/tween.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/log.hpp"

namespace engine::tween {

Tween::Tween(double duration, Ease ease) : duration_(duration > 0 ? duration : 0), ease_(ease) {}

TweenPtr Tween::set_ease(Ease ease) {
  ease_ = ease;
  return self();
}

TweenPtr Tween::set_delay(double seconds) {
  delay_ = seconds > 0 ? seconds : 0;
  return self();
}

TweenPtr Tween::set_loops(int count, LoopType type) {
  loops_ = count < 0 ? -1 : std::max(count, 1);
  loop_type_ = type;
  return self();
}

TweenPtr Tween::set_real_time(bool real_time) {
  real_time_ = real_time;
  return self();
}

TweenPtr Tween::set_relative(bool relative) {
  relative_ = relative;
  return self();
}

TweenPtr Tween::set_target(Target target) {
  target_ = std::move(target);
  return self();
}

TweenPtr Tween::on_start(std::function<void()> fn) {
  on_start_ = std::move(fn);
  return self();
}

TweenPtr Tween::on_update(std::function<void()> fn) {
  on_update_ = std::move(fn);
  return self();
}

TweenPtr Tween::on_complete(std::function<void()> fn) {
  on_complete_ = std::move(fn);
  return self();
}

TweenPtr Tween::on_kill(std::function<void()> fn) {
  on_kill_ = std::move(fn);
  return self();
}

TweenPtr Tween::pause() {
  paused_ = true;
  return self();
}

TweenPtr Tween::play() {
  paused_ = false;
  return self();
}

double Tween::elapsed() const { return std::max(0.0, position_ - delay_); }

double Tween::full_length() const {
  return loops_ < 0 ? std::numeric_limits<double>::infinity() : delay_ + duration_ * loops_;
}

float Tween::shaped(double loop, double p) const {
  const bool backwards = loop_type_ == LoopType::Yoyo && std::fmod(loop, 2.0) >= 1.0;
  // On odd yoyo loops the progress is mirrored before easing, so the way back retraces the same
  // curve: 0.25 is evaluated at 0.75.
  return evaluate(ease_, static_cast<float>(backwards ? 1.0 - p : p));
}

double Tween::current_loop() const {
  return duration_ > 0 ? std::floor((elapsed() + time_slack) / duration_) : 0.0;
}

void Tween::fail(const char* what) {
  log::error(fmt::format("A tween was stopped because one of its callbacks threw: {}", what));
  killed_ = true;
}

void Tween::advance_guarded(double dt) {
  try {
    advance(dt);
  } catch (const std::exception& e) {
    fail(e.what());
  } catch (...) {
    fail("an exception of unknown type");
  }
}

void Tween::advance(double dt) {
  if (killed_ || completed_) return;
  if (!target_.is_alive()) {
    killed_ = true;
    return;
  }
  position_ += dt;
  // A restarted tween waits out its delay again, holding the start value it showed.
  if (position_ + time_slack < delay_) return;
  if (!started_) {
    begin();
    // on_start may have killed or completed the tween, and showing a time after that would
    // overwrite its last value.
    if (killed_ || completed_) return;
  }
  show_time(std::max(0.0, position_ - delay_));
}

void Tween::begin() {
  // Set before on_start runs, so that completing the tween from that callback does not begin it a
  // second time.
  started_ = true;
  capture_start();
  if (on_start_) on_start_();
}

void Tween::show_time(double play_time) {
  if (loops_ >= 0 && play_time + time_slack >= duration_ * loops_) {
    finish();
    return;
  }
  const double loop = current_loop();
  // With a duration of 0.5, a play time of 1.2 is loop 2 at progress 0.4. The clamp catches the
  // slightly negative result when the slack has already rounded up to the next loop.
  const double p = duration_ > 0 ? std::clamp(play_time / duration_ - loop, 0.0, 1.0) : 1.0;
  apply(loop, p);
  if (on_update_) on_update_();
}

void Tween::finish() {
  // Loops count from 0, so three loops end on loop 2. A yoyo of two loops ends on a backward one
  // and rests at the start value.
  apply_end(loops_ >= 0 ? loops_ - 1 : current_loop());
  // Set before the callbacks, so a kill with complete from inside one cannot enter finish again.
  completed_ = true;
  if (on_update_) on_update_();
  if (killed_) return;
  if (on_complete_) on_complete_();
  // restart() from on_complete clears the flag and keeps the tween going.
  if (completed_ && !in_sequence_) end_life();
}

void Tween::end_life() {
  if (killed_) return;
  // Set first, so a kill from within on_kill returns at once and the callback runs only once.
  killed_ = true;
  ended();
  if (on_kill_) on_kill_();
}

void Tween::complete_guarded() {
  try {
    if (killed_ || completed_) return;
    if (!target_.is_alive()) {
      killed_ = true;
      return;
    }
    if (!started_) begin();
    if (!killed_ && !completed_) finish();
  } catch (const std::exception& e) {
    fail(e.what());
  } catch (...) {
    fail("an exception of unknown type");
  }
}

void Tween::kill(bool complete) {
  if (killed_) return;
  if (complete) complete_guarded();
  // Completing normally ends the life already. A sequence child, or a tween restarted by
  // on_complete, is still alive here and goes on to be killed.
  if (killed_) return;
  if (!target_.is_alive()) {
    killed_ = true;
    return;
  }
  try {
    end_life();
  } catch (const std::exception& e) {
    fail(e.what());
  } catch (...) {
    fail("an exception of unknown type");
  }
}

void Tween::kill_matching(const void* id, bool complete) {
  if (animates(id)) kill(complete);
}

void Tween::restart() {
  if (killed_) return;
  try {
    rewind();
  } catch (const std::exception& e) {
    fail(e.what());
  } catch (...) {
    fail("an exception of unknown type");
  }
  paused_ = false;
}

void Tween::rewind() {
  if (!target_.is_alive()) {
    killed_ = true;
    return;
  }
  // Before the start there is no captured value to show. started_ stays set, so a replay neither
  // captures again nor repeats on_start.
  if (started_) apply(0, 0.0);
  position_ = 0;
  completed_ = false;
}

void Tween::release() {
  on_start_ = nullptr;
  on_update_ = nullptr;
  on_complete_ = nullptr;
  on_kill_ = nullptr;
}

}  // namespace engine::tween
