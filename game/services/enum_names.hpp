#pragma once
// Enumerations that travel as text (to analytics, in log lines, from gameplay code naming an ad
// placement) keep one table of member names each, in value order; reading a name and writing a
// value both go through that table, so the two directions cannot drift apart.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// Specialised for each such enumeration with `static constexpr std::array<std::string_view, N>
// names` and `last`, its highest member, so a table that misses a member does not compile.
template <class E>
struct EnumNames;

template <class E>
constexpr bool names_cover_every_member() {
  return EnumNames<E>::names.size() == static_cast<std::size_t>(EnumNames<E>::last) + 1;
}

// The member name of `value`; a number outside the enumeration travels as its decimal text.
template <class E>
std::string member_name(E value) {
  static_assert(names_cover_every_member<E>());
  const auto index = static_cast<long long>(value);
  const auto& names = EnumNames<E>::names;
  if (index >= 0 && static_cast<std::size_t>(index) < names.size())
    return std::string(names[static_cast<std::size_t>(index)]);
  return std::to_string(index);
}

// The member called `name`, or `fallback` when no member is.
template <class E>
E enum_named(std::string_view name, E fallback) {
  static_assert(names_cover_every_member<E>());
  const auto& names = EnumNames<E>::names;
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<E>(i);
  return fallback;
}
