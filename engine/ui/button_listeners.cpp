/*
 * Hands out an id per listener and delivers events from a snapshot, checking before each call that
 * the list still exists and still holds that id.
 */
#include "engine/ui/button_listeners.hpp"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/log.hpp"

namespace engine::ui {

ButtonListeners::Id ButtonListeners::add(Listener listener) {
  // Ids start at 1 and are not reused, so an old id cannot remove a newer listener.
  listeners_.push_back({++next_id_, std::move(listener)});
  return next_id_;
}

void ButtonListeners::remove(Id id) {
  std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

void ButtonListeners::remove_all() { listeners_.clear(); }

bool ButtonListeners::contains(Id id) const {
  return std::any_of(listeners_.begin(), listeners_.end(), [id](const Entry& e) { return e.id == id; });
}

void ButtonListeners::invoke(std::string_view source, std::string_view event) const {
  // A copy, because a listener may change the list (or destroy its button) while we walk it.
  const auto snapshot = listeners_;
  // Shares the flag the destructor clears, so it outlives this object. It must be tested before
  // contains(), which reads members.
  const auto alive = alive_;
  for (const auto& e : snapshot) {
    if (!*alive) return;
    if (!contains(e.id) || !e.fn) continue;
    try {
      e.fn();
    } catch (const std::exception& ex) {
      log::error("Button " + std::string(source) + " " + std::string(event) +
                 " listener failed: " + ex.what());
    } catch (...) {
      log::error("Button " + std::string(source) + " " + std::string(event) + " listener failed");
    }
  }
}

}  // namespace engine::ui
