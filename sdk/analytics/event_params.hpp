#pragma once
// Parameters of one analytics event, in the order the sender attached them, each with its type:
// text, whole number or double. The services differ in what they accept (ByteBrew and the
// attribution service take text only, Firebase all three); the event log keeps what was sent.

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace sdk {

using EventValue = std::variant<std::string, long long, double>;
using EventParams = std::vector<std::pair<std::string, EventValue>>;

// The type names the event log and its readers use.
inline const char* type_name(const EventValue& value) {
  switch (value.index()) {
    case 1: return "int";
    case 2: return "double";
    default: return "text";
  }
}

}  // namespace sdk
