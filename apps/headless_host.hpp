#pragma once
// Runs the App without a window for scenarios: frames of 1/60 s, restarts on the same data
// folder, simulated crashes.

#include <memory>

#include "apps/app/app.hpp"
#include "backends/headless/app_host.hpp"
#include "engine/core/log.hpp"

namespace findables {

class HeadlessHost : public automation::AppHost {
 public:
  // `ring` collects every log line of the session; it outlives restarts.
  HeadlessHost(AppOptions options, std::shared_ptr<engine::log::RingSink> ring);
  bool start(std::string& error);

  // Throws, rather than touching a dead app, when a restart could not start the game again.
  engine::Engine& engine() override;
  engine::log::RingSink& log_ring() override { return *ring_; }
  void step_frame() override;
  void restart() override;
  void crash() override;

 private:
  // On the same data folder and the same device, which kept its clock, network and readings.
  void start_again(DeviceState device);
  static std::unique_ptr<App> try_start(const AppOptions& options, std::string& error);
  App& running();
  void settle();

  AppOptions options_;
  std::shared_ptr<engine::log::RingSink> ring_;
  std::unique_ptr<App> app_;
};

}  // namespace findables
