#pragma once
// A small state animator driven by named triggers. Code registers what a trigger does (usually
// starting tweens) and which state it leads to; setting the trigger runs it. A trigger set while
// the animator is hidden waits until it is shown again, unless it is reset first. Unknown
// triggers are ignored (with one warning per name).
//
// Bool and integer parameters are stored values with optional change listeners.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/component.hpp"

namespace engine::ui {

class Animator : public Component {
 public:
  // The state before any trigger has run.
  std::string entry_state = "Idle";

  // `to_state` defaults to the trigger's own name.
  void add_trigger(const std::string& name, std::function<void()> action, std::string to_state = {});
  bool has_trigger(const std::string& name) const { return triggers_.count(name) > 0; }
  void set_trigger(const std::string& name);
  void reset_trigger(const std::string& name);
  bool is_trigger_pending(const std::string& name) const;

  // Enters a state directly, running its enter action if one was registered.
  void add_state(const std::string& name, std::function<void()> on_enter);
  void play(const std::string& state);
  const std::string& state() const { return state_.empty() ? entry_state : state_; }

  void set_bool(const std::string& name, bool value);
  bool get_bool(const std::string& name) const;
  void set_integer(const std::string& name, int value);
  int get_integer(const std::string& name) const;
  // Called with the new value whenever the parameter changes.
  void on_bool(const std::string& name, std::function<void(bool)> listener);
  void on_integer(const std::string& name, std::function<void(int)> listener);

 protected:
  void on_shown() override;

 private:
  struct Trigger {
    std::function<void()> action;
    std::string to_state;
  };
  void fire(const std::string& name);
  void run_guarded(const std::function<void()>& fn, const std::string& what);

  std::map<std::string, Trigger> triggers_;
  std::map<std::string, std::function<void()>> states_;
  std::vector<std::string> pending_;
  std::set<std::string> warned_;
  std::string state_;
  std::map<std::string, bool> bools_;
  std::map<std::string, int> integers_;
  std::map<std::string, std::vector<std::function<void(bool)>>> bool_listeners_;
  std::map<std::string, std::vector<std::function<void(int)>>> integer_listeners_;
};

}  // namespace engine::ui
