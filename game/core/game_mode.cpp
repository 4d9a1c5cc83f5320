#include "game/core/game_mode.hpp"

namespace {

// A value outside the enumeration reads as its first member.
template <class E>
std::string name_or_first(E value) {
  const auto& names = EnumNames<E>::names;
  const auto index = static_cast<std::size_t>(value);
  return std::string(names[index < names.size() ? index : 0]);
}

}  // namespace

std::string to_string(GameMode mode) { return name_or_first(mode); }
std::string to_string(GameState state) { return name_or_first(state); }
