/*
 * Gives each test an engine of its own, with simulated services that record what they are sent.
 * Tests prepare the profile, step time forward with run(), and then read the results back from the
 * log ring or the event log.
 */
#pragma once
// A run of the engine with the service stand-ins, an in-memory store and every log line kept.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/device/device_profile.hpp"
#include "engine/device/wall_clock.hpp"
#include "sdk/analytics/event_log.hpp"
#include "sdk/core/probes_install.hpp"

namespace services_test {

class ServicesTest : public ::testing::Test {
 protected:
  static constexpr double frame = 1.0 / 60;

  ServicesTest() {
    engine::log::add_sink(ring);
    engine.service<engine::WallClock>();
    sdk::install_probes(engine);
  }
  // The log outlives a single test, so the ring is taken out again to keep later tests from
  // writing to it.
  ~ServicesTest() override { engine::log::remove_sink(ring); }

  void load_profile(const std::string& text) {
    ASSERT_TRUE(engine.service<engine::DeviceProfile>().load_text(text, "test profile"));
  }
  void set_network(bool on) { engine.service<engine::DeviceProfile>().set_network(on); }
  void run(double seconds) {
    // The small margin absorbs rounding in the summed time, which could otherwise add a frame:
    // run(0.1) is six frames.
    for (double t = 0; t < seconds - 1e-9; t += frame) engine.step(frame);
  }
  bool logged(std::string_view text) const { return ring->contains_since(0, text); }
  // Counts matching lines, so a text found twice in one line counts once.
  int count_logged(std::string_view text) const {
    int n = 0;
    for (const auto& line : ring->since(0))
      if (line.text.find(text) != std::string::npos) ++n;
    return n;
  }
  std::vector<engine::RecordedEvent> events(const std::string& service) {
    std::vector<engine::RecordedEvent> out;
    for (auto& e : engine.service<sdk::EventLog>().since(0))
      if (e.service == service) out.push_back(e);
    return out;
  }

  std::shared_ptr<engine::log::RingSink> ring = std::make_shared<engine::log::RingSink>();
  engine::Engine engine;
};

}  // namespace services_test
