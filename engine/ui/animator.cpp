/*
 * Triggers, direct play() calls and clips that run out all lead into enter(), which names the new
 * state, restarts the clip clock, poses the first frame and then calls out to game code. From then
 * on on_frame() drives advance_clip(), which moves the clock, poses the objects, raises the events
 * it passed and may enter the next state. Game callbacks go through run_guarded(), so one that
 * throws is logged and play goes on. Callbacks may call back into the animator, so data needed
 * after one is copied first.
 */
#include "engine/ui/animator.hpp"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"

namespace engine::ui {

void Animator::add_trigger(const std::string& name, std::function<void()> action, std::string to_state) {
  triggers_[name] = {std::move(action), to_state.empty() ? name : std::move(to_state)};
}

void Animator::set_trigger(const std::string& name) {
  if (!has_trigger(name)) {
    if (warned_.insert(name).second)
      log::warning("Animator on " + game_object().path() + " has no trigger \"" + name + "\"");
    return;
  }
  if (!is_active_and_enabled()) {
    // Queued at most once per name: two sets while hidden fire a single time when shown.
    if (!is_trigger_pending(name)) pending_.push_back(name);
    return;
  }
  fire(name);
}

void Animator::reset_trigger(const std::string& name) { std::erase(pending_, name); }

bool Animator::is_trigger_pending(const std::string& name) const {
  return std::find(pending_.begin(), pending_.end(), name) != pending_.end();
}

void Animator::on_shown() {
  // Taken out of the member first, because a fired action may hide the object and queue triggers
  // again, which would change the list being walked.
  auto waiting = std::move(pending_);
  pending_.clear();
  for (const auto& name : waiting) fire(name);
}

void Animator::fire(const std::string& name) {
  const auto it = triggers_.find(name);
  if (it == triggers_.end()) return;
  const Trigger trigger = it->second;  // the action may register or replace triggers
  // The state changes before the action runs, so an action that calls play() has the last word.
  enter(trigger.to_state);
  run_guarded(trigger.action, "trigger \"" + name + "\"");
}

void Animator::add_state(const std::string& name, std::function<void()> on_enter) {
  // Only the enter action is replaced; a clip added under the same name stays, so one state can
  // have both.
  State& s = states_[name];
  s.on_enter = std::move(on_enter);
}

void Animator::add_state(const std::string& name, AnimationClip clip, std::string then_state) {
  // Sampling walks keys in time order; scene data need not list them so.
  for (auto& track : clip.tracks)
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  State& s = states_[name];
  s.has_clip = true;
  s.clip = std::move(clip);
  s.then_state = std::move(then_state);
}

void Animator::play(const std::string& state) { enter(state); }

// Entering the current state again restarts its clip. A name without a registered state is still
// taken on and announced, just with no clip or action.
void Animator::enter(const std::string& name) {
  state_ = name;
  clip_time_ = 0;
  clip_done_ = true;
  const auto it = states_.find(name);
  if (it != states_.end()) {
    // Copies: listeners and enter actions may add states and so move the map's nodes' contents.
    const State s = it->second;
    if (s.has_clip) {
      clip_done_ = false;
      s.clip.apply(game_object(), 0);
    }
    run_guarded(s.on_enter, "state \"" + name + "\"");
  }
  const std::string entered = name;
  run_guarded([&] { state_entered.invoke(entered); }, "state-entered listener");
}

bool Animator::is_playing_clip() const { return !clip_done_; }

void Animator::on_frame() {
  const Time& t = engine().time();
  // A speed of zero or below freezes the clip, since advance_clip() ignores steps that are not
  // positive.
  advance_clip(static_cast<float>(unscaled_time ? t.unscaled_delta_time() : t.delta_time()) * speed);
}

void Animator::advance_clip(float dt) {
  if (clip_done_ || dt <= 0) return;
  const auto it = states_.find(state());
  if (it == states_.end() || !it->second.has_clip) {
    clip_done_ = true;
    return;
  }
  const std::string playing = state();
  const AnimationClip& clip = it->second.clip;
  const float before = clip_time_;
  const float after = before + dt;
  std::vector<std::string> passed;
  const float length = clip.duration;
  // An event counts when it lies after `before` and up to `after`, so none is raised twice; time 0
  // is let in only at the very start. With length 2, going from 1.5 to 4.25 walks laps 0, 2 and 4:
  // an event at 0.5 is raised once (at 2.5), one at 0 twice (at 2 and 4). A loop without length
  // takes the other branch, as the lap step would never advance.
  if (clip.loop && length > 0) {
    // Events in every pass over the clip this frame, in order.
    for (float lap = std::floor(before / length) * length; lap < after; lap += length)
      for (const ClipEvent& e : clip.events)
        if ((lap + e.time > before || (before == 0 && lap + e.time == 0)) && lap + e.time <= after)
          passed.push_back(e.name);
    // Keeps growing over the laps, as the event test needs; only the pose is wrapped.
    clip_time_ = after;
    clip.apply(game_object(), std::fmod(after, length));
  } else {
    for (const ClipEvent& e : clip.events)
      if ((e.time > before || (before == 0 && e.time == 0)) && e.time <= after) passed.push_back(e.name);
    clip_time_ = std::min(after, length);
    clip.apply(game_object(), clip_time_);
    if (after >= length) clip_done_ = true;
  }
  // Copied before listeners run, because one may replace this state through add_state().
  const std::string then = clip_done_ ? it->second.then_state : std::string();
  for (const auto& name : passed) {
    run_guarded([&] { clip_event.invoke(name); }, "clip event \"" + name + "\"");
    if (state() != playing) return;  // a listener moved on to another state
  }
  if (!then.empty()) enter(then);
}

// An empty function is skipped, which is how triggers without an action and states without an
// enter action pass through.
void Animator::run_guarded(const std::function<void()>& fn, const std::string& what) {
  if (!fn) return;
  try {
    fn();
  } catch (const std::exception& e) {
    log::error("Animator on " + game_object().path() + ": " + what + " failed: " + e.what());
  } catch (...) {
    log::error("Animator on " + game_object().path() + ": " + what + " failed");
  }
}

void Animator::set_bool(const std::string& name, bool value) {
  const bool before = get_bool(name);
  bools_[name] = value;
  // An unset parameter reads as false, so first setting it to false stores it without calling
  // listeners.
  if (before == value) return;
  // Walks a copy of the list, so a listener may register another for the same name; that one first
  // hears the next change.
  if (auto l = bool_listeners_.find(name); l != bool_listeners_.end())
    for (const auto& fn : std::vector(l->second)) run_guarded([&] { fn(value); }, "bool \"" + name + "\"");
}

bool Animator::get_bool(const std::string& name) const {
  const auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

void Animator::set_integer(const std::string& name, int value) {
  const int before = get_integer(name);
  integers_[name] = value;
  if (before == value) return;
  if (auto l = integer_listeners_.find(name); l != integer_listeners_.end())
    for (const auto& fn : std::vector(l->second)) run_guarded([&] { fn(value); }, "integer \"" + name + "\"");
}

int Animator::get_integer(const std::string& name) const {
  const auto it = integers_.find(name);
  return it != integers_.end() ? it->second : 0;
}

void Animator::on_bool(const std::string& name, std::function<void(bool)> listener) {
  bool_listeners_[name].push_back(std::move(listener));
}

void Animator::on_integer(const std::string& name, std::function<void(int)> listener) {
  integer_listeners_[name].push_back(std::move(listener));
}

}  // namespace engine::ui
