/*
 * Plays the part of an app store's update flow, driven by settings in the device profile.
 * start_update leads to a prompt, answer_prompt to a download made of timed steps, and
 * complete_update records the install and quits the app. phase_, error_ and progress_ hold the
 * state of the current flow, and changed fires after they are updated so listeners read the new
 * values. Delayed work goes through MainThreadQueue.
 */
#include "sdk/app_update/app_update_service.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/device/application.hpp"
#include "engine/device/device_profile.hpp"
#include "sdk/core/main_thread_queue.hpp"

namespace sdk {

namespace {
constexpr const char* update_section = "update";
constexpr double default_download_seconds = 4;
// The progress the store reports moves in steps of this many parts of the whole.
constexpr int download_steps = 20;
}  // namespace

AppUpdateService::AppUpdateService(engine::Engine& engine) : engine_(engine), profile_(engine, update_section) {}

void AppUpdateService::request_app_update_info(InfoDone done) {
  const bool online = profile_.network_reachable();
  const bool fails = profile_.flag("fail") || !online;
  // The answer is fixed when the request is made; profile changes during the latency do not alter
  // it.
  AppUpdateInfo info{.update_available = profile_.flag("available"),
                     .staleness_days = profile_.whole("staleness_days", 0),
                     .priority = profile_.whole("priority", 0)};
  engine_.service<MainThreadQueue>().post_after(profile_.answer_latency(), [done, fails, online, info] {
    if (!done) return;
    if (fails)
      done(std::nullopt, online ? "ErrorInternalError" : "ErrorNetworkUnavailable");
    else
      done(info, "");
  });
}

void AppUpdateService::start_update(const AppUpdateInfo& info, const AppUpdateOptions& options) {
  // A new number makes any download step still queued from an earlier flow drop out when it runs.
  ++flow_;
  error_.clear();
  progress_ = 0;
  // The store checks the update itself, whatever the caller did with the information.
  if (!info.update_available || !profile_.flag("available")) {
    phase_ = UpdatePhase::Failed;
    error_ = "ErrorUpdateUnavailable";
  } else if (options.kind != AppUpdateKind::Flexible) {
    phase_ = UpdatePhase::Failed;
    error_ = "ErrorUpdateNotAllowed";
  } else {
    phase_ = UpdatePhase::Prompting;
    engine::log::info("App update service: prompt shown");
  }
  changed.invoke();
}

bool AppUpdateService::start_done() const {
  // Done covers failure and refusal as well as success, so callers still have to look at the
  // phase.
  return phase_ == UpdatePhase::Downloaded || phase_ == UpdatePhase::Declined || phase_ == UpdatePhase::Failed;
}

void AppUpdateService::answer_prompt(bool take_update) {
  // A second or late answer is ignored, so it cannot start a second chain of download steps.
  if (phase_ != UpdatePhase::Prompting) return;
  if (!take_update) {
    phase_ = UpdatePhase::Declined;
    error_ = "ErrorUserCanceled";
    engine::log::info("App update service: update declined");
    changed.invoke();
    return;
  }
  phase_ = UpdatePhase::Downloading;
  engine::log::info("App update service: downloading");
  changed.invoke();
  download_step(0);
}

void AppUpdateService::download_step(int step) {
  // Read again for each step, so a changed duration takes effect mid-download. The default of 4
  // seconds over 20 steps gives 0.2 seconds each.
  const double seconds = profile_.seconds("download_seconds", default_download_seconds);
  const int flow = flow_;
  engine_.service<MainThreadQueue>().post_after(seconds / download_steps, [this, flow, step] {
    if (flow != flow_ || phase_ != UpdatePhase::Downloading) return;
    if (!profile_.network_reachable()) {
      phase_ = UpdatePhase::Failed;
      error_ = "ErrorDownloadFailed";
      engine::log::info("App update service: download failed");
      changed.invoke();
      return;
    }
    // Step 0 reports 0.05 and step 19 reports exactly 1. Working from the step number avoids the
    // rounding drift of a running sum.
    progress_ = static_cast<double>(step + 1) / download_steps;
    if (step + 1 >= download_steps) {
      phase_ = UpdatePhase::Downloaded;
      engine::log::info("App update service: downloaded");
    } else {
      // Queued before changed fires; if a listener starts a new flow, the flow check discards this
      // step.
      download_step(step + 1);
    }
    changed.invoke();
  });
}

void AppUpdateService::complete_update(std::function<void(const std::string&)> failed) {
  if (phase_ != UpdatePhase::Downloaded) {
    // error_ keeps the cause after a refusal or failure, such as ErrorUserCanceled. It is empty
    // while idle, prompting or downloading, which gives the fallback name.
    const std::string error = error_.empty() ? "ErrorDownloadNotPresent" : error_;
    engine_.service<MainThreadQueue>().post_after(0, [failed, error] {
      if (failed) failed(error);
    });
    return;
  }
  auto& profile = engine_.service<engine::DeviceProfile>();
  // The install is recorded and the offer withdrawn before quit is called. On this path the failed
  // callback is never used.
  profile.set_service_state(update_section, "installed", profile_.whole("installed", 0) + 1);
  profile.set_service_state(update_section, "available", false);
  phase_ = UpdatePhase::Idle;
  changed.invoke();
  engine::log::info("App update service: update installed, restarting the app");
  engine_.service<engine::Application>().quit();
}

void AppUpdateService::set_available(bool available) {
  // Does not fire changed or touch a running flow; start_update reads the flag again when called.
  engine_.service<engine::DeviceProfile>().set_service_state(update_section, "available", available);
}

}  // namespace sdk
