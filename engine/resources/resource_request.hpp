#pragma once
// One asynchronous text load. It completes on a later frame than the one that asked, with the
// text, or with none when the resource does not exist.
//
//   auto req = engine.service<engine::Resources>().load_async("levels/level_12");
//   co_await engine::wait_loaded(req);
//   if (req->text()) parse(*req->text());

#include <memory>
#include <optional>
#include <string>

#include "engine/core/routine.hpp"

namespace engine {

class ResourceRequest {
 public:
  explicit ResourceRequest(std::string path) : path_(std::move(path)) {}

  const std::string& path() const { return path_; }
  bool done() const { return done_; }
  float progress() const { return done_ ? 1.f : 0.f; }
  // Empty until done, and after it when the resource does not exist.
  const std::optional<std::string>& text() const { return text_; }

 private:
  friend class Resources;
  std::string path_;
  bool done_ = false;
  std::optional<std::string> text_;
};

using ResourceRequestPtr = std::shared_ptr<ResourceRequest>;

// A routine wait that ends on the frame the request completes.
inline RoutineAwaiter wait_loaded(ResourceRequestPtr request) {
  return wait_until([request = std::move(request)] { return !request || request->done(); });
}

}  // namespace engine
