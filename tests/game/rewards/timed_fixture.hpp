#pragma once
// An engine with its wall clock set to a known local morning, the in-memory settings store and a
// log ring: enough to run the timed systems without a scene.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/device/wall_clock.hpp"
#include "engine/store/settings_store.hpp"

namespace timed_test {

class TimedTest : public ::testing::Test {
 protected:
  TimedTest() {
    set_clock("2026-01-05T09:00:00");
    engine::log::add_sink(ring);
  }
  ~TimedTest() override { engine::log::remove_sink(ring); }

  void set_clock(const char* local, std::chrono::minutes offset = std::chrono::minutes{60}) {
    clock().set_local(*engine::parse_date_time(local));
    clock().set_utc_offset(offset);
  }
  engine::WallClock& clock() { return engine.service<engine::WallClock>(); }
  engine::store::SettingsStore& store() { return engine.service<engine::store::SettingsStore>(); }
  void frame() { engine.step(1.0 / 60); }
  int log_count(std::string_view text) const {
    int n = 0;
    for (const auto& line : ring->since(0))
      if (line.text.find(text) != std::string::npos) ++n;
    return n;
  }

  engine::Engine engine;
  std::shared_ptr<engine::log::RingSink> ring = std::make_shared<engine::log::RingSink>();
};

}  // namespace timed_test
