#pragma once
// Reads an event log a run left behind, without changing it: the command-line tools open the
// data folder's log read-only, so a game running on the same folder keeps writing undisturbed.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/analytics/stored_event.hpp"

namespace sdk {

class EventReader {
 public:
  // The log in `folder`, or none with `error` saying why (no log there, or not a readable log).
  static std::optional<EventReader> open(const std::filesystem::path& folder, std::string& error);

  bool each(const EventFilter& filter, const std::function<void(StoredEvent&&)>& fn, std::string& error) const;
  std::vector<StoredEvent> read(const EventFilter& filter, std::string& error) const;

 private:
  struct Connection;
  explicit EventReader(std::shared_ptr<Connection> connection) : connection_(std::move(connection)) {}
  std::shared_ptr<Connection> connection_;
};

}  // namespace sdk
