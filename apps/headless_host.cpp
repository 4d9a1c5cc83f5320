#include "apps/headless_host.hpp"

#include <exception>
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
  running().step(1.0 / 60);
  // A game that quits by itself is started again, as a player would reopen it.
  if (app_->quit_requested()) restart();
}

void HeadlessHost::restart() {
  DeviceState device = running().device_state();
  app_->quit();
  app_.reset();
  start_again(std::move(device));
}

void HeadlessHost::crash() {
  DeviceState device = running().device_state();
  app_->crash();
  app_.reset();
  start_again(std::move(device));
}

engine::Engine& HeadlessHost::engine() { return running().engine(); }

App& HeadlessHost::running() {
  if (!app_) throw std::runtime_error("the game is not running: it could not start again");
  return *app_;
}

std::unique_ptr<App> HeadlessHost::try_start(const AppOptions& options, std::string& error) {
  try {
    return App::start(options, error);
  } catch (const std::exception& e) {
    error = e.what();
    return nullptr;
  }
}

void HeadlessHost::start_again(DeviceState device) {
  AppOptions options = options_;
  options.device = std::move(device);
  std::string error;
  app_ = try_start(options, error);
  if (!app_) {
    // The device as it was cannot be carried over: start on it as the first run did, so the
    // player's data folder is played on rather than the session dying with the device.
    engine::log::error("The device state could not be carried over (" + error +
                       "); starting again on the device's first profile");
    app_ = try_start(options_, error);
  }
  if (!app_) throw std::runtime_error("the game did not start again: " + error);
  settle();
}

}  // namespace findables
