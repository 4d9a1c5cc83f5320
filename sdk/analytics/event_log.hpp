#pragma once
// Every analytics and attribution event the stand-ins send, in a local SQLite file next to the
// player's store ("analytics.db"), numbered in the order sent. Tools and tests query it; the
// numbering carries on across runs on the same data folder.
//
// A file that cannot be opened or is damaged is set aside with one log line and the log runs in
// memory for the rest of the run: analytics never stop the game.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/probes.hpp"

namespace engine {
class Engine;
}

namespace sdk {

class EventLog {
 public:
  static constexpr const char* file_name = "analytics.db";

  // The log beside the engine's settings store, or in memory when the store has no file.
  explicit EventLog(engine::Engine& engine);
  // The log in `file`; an empty path keeps it in memory.
  explicit EventLog(const std::filesystem::path& file);
  ~EventLog();
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  std::uint64_t record(const std::string& service, const std::string& name,
                       const std::map<std::string, std::string>& params = {});
  std::vector<engine::RecordedEvent> since(std::uint64_t after) const;
  std::uint64_t last_seq() const;
  bool in_memory() const { return in_memory_; }

 private:
  struct Db;
  void open(const std::filesystem::path& file);
  bool open_file(const std::filesystem::path& file);
  void open_memory();

  std::unique_ptr<Db> db_;
  bool in_memory_ = true;
};

}  // namespace sdk
