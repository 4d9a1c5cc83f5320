/*
 * Turns a ValueType into its fixed lowercase name; a value outside the enum reads as "text".
 */
#include "engine/store/value.hpp"

namespace engine::store {

const char* value_type_name(ValueType type) {
  switch (type) {
    case ValueType::Int: return "int";
    case ValueType::Float: return "float";
    case ValueType::Text: return "text";
  }
  return "text";
}

}  // namespace engine::store
