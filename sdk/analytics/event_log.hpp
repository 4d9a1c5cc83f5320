#pragma once
// Every analytics and attribution event the stand-ins send, in a local SQLite file next to the
// player's store ("analytics.db"), numbered in the order sent. Tools and tests query it; the
// numbering carries on across runs on the same data folder.
//
// A damaged file (not a database, or one whose events table has another shape or is a view) is
// set aside under a name no earlier copy holds, with one log line, and a fresh log takes over. A
// file that merely cannot be opened is left alone and the log runs in memory for the run:
// analytics never stop the game.
//
// Recording only queues the event: the queue is written at the end of each frame in one
// transaction (and before any read), so a burst of events costs the frame one store write. The
// send time (UTC seconds of the game's wall clock) sits in a table of its own, "event_times",
// keyed by the event's number, so a log written before times were kept still reads.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/probes.hpp"
#include "sdk/analytics/event_params.hpp"
#include "sdk/analytics/stored_event.hpp"

namespace engine {
class Engine;
}

namespace sdk {

class EventLog {
 public:
  static constexpr const char* file_name = "analytics.db";

  // The log beside the engine's settings store, or in memory when the store has no file.
  explicit EventLog(engine::Engine& engine);
  // The log in `file`, written at the end of each of the engine's frames.
  EventLog(engine::Engine& engine, const std::filesystem::path& file);
  // The log in `file`; an empty path keeps it in memory.
  explicit EventLog(const std::filesystem::path& file);
  ~EventLog();
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  // The number the event will carry; it is written at the end of the frame.
  std::uint64_t record(const std::string& service, const std::string& name, const EventParams& params = {});
  // Writes every queued event in one transaction.
  void flush() const;
  std::vector<engine::RecordedEvent> since(std::uint64_t after) const;
  std::uint64_t last_seq() const;
  // Events with their parameter types and send times, as the tools read them.
  std::vector<StoredEvent> read(const EventFilter& filter) const;
  bool in_memory() const { return in_memory_; }

 private:
  struct Db;
  void open(const std::filesystem::path& file);
  struct OpenAttempt {
    bool ok = false;
    bool damaged = false;  // the file is wrong, not just out of reach
    std::string reason;
  };
  bool open_file(const std::filesystem::path& file);
  OpenAttempt try_open(const std::filesystem::path& file);
  // The name the file now has, or empty with `problem` when it could not be moved.
  static std::filesystem::path set_aside(const std::filesystem::path& file, std::string& problem);
  void open_memory();

  struct Pending {
    std::uint64_t seq;
    std::string service, name, params;
    double sent_at;
  };

  std::unique_ptr<Db> db_;
  bool in_memory_ = true;
  engine::Engine* engine_ = nullptr;
  engine::Event<>::Id frame_listener_ = 0;
  std::uint64_t next_seq_ = 1;
  // Reads flush first, so what a reader sees is everything recorded so far.
  mutable std::vector<Pending> pending_;
};

}  // namespace sdk
