#pragma once
// An event as the event log holds it, for readers: the developer overlay, the command-line
// tools, the level report and tests.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

struct StoredParam {
  std::string name;
  std::string type;   // "text", "int" or "double"
  std::string value;  // as text: a double keeps every digit it was sent with
};

struct StoredEvent {
  std::uint64_t seq = 0;
  std::optional<double> sent_at;  // UTC seconds; none for events logged before times were kept
  std::string service;
  std::string name;
  std::vector<StoredParam> params;

  const StoredParam* param(const std::string& param_name) const {
    for (const StoredParam& p : params)
      if (p.name == param_name) return &p;
    return nullptr;
  }
};

// Empty or absent fields do not filter.
struct EventFilter {
  std::string service{};
  std::string name{};
  std::optional<double> from{};   // sent at or after, UTC seconds
  std::optional<double> until{};  // sent at or before
  std::uint64_t after_seq = 0;
  // Only the newest this many (still returned oldest first); 0 keeps all.
  std::size_t newest = 0;
};

}  // namespace sdk
