#include "engine/ui/animator.hpp"

#include <algorithm>
#include <exception>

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
  auto waiting = std::move(pending_);
  pending_.clear();
  for (const auto& name : waiting) fire(name);
}

void Animator::fire(const std::string& name) {
  const auto it = triggers_.find(name);
  if (it == triggers_.end()) return;
  const Trigger trigger = it->second;  // the action may register or replace triggers
  state_ = trigger.to_state;
  run_guarded(trigger.action, "trigger \"" + name + "\"");
}

void Animator::add_state(const std::string& name, std::function<void()> on_enter) {
  states_[name] = std::move(on_enter);
}

void Animator::play(const std::string& state) {
  state_ = state;
  const auto it = states_.find(state);
  if (it != states_.end()) run_guarded(std::function<void()>(it->second), "state \"" + state + "\"");
}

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
  if (before == value) return;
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
