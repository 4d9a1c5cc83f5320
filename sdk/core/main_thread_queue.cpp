/*
 * Keeps callbacks with their due time and the frame they were posted in, and runs the due ones
 * from a FrameEnd listener that is registered for the queue's lifetime.
 */
#include "sdk/core/main_thread_queue.hpp"

#include <exception>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

namespace sdk {

MainThreadQueue::MainThreadQueue(engine::Engine& engine) : engine_(engine) {
  listener_ = engine_.phase(engine::Phase::FrameEnd).add([this] { deliver_due(); });
}

MainThreadQueue::~MainThreadQueue() { engine_.phase(engine::Phase::FrameEnd).remove(listener_); }

void MainThreadQueue::post_after(double real_seconds, std::function<void()> answer) {
  if (!answer) return;
  // A negative delay counts as zero.
  queued_.push_back({engine_.time().realtime_since_startup() + (real_seconds > 0 ? real_seconds : 0),
                     engine_.time().frame_count(), std::move(answer)});
}

void MainThreadQueue::deliver_due() {
  const double now = engine_.time().realtime_since_startup();
  const long long frame = engine_.time().frame_count();
  // Answers may queue further answers; those wait for a later frame.
  std::vector<std::function<void()>> due;
  std::erase_if(queued_, [&](Queued& q) {
    // Both conditions must hold: an answer posted in frame 10 with no delay runs at the end of
    // frame 11 at the earliest.
    if (q.posted_frame >= frame || q.due > now) return false;
    due.push_back(std::move(q.answer));
    return true;
  });
  // The due answers were moved out of queued_ first, since an answer that calls post_after() would
  // otherwise grow the vector while it is being walked.
  for (auto& answer : due) {
    try {
      answer();
    } catch (const std::exception& e) {
      // A throwing answer is logged and the remaining ones still run.
      engine::log::error(std::string("A service answer failed: ") + e.what());
    }
  }
}

}  // namespace sdk
