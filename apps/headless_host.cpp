#include "apps/headless_host.hpp"

namespace findables {

HeadlessHost::HeadlessHost(AppOptions options, std::shared_ptr<engine::log::RingSink> ring)
    : options_(std::move(options)), ring_(std::move(ring)) {}

bool HeadlessHost::start(std::string& error) {
  app_ = App::start(options_, error);
  return app_ != nullptr;
}

void HeadlessHost::step_frame() {
  app_->step(1.0 / 60);
  // A game that quits by itself is started again, as a player would reopen it.
  if (app_->quit_requested()) restart();
}

void HeadlessHost::restart() {
  app_->quit();
  std::string error;
  app_ = App::start(options_, error);
}

void HeadlessHost::crash() {
  app_->crash();
  std::string error;
  app_ = App::start(options_, error);
}

}  // namespace findables
