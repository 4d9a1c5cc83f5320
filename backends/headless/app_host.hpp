#pragma once
// What the scenario runner needs from the application it drives.

namespace engine {
class Engine;
namespace log {
class RingSink;
}
}  // namespace engine

namespace automation {

class AppHost {
 public:
  virtual ~AppHost() = default;
  virtual engine::Engine& engine() = 0;
  // Every log line of the session, across restarts.
  virtual engine::log::RingSink& log_ring() = 0;
  // One frame of 1/60 s of real time.
  virtual void step_frame() = 0;
  // Quit as a player would (the store is saved) and start again on the same data folder.
  virtual void restart() = 0;
  // End at once without saving anything, then start again.
  virtual void crash() = 0;
};

}  // namespace automation
