#pragma once
// The store's in-app update service, as the game uses it: the update information is requested
// first (answered on a later frame), then a flexible update is started with it. Starting shows
// the store's prompt over the game; once the player takes the update it downloads in the
// background with progress, and the start request is done when the download has finished or the
// player said no. Completing a downloaded update installs it and restarts the app.
//
//   "remote_config": { "update": { "latency_seconds": 0.2, "fail": false, "available": false,
//                                  "staleness_days": 3, "priority": 2, "download_seconds": 4,
//                                  "installed": 0 } }
//
// "available" is set by the scenario command `update available|none`; "installed" counts the
// updates this device has installed, kept across restarts like the installed app itself.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/event.hpp"
#include "sdk/core/service_profile.hpp"

namespace engine {
class Engine;
}

namespace sdk {

struct AppUpdateInfo {
  bool update_available = false;
  int staleness_days = 0;
  int priority = 0;
};

enum class AppUpdateKind { Flexible, Immediate };

struct AppUpdateOptions {
  AppUpdateKind kind = AppUpdateKind::Flexible;
  bool allow_asset_pack_deletion = false;
};

enum class UpdatePhase { Idle, Prompting, Downloading, Downloaded, Declined, Failed };

class AppUpdateService {
 public:
  using InfoDone = std::function<void(std::optional<AppUpdateInfo>, const std::string& error)>;

  explicit AppUpdateService(engine::Engine& engine);

  void request_app_update_info(InfoDone done);
  // The start request; `done()` answers whether it has finished, `error()` what went wrong.
  void start_update(const AppUpdateInfo& info, const AppUpdateOptions& options);
  bool start_done() const;
  const std::string& error() const { return error_; }
  // Installs a downloaded update and restarts the app; otherwise `failed` runs on a later frame.
  void complete_update(std::function<void(const std::string& error)> failed);

  UpdatePhase phase() const { return phase_; }
  // 0 … 1 while downloading.
  double download_progress() const { return progress_; }
  // The store's prompt and the player's answer to it.
  bool prompt_showing() const { return phase_ == UpdatePhase::Prompting; }
  void answer_prompt(bool take_update);
  engine::Event<> changed;

  void set_available(bool available);

 private:
  void download_step(int step);

  engine::Engine& engine_;
  ServiceProfile profile_;
  UpdatePhase phase_ = UpdatePhase::Idle;
  std::string error_;
  double progress_ = 0;
  // Restarts of the flow make the steps of an earlier download stale.
  int flow_ = 0;
};

}  // namespace sdk
