/*
 * Forwards a component's requests to its owning object and to the engine, which keeps the lists
 * and runs the callbacks. Both are reached through owner_, which is set when the component is
 * attached, so these methods must not be called from a constructor. Routines are recorded with the
 * component as owner, so they can be stopped together.
 */
#include "engine/core/component.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }

Engine& Component::engine() const { return owner_->engine(); }

void Component::set_enabled(bool enabled) { owner_->engine().set_component_enabled(*this, enabled); }

bool Component::is_active_and_enabled() const {
  return enabled_ && !destroying_ && owner_->active_in_hierarchy();
}

std::string Component::type_name() const {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : typeid(*this).name();
  // Keeps what follows the last double colon: engine::ui::Button gives Button.
  const auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

RoutineId Component::start_routine(Routine routine) {
  if (!owner_->active_in_hierarchy() || destroying_) {
    log::warning("Routine not started: " + owner_->name() + " is inactive");
    return {};
  }
  return engine().start_routine(*this, std::move(routine));
}

void Component::stop_routine(RoutineId id) { engine().stop_routine(id); }

void Component::stop_all_routines() { engine().stop_routines_of(*this); }

namespace {
// The parameters are taken by value so that the coroutine frame owns them across the wait.
Routine call_after(double seconds, std::function<void()> fn) {
  co_await wait_seconds(seconds);
  fn();
}
}  // namespace

RoutineId Component::invoke_after(double seconds, std::function<void()> fn) {
  return start_routine(call_after(seconds, std::move(fn)));
}

}  // namespace engine
