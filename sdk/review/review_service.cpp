/*
 * Plays the store's part in a review, with running serial numbers for tickets and every callback
 * delivered through the main-thread queue, so callers never get an answer inside their own call. A
 * launch that succeeds parks its callback in open_sheet_, which also serves as the sign that the
 * sheet is showing. close_sheet takes that callback out and posts the success.
 */
#include "sdk/review/review_service.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"
#include "engine/device/device_profile.hpp"
#include "sdk/core/main_thread_queue.hpp"

namespace sdk {

std::optional<LaunchAnswer> launch_answer_named(const std::string& name) {
  if (name == "ok") return LaunchAnswer::Ok;
  if (name == "fail") return LaunchAnswer::Fail;
  if (name == "never") return LaunchAnswer::Never;
  return std::nullopt;
}

ReviewService::ReviewService(engine::Engine& engine) : engine_(engine), profile_(engine, "review") {}

// An answer given to set_launch_answer wins over the profile. A missing section, a value of the
// wrong type or an unknown word falls through to Ok.
LaunchAnswer ReviewService::launch_answer() const {
  if (answer_) return *answer_;
  const nlohmann::json& remote = engine_.service<engine::DeviceProfile>().section("remote_config");
  if (remote.is_object() && remote.contains("review") && remote["review"].is_object()) {
    const nlohmann::json& review = remote["review"];
    if (review.contains("answer") && review["answer"].is_string())
      if (auto named = launch_answer_named(review["answer"].get<std::string>())) return *named;
  }
  return LaunchAnswer::Ok;
}

void ReviewService::request_review_flow(RequestDone done) {
  if (!done) return;
  // Decided when the request is made: a network change during the latency does not alter the
  // answer.
  const bool fails = profile_.flag("fail") || !profile_.network_reachable();
  const int serial = ++issued_;
  engine_.service<MainThreadQueue>().post_after(profile_.answer_latency(), [done, fails, serial] {
    if (fails)
      done(std::nullopt, "ErrorRequestFailed");
    else
      done(ReviewTicket{serial}, "");
  });
}

void ReviewService::launch_review_flow(const ReviewTicket& ticket, LaunchDone done) {
  ++launches_;
  auto& queue = engine_.service<MainThreadQueue>();
  // Serials start at 1, so a default ticket (0) is refused. Using ticket 3 also retires 1 and 2.
  if (ticket.serial <= last_used_ || ticket.serial > issued_ || sheet_showing()) {
    queue.post_after(0, [done] {
      if (done) done("ErrorInvalidRequest");
    });
    return;
  }
  last_used_ = ticket.serial;
  switch (launch_answer()) {
    case LaunchAnswer::Never:
      return;
    case LaunchAnswer::Fail:
      queue.post_after(profile_.answer_latency(), [done] {
        if (done) done("ErrorLaunchFailed");
      });
      return;
    case LaunchAnswer::Ok:
      // A launch without a callback still needs a non-empty function here, or sheet_showing()
      // would stay false.
      open_sheet_ = done ? std::move(done) : LaunchDone([](const std::string&) {});
      sheet_changed.invoke(true);
      return;
  }
}

void ReviewService::close_sheet() {
  if (!open_sheet_) return;
  LaunchDone done = std::move(open_sheet_);
  // Cleared before the event, so a listener already sees the sheet as closed.
  open_sheet_ = nullptr;
  sheet_changed.invoke(false);
  engine_.service<MainThreadQueue>().post_after(0, [done] { done(""); });
}

}  // namespace sdk
