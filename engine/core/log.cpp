/*
 * Each line gets its number under one shared lock and is then passed to a copy of the sink list
 * after that lock is released. The console and file sinks print it at once, while the ring sink
 * stores it under its own mutex for readers who ask for lines after a given number.
 */
#include "engine/core/log.hpp"

#include <algorithm>
#include <iostream>

namespace engine::log {
namespace {

struct Hub {
  std::mutex mutex;
  std::vector<std::shared_ptr<Sink>> sinks;
  std::uint64_t seq = 0;
};

Hub& hub() {
  // Built on first use, so static initialisers in other files can log whatever order they run in.
  static Hub h;
  return h;
}

}  // namespace

void add_sink(std::shared_ptr<Sink> sink) {
  std::lock_guard lock(hub().mutex);
  hub().sinks.push_back(std::move(sink));
}

void remove_sink(const std::shared_ptr<Sink>& sink) {
  std::lock_guard lock(hub().mutex);
  std::erase(hub().sinks, sink);
}

void write(Level level, std::string_view text) {
  std::vector<std::shared_ptr<Sink>> sinks;
  Line line;
  {
    std::lock_guard lock(hub().mutex);
    line = Line{++hub().seq, level, std::string(text)};
    // The copied pointers keep each sink alive during the calls below, and a sink may itself log
    // or add a sink without deadlocking on the mutex.
    sinks = hub().sinks;
  }
  for (auto& s : sinks) s->write(line);
}

const char* level_name(Level level) {
  switch (level) {
    case Level::Info: return "info";
    case Level::Warning: return "warning";
    case Level::Error: return "error";
  }
  return "info";
}

void ConsoleSink::write(const Line& line) {
  // Levels compare in declaration order: Info, Warning, Error.
  if (line.level < minimum_) return;
  if (line.level == Level::Info) {
    std::cerr << line.text << '\n';
  } else {
    std::cerr << '[' << level_name(line.level) << "] " << line.text << '\n';
  }
}

FileSink::FileSink(const std::string& path) : out_(path, std::ios::app) {}

void FileSink::write(const Line& line) {
  if (!out_) return;
  out_ << '[' << level_name(line.level) << "] " << line.text << '\n';
  // Flushed per line so the text doesn't wait in the stream's buffer if the process dies.
  out_.flush();
}

void RingSink::write(const Line& line) {
  std::lock_guard lock(mutex_);
  lines_.push_back(line);
  last_seq_ = line.seq;
  while (lines_.size() > capacity_) lines_.pop_front();
}

std::vector<Line> RingSink::since(std::uint64_t after) const {
  std::lock_guard lock(mutex_);
  std::vector<Line> out;
  for (const auto& l : lines_)
    if (l.seq > after) out.push_back(l);
  return out;
}

bool RingSink::contains_since(std::uint64_t after, std::string_view text) const {
  std::lock_guard lock(mutex_);
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const Line& l) { return l.seq > after && l.text.find(text) != std::string::npos; });
}

std::uint64_t RingSink::last_seq() const {
  std::lock_guard lock(mutex_);
  return last_seq_;
}

void RingSink::clear() {
  std::lock_guard lock(mutex_);
  // last_seq_ stays as it was, so marks taken earlier still work.
  lines_.clear();
}

}  // namespace engine::log
