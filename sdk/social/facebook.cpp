/*
 * Keeps one initialisation in flight at a time: init calls made meanwhile only join the waiting
 * list, and one queued answer sets the state and then runs them all.
 */
#include "sdk/social/facebook.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "sdk/analytics/event_log.hpp"
#include "sdk/core/main_thread_queue.hpp"

namespace sdk {

Facebook::Facebook(engine::Engine& engine) : engine_(engine), profile_(engine, "facebook") {}

void Facebook::init(std::function<void()> on_init_complete) {
  if (on_init_complete) waiting_.push_back(std::move(on_init_complete));
  if (initializing_) return;
  initializing_ = true;
  const bool ok = profile_.network_reachable() && !profile_.flag("fail");
  engine_.service<MainThreadQueue>().post_after(profile_.answer_latency(), [this, ok] {
    initializing_ = false;
    initialized_ = ok;
    // The list is emptied before the calls, so a callback that calls init again queues for the
    // next round instead of changing the vector being walked.
    auto callbacks = std::move(waiting_);
    waiting_.clear();
    for (auto& done : callbacks) done();
  });
}

void Facebook::activate_app() {
  if (!initialized_) {
    engine::log::warning("Facebook: app activation before initialisation; not sent");
    return;
  }
  engine_.service<EventLog>().record("facebook", "fb_mobile_activate_app");
}

}  // namespace sdk
