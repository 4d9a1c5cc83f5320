#pragma once
// What the settings store holds: integer, float or text values under text keys.

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace engine::store {

enum class ValueType { Int, Float, Text };

// The alternatives are in ValueType order, so index() is the type.
using Value = std::variant<int, float, std::string>;

// Ordered by key so listings come out the same on every run.
using ValueMap = std::map<std::string, Value, std::less<>>;

inline ValueType type_of(const Value& value) { return static_cast<ValueType>(value.index()); }

// "int", "float" or "text": the names listings and the settings file use.
const char* value_type_name(ValueType type);

struct Entry {
  std::string key;
  Value value;

  ValueType type() const { return type_of(value); }
  bool operator==(const Entry&) const = default;
};

}  // namespace engine::store
