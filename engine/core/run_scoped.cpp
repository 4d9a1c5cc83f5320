#include "engine/core/run_scoped.hpp"

#include <vector>

namespace engine {

namespace {
// Filled during static initialisation, in whatever order the statics come.
std::vector<std::function<void()>>& registry() {
  static std::vector<std::function<void()>> clears;
  return clears;
}
}  // namespace

void detail::remember_run_scoped(std::function<void()> clear) { registry().push_back(std::move(clear)); }

void forget_run_scoped() {
  for (const auto& clear : registry()) clear();
}

}  // namespace engine
