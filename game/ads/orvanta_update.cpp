// The store's flexible in-app update, started once per run by the framework's initialisation.
// Its errors end the flow in the log; the game goes on as before.

#include <fmt/format.h>

#include <optional>

#include "engine/core/engine.hpp"
#include "game/ads/orvanta.hpp"
#include "sdk/app_update/app_update_service.hpp"

namespace {

struct InfoAnswer {
  bool arrived = false;
  std::optional<sdk::AppUpdateInfo> info;
  std::string error;
};

engine::Routine update_flow(Orvanta* self, sdk::AppUpdateService& updates) {
  auto answer = std::make_shared<InfoAnswer>();
  updates.request_app_update_info([answer](std::optional<sdk::AppUpdateInfo> info, const std::string& error) {
    *answer = {true, info, error};
  });
  // Only trivially destructible captures in an awaited condition: the compiler's coroutine lowering
  // may destroy such temporaries more than once.
  const InfoAnswer* arrived = answer.get();
  co_await engine::wait_until([arrived] { return arrived->arrived; });
  if (!answer->info) {
    self->log("App Update Check Failed with Error: " + answer->error);
    co_return;
  }
  const sdk::AppUpdateInfo info = *answer->info;
  self->log(fmt::format("App Update Check is Successful.Starting Update Logic with Staneless Days: {} and Priroty: {}",
                  info.staleness_days, info.priority));
  // StartFlexibleUpdate: the availability the store reported is not looked at first.
  updates.start_update(info, {.kind = sdk::AppUpdateKind::Flexible, .allow_asset_pack_deletion = false});
  self->log("App Update Started.");
  // The store's prompt and the download take the app's focus; no resume ad may follow them.
  self->pauseOpenAdsTemporarily();
  co_await engine::wait_until([&updates] { return updates.start_done(); });
  self->log("App Update Finished.");
  // CompleteFlexibleUpdate: a finished download installs and restarts the app; anything else
  // comes back here.
  self->enableOpenAdsWhichWereTemporarilyPaused();
  engine::Ref<Orvanta> alive(self);
  updates.complete_update([alive](const std::string& error) {
    if (alive) alive->log("Update Failed with Error: " + error);
  });
}

}  // namespace

void Orvanta::startCheckingForAnUpdate() {
  if (update_check_started_) return;
  update_check_started_ = true;
  CheckForUpdate();
}

void Orvanta::CheckForUpdate() { start_routine(update_flow(this, engine().service<sdk::AppUpdateService>())); }
