#pragma once
// Answers of the outside services: queued by an operation and delivered on a later frame, on the
// main thread, once their latency (real seconds) has passed — never inside the caller's own call.

#include <functional>
#include <vector>

#include "engine/core/event.hpp"

namespace engine {
class Engine;
}

namespace sdk {

class MainThreadQueue {
 public:
  explicit MainThreadQueue(engine::Engine& engine);
  ~MainThreadQueue();
  MainThreadQueue(const MainThreadQueue&) = delete;
  MainThreadQueue& operator=(const MainThreadQueue&) = delete;

  void post_after(double real_seconds, std::function<void()> answer);

 private:
  struct Queued {
    double due = 0;
    long long posted_frame = 0;
    std::function<void()> answer;
  };
  void deliver_due();

  engine::Engine& engine_;
  engine::Event<>::Id listener_ = 0;
  std::vector<Queued> queued_;
};

}  // namespace sdk
