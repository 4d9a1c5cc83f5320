#include "apps/headless_host.hpp"

#include <stdexcept>

namespace findables {

HeadlessHost::HeadlessHost(AppOptions options, std::shared_ptr<engine::log::RingSink> ring)
    : options_(std::move(options)), ring_(std::move(ring)) {}

bool HeadlessHost::start(std::string& error) {
  app_ = App::start(options_, error);
  if (!app_) return false;
  settle();
  return true;
}

// The first scene switch happens at the end of a frame; a scenario starts with it in place.
void HeadlessHost::settle() { app_->step(1.0 / 60); }

void HeadlessHost::step_frame() {
  app_->step(1.0 / 60);
  // A game that quits by itself is started again, as a player would reopen it.
  if (app_->quit_requested()) restart();
}

void HeadlessHost::restart() {
  DeviceState device = app_->device_state();
  app_->quit();
  start_again(std::move(device));
}

void HeadlessHost::crash() {
  DeviceState device = app_->device_state();
  app_->crash();
  start_again(std::move(device));
}

void HeadlessHost::start_again(DeviceState device) {
  AppOptions options = options_;
  options.device = std::move(device);
  std::string error;
  app_ = App::start(options, error);
  // Only an unreadable profile stops a start, and a restart reads none.
  if (!app_) throw std::logic_error("the app did not start again: " + error);
  settle();
}

}  // namespace findables
