/*
 * Turns resource names into files below a root folder and hands out their text, either at once or
 * through a queue drained in the Input phase. load_async only records the request with the current
 * frame number; the phase listener later runs complete_due, which reads through load_now, fills
 * the shared request and then calls its callback. Both routes go through locate, so they accept
 * and refuse the same paths. The listener captures this and the destructor unregisters it through
 * engine_, so the Engine must outlive this object.
 */
#include "engine/resources/resources.hpp"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <sstream>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace fs = std::filesystem;

namespace {

fs::path default_root() {
  // A variable set to the empty string counts as unset.
  if (const char* dir = std::getenv("FINDABLES_CONTENT_DIR"); dir && *dir) return dir;
  return "content";
}

// Relative, no "..", no NUL: a path that cannot name anything outside the root by its spelling.
bool stays_inside(const std::string& path) {
  if (path.empty() || path.find('\0') != std::string::npos) return false;
  const fs::path p(path);
  if (p.has_root_name() || p.has_root_directory()) return false;
  return std::none_of(p.begin(), p.end(), [](const fs::path& part) { return part == ".."; });
}

// Compares whole path components, not characters: /a/content2 is not within /a/content, because
// the mismatch stops at the last component of outer. A path counts as within itself.
bool is_within(const fs::path& inner, const fs::path& outer) {
  const auto [o, i] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
  return o == outer.end();
}

std::optional<std::string> read_text(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file inserts no characters, which sets failbit on text but not badbit on in, so it
  // gives an empty string rather than none.
  if (in.bad()) return std::nullopt;
  return std::move(text).str();
}

}  // namespace

Resources::Resources(Engine& engine) : engine_(engine), root_(default_root()) {
  phase_listener_ = engine_.phase(Phase::Input).add([this] { complete_due(); });
}

Resources::~Resources() { engine_.phase(Phase::Input).remove(phase_listener_); }

std::optional<fs::path> Resources::locate(const std::string& path) const {
  if (!stays_inside(path)) {
    log::error("Resources: \"" + path + "\" is not a path inside the content folder");
    return std::nullopt;
  }
  std::vector<fs::path> candidates{root_ / path};
  // Any dot suffix in the last component counts as an extension: "level_1.2" is tried only as it
  // stands, while "level_12" gets three candidates.
  if (!fs::path(path).has_extension()) {
    candidates.push_back(root_ / (path + ".json"));
    candidates.push_back(root_ / (path + ".txt"));
  }
  std::error_code ec;
  const fs::path real_root = fs::weakly_canonical(root_, ec);
  for (const fs::path& candidate : candidates) {
    // Folders are skipped as well as missing names, so a folder "levels" does not hide
    // levels.json.
    if (!fs::is_regular_file(candidate, ec)) continue;
    // A link inside the content folder must not lead out of it.
    const fs::path real = fs::weakly_canonical(candidate, ec);
    if (ec || !is_within(real, real_root)) {
      log::error("Resources: \"" + path + "\" leads outside the content folder");
      return std::nullopt;
    }
    return candidate;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::load_now(const std::string& path) const {
  const auto file = locate(path);
  // A missing file gives none without a log line; locate has already logged a refused path.
  if (!file) return std::nullopt;
  auto text = read_text(*file);
  if (!text) log::error("Resources: " + file->string() + " cannot be read");
  return text;
}

ResourceRequestPtr Resources::load_async(const std::string& path, Completion on_done) {
  auto request = std::make_shared<ResourceRequest>(path);
  // A request made on frame 7 is passed over while the count is 7 and becomes due at 8.
  pending_.push_back({request, std::move(on_done), engine_.time().frame_count()});
  return request;
}

void Resources::complete_due() {
  const std::int64_t frame = engine_.time().frame_count();
  std::vector<Pending> due;
  // Completion callbacks may ask for more; those wait for the next frame.
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->asked_on_frame < frame) {
      // Due requests leave pending_ before any callback runs, because a callback that calls
      // load_async grows pending_ and would invalidate this iterator.
      due.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  for (Pending& p : due) {
    // The text is stored before done_ is set and before the callback, so the callback sees a
    // finished request.
    p.request->text_ = load_now(p.request->path());
    p.request->done_ = true;
    if (!p.on_done) continue;
    // An exception must not escape: the remaining due requests are no longer in pending_ and would
    // never complete.
    try {
      p.on_done(*p.request);
    } catch (const std::exception& e) {
      log::error("Resources: completion of \"" + p.request->path() + "\" failed: " + e.what());
    } catch (...) {
      log::error("Resources: completion of \"" + p.request->path() + "\" failed");
    }
  }
}

}  // namespace engine
