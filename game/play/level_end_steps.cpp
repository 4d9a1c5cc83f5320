/*
 * Calls the given steps and logs whatever they throw, with the message for standard exceptions and
 * a fixed text for other types.
 */
#include "game/play/level_end_steps.hpp"

#include <exception>
#include <string>

#include "engine/core/log.hpp"

namespace level_end_steps {

void run_guarded(const std::function<void()>& steps) {
  try {
    steps();
  } catch (const std::exception& error) {
    engine::log::error(std::string("Level end step failed: ") + error.what());
  } catch (...) {
    engine::log::error("Level end step failed with an unknown error");
  }
}

}  // namespace level_end_steps
