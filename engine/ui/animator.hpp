#pragma once
// A small state animator driven by named triggers.
//
// States may carry a clip, which plays from its start whenever the state is entered (in game
// time, or real time when asked) and may lead on to another state when it ends. Triggers lead
// from any state to their state and may run an action as well (usually starting tweens). Setting
// a trigger takes its transition at once; one set while the animator is hidden waits until it is
// shown again, unless it is reset first. Unknown triggers are ignored (with one warning per
// name). Every state change raises `state_entered`; clip events raise `clip_event` as play passes
// them.
//
// Bool and integer parameters are stored values with optional change listeners.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/ui/animation_clip.hpp"

namespace engine::ui {

class Animator : public Component {
 public:
  // The state before any trigger has run.
  std::string entry_state = "Idle";
  // Clips advance by the unscaled frame time, so a paused game still animates its interface.
  bool unscaled_time = false;
  // Speed multiplier for clips.
  float speed = 1;

  Event<const std::string&> state_entered;
  Event<const std::string&> clip_event;

  // `to_state` defaults to the trigger's own name.
  void add_trigger(const std::string& name, std::function<void()> action, std::string to_state = {});
  // A trigger that only changes state.
  void add_trigger(const std::string& name, std::string to_state) {
    add_trigger(name, nullptr, std::move(to_state));
  }
  bool has_trigger(const std::string& name) const { return triggers_.count(name) > 0; }
  void set_trigger(const std::string& name);
  void reset_trigger(const std::string& name);
  bool is_trigger_pending(const std::string& name) const;

  // A state with an enter action (run each time it is entered).
  void add_state(const std::string& name, std::function<void()> on_enter);
  // A state that plays `clip`; when a clip that does not loop ends, `then_state` (if any) follows.
  void add_state(const std::string& name, AnimationClip clip, std::string then_state = {});
  bool has_state(const std::string& name) const { return states_.count(name) > 0; }
  // Enters a state directly.
  void play(const std::string& state);
  const std::string& state() const { return state_.empty() ? entry_state : state_; }
  // Seconds the current state's clip has played (0 without a clip).
  float state_time() const { return clip_time_; }
  // Whether the current state's clip is still playing.
  bool is_playing_clip() const;

  void set_bool(const std::string& name, bool value);
  bool get_bool(const std::string& name) const;
  void set_integer(const std::string& name, int value);
  int get_integer(const std::string& name) const;
  // Called with the new value whenever the parameter changes.
  void on_bool(const std::string& name, std::function<void(bool)> listener);
  void on_integer(const std::string& name, std::function<void(int)> listener);

 protected:
  void on_shown() override;
  void on_frame() override;

 private:
  struct Trigger {
    std::function<void()> action;
    std::string to_state;
  };
  struct State {
    std::function<void()> on_enter;
    bool has_clip = false;
    AnimationClip clip;
    std::string then_state;
  };
  void fire(const std::string& name);
  void enter(const std::string& state);
  void advance_clip(float dt);
  void run_guarded(const std::function<void()>& fn, const std::string& what);

  std::map<std::string, Trigger> triggers_;
  std::map<std::string, State> states_;
  std::vector<std::string> pending_;
  std::set<std::string> warned_;
  std::string state_;
  float clip_time_ = 0;
  bool clip_done_ = true;
  std::map<std::string, bool> bools_;
  std::map<std::string, int> integers_;
  std::map<std::string, std::vector<std::function<void(bool)>>> bool_listeners_;
  std::map<std::string, std::vector<std::function<void(int)>>> integer_listeners_;
};

}  // namespace engine::ui
