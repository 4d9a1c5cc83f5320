#pragma once
// The developer console: plain, warning and error lines, fanned out to any number of sinks
// (console, file, in-memory ring). Coloured lines carry "<color=NAME>" markup in their text.

#include <cstdint>
#include <deque>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

enum class Level { Info, Warning, Error };

struct Line {
  std::uint64_t seq = 0;
  Level level = Level::Info;
  std::string text;
};

class Sink {
 public:
  virtual ~Sink() = default;
  virtual void write(const Line& line) = 0;
};

void add_sink(std::shared_ptr<Sink> sink);
void remove_sink(const std::shared_ptr<Sink>& sink);

void write(Level level, std::string_view text);
inline void info(std::string_view text) { write(Level::Info, text); }
inline void warning(std::string_view text) { write(Level::Warning, text); }
inline void error(std::string_view text) { write(Level::Error, text); }

const char* level_name(Level level);

// Writes to stderr; error lines are prefixed so they stand out. Off by default in tests.
class ConsoleSink : public Sink {
 public:
  explicit ConsoleSink(Level minimum = Level::Info) : minimum_(minimum) {}
  void write(const Line& line) override;

 private:
  Level minimum_;
};

class FileSink : public Sink {
 public:
  explicit FileSink(const std::string& path);
  bool is_open() const { return out_.is_open(); }
  void write(const Line& line) override;

 private:
  std::ofstream out_;
};

// Keeps the last `capacity` lines; tests and the automation driver read it.
class RingSink : public Sink {
 public:
  explicit RingSink(std::size_t capacity = 20000) : capacity_(capacity) {}
  void write(const Line& line) override;
  // Lines with seq greater than `after`.
  std::vector<Line> since(std::uint64_t after) const;
  bool contains_since(std::uint64_t after, std::string_view text) const;
  std::uint64_t last_seq() const;
  void clear();

 private:
  std::size_t capacity_;
  mutable std::mutex mutex_;
  std::deque<Line> lines_;
  std::uint64_t last_seq_ = 0;
};

}  // namespace engine::log
