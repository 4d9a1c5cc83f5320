#pragma once
// The level-end steps run listeners that other screens registered; a fault in one of them must
// not take the game down with it: it is logged at error level and the state already set stays.

#include <functional>
#include <vector>

namespace level_end_steps {

// Runs `steps`; an exception ends them and is written to the error log.
void run_guarded(const std::function<void()>& steps);
// Runs every listener in order; a copy is taken so listeners may subscribe others meanwhile.
void broadcast(const std::vector<std::function<void()>>& listeners);

}  // namespace level_end_steps
