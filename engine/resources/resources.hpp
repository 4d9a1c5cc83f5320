#pragma once
// Text resources of the content folder (levels, themes, texts), loaded asynchronously.
//
// A load asked for on frame N completes at the start of frame N+1, before the every-frame calls,
// whether or not the file was read before: the game never sees a load finish inside the call that
// started it, on any device, and headless runs complete on the same frame every time. Files are
// small, so they are read then, on the main thread, and the callback runs there too.
//
// A path without an extension tries the path itself, then path.json, then path.txt. Paths that
// would leave the content folder (absolute, "..") complete with none and a log line.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/resources/resource_request.hpp"

namespace engine {

class Engine;

class Resources {
 public:
  using Completion = std::function<void(const ResourceRequest&)>;

  // The content folder comes from FINDABLES_CONTENT_DIR, else "content" in the working folder,
  // until the app sets it.
  explicit Resources(Engine& engine);
  ~Resources();
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;

  const std::filesystem::path& root() const { return root_; }
  void set_root(std::filesystem::path root) { root_ = std::move(root); }

  ResourceRequestPtr load_async(const std::string& path, Completion on_done = {});
  // The same lookup at once, for start-up code that cannot wait a frame.
  std::optional<std::string> load_now(const std::string& path) const;
  std::size_t pending_count() const { return pending_.size(); }

 private:
  struct Pending {
    ResourceRequestPtr request;
    Completion on_done;
    std::int64_t asked_on_frame = 0;
  };
  void complete_due();
  std::optional<std::filesystem::path> locate(const std::string& path) const;

  Engine& engine_;
  std::filesystem::path root_;
  std::vector<Pending> pending_;
  Event<>::Id phase_listener_ = 0;
};

}  // namespace engine
