#pragma once
// The store's in-app review as the game uses it: a review flow is requested first (the answer, a
// one-use review ticket or an error, comes on a later frame) and then launched with that ticket.
// A launched flow shows the store's rating sheet over the game until the player closes it, and
// only then completes; the store never says whether the player rated.
//
//   "remote_config": { "review": { "latency_seconds": 0.3, "fail": false,
//                                  "answer": "ok" | "fail" | "never" } }
//
// "fail" makes requests fail; "answer" says how the next launch goes (the scenario command
// `review answer` changes it): the sheet shows, the launch fails, or it never answers at all.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/event.hpp"
#include "sdk/core/service_profile.hpp"

namespace engine {
class Engine;
}

namespace sdk {

struct ReviewTicket {
  int serial = 0;
};

enum class LaunchAnswer { Ok, Fail, Never };

class ReviewService {
 public:
  // An empty error means success.
  using RequestDone = std::function<void(std::optional<ReviewTicket>, const std::string& error)>;
  using LaunchDone = std::function<void(const std::string& error)>;

  explicit ReviewService(engine::Engine& engine);

  void request_review_flow(RequestDone done);
  // A ticket is good for one launch; launching it again fails.
  void launch_review_flow(const ReviewTicket& ticket, LaunchDone done);

  void set_launch_answer(LaunchAnswer answer) { answer_ = answer; }
  // The sheet the store shows over the game, and the player closing it.
  bool sheet_showing() const { return static_cast<bool>(open_sheet_); }
  void close_sheet();
  engine::Event<bool> sheet_changed;

  int launches() const { return launches_; }

 private:
  LaunchAnswer launch_answer() const;

  engine::Engine& engine_;
  ServiceProfile profile_;
  std::optional<LaunchAnswer> answer_;
  int issued_ = 0;
  int last_used_ = 0;
  int launches_ = 0;
  LaunchDone open_sheet_;
};

// "ok", "fail", "never"; nothing for any other word.
std::optional<LaunchAnswer> launch_answer_named(const std::string& name);

}  // namespace sdk
