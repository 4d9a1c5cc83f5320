#pragma once
// Conversions between supported C++ values and parsed JSON. A value whose JSON type does not fit
// is left untouched, so a record keeps its defaults for fields it cannot use.

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json/field.hpp"

namespace engine::json::detail {

using Parsed = nlohmann::json;         // lookups by key stay logarithmic in large documents
using Built = nlohmann::ordered_json;  // keeps fields in the order records declare them

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
inline constexpr bool unsupported = false;

// Floats are written through their shortest decimal form, so 0.1f appears as 0.1.
double shortest_double(float value);

// False, leaving `out` as it was, when `in` does not hold a T.
template <class T>
bool read(const Parsed& in, T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!in.is_boolean()) return false;
    out = in.get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> raw{};
    if (!read(in, raw)) return false;
    out = static_cast<T>(raw);
  } else if constexpr (std::is_integral_v<T>) {
    if (in.is_number_unsigned()) {
      const auto v = in.get<std::uint64_t>();
      if (!std::in_range<T>(v)) return false;
      out = static_cast<T>(v);
    } else if (in.is_number_integer()) {
      const auto v = in.get<std::int64_t>();
      if (!std::in_range<T>(v)) return false;
      out = static_cast<T>(v);
    } else if (in.is_number_float()) {
      // Writers that keep every number as a double give "30.0" for 30: a whole value still fits.
      const double v = in.get<double>();
      const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);  // first value past the top
      const double lowest = std::is_signed_v<T> ? -limit : 0.0;
      if (!(v >= lowest && v < limit) || v != std::trunc(v)) return false;
      out = static_cast<T>(v);
    } else {
      return false;
    }
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!in.is_number()) return false;
    const double v = in.get<double>();
    if (!std::isfinite(v) || std::abs(v) > std::numeric_limits<T>::max()) return false;
    out = static_cast<T>(v);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!in.is_string()) return false;
    out = in.get_ref<const std::string&>();
  } else if constexpr (IsVector<T>::value) {
    // An element of the wrong type takes the element type's default, keeping positions.
    if (!in.is_array()) return false;
    T items;
    items.reserve(in.size());
    for (const Parsed& element : in) {
      typename T::value_type item{};
      read(element, item);
      items.push_back(std::move(item));
    }
    out = std::move(items);
  } else if constexpr (Record<T>) {
    if (!in.is_object()) return false;
    std::apply(
        [&](const auto&... fields) {
          auto read_field = [&](const auto& f) {
            auto it = in.find(f.name);
            if (it != in.end()) read(*it, out.*(f.member));
          };
          (read_field(fields), ...);
        },
        T::fields());
  } else {
    static_assert(unsupported<T>, "no JSON form for this type: add fields() or use a supported type");
  }
  return true;
}

template <class T>
void write(Built& out, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    out = value;
  } else if constexpr (std::is_enum_v<T>) {
    out = static_cast<std::underlying_type_t<T>>(value);
  } else if constexpr (std::is_same_v<T, float>) {
    out = shortest_double(value);
  } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
    out = value;
  } else if constexpr (IsVector<T>::value) {
    out = Built::array();
    for (const auto& element : value) {
      // The cast turns std::vector<bool>'s proxies into bools and is free for other elements.
      write(out.emplace_back(), static_cast<const typename T::value_type&>(element));
    }
  } else if constexpr (Record<T>) {
    out = Built::object();
    std::apply(
        [&](const auto&... fields) { (write(out[std::string(fields.name)], value.*(fields.member)), ...); },
        T::fields());
  } else {
    static_assert(unsupported<T>, "no JSON form for this type: add fields() or use a supported type");
  }
}

}  // namespace engine::json::detail
