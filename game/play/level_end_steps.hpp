#pragma once
// The level-end steps run listeners that other screens registered; a fault in one of them must
// not take the game down with it: it is logged at error level and the state already set stays.

#include <functional>

namespace level_end_steps {

// Runs `steps`; an exception ends them and is written to the error log.
void run_guarded(const std::function<void()>& steps);

}  // namespace level_end_steps
