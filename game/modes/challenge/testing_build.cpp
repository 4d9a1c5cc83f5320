/*
 * Decides whether the app runs as a testing build: Firebase's testing flag must be set and the app
 * version must equal the configured testing version. Both outcomes are logged with the values they
 * rest on.
 */
#include "game/modes/challenge/testing_build.hpp"

#include <fmt/format.h>

#include <cstdlib>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/device/application.hpp"
#include "game/services/firebase_manager.hpp"

bool is_testing_build(engine::Engine& engine) {
  const std::string version = engine.service<engine::Application>().version;
  // The version read as a decimal number: "1.23" is 1.23, "1.0.0" reads as 1.
  const double version_number = std::strtod(version.c_str(), nullptr);
  auto& firebase = FirebaseManager::Instance();
  const bool testing = firebase.IsTesting();
  const std::string fields = version + " Firebase app verion " + fmt::format("{}", version_number) +
                             " testing value " + (testing ? "True" : "False");
  engine::log::info("Start  Testing Build" + fields);
  // The versions are compared as numbers, not as text: "1.10" and "1.1" are equal, and "1.2.3"
  // counts as 1.2.
  if (testing && version_number == firebase.getTestingAppVersionValue()) {
    engine::log::info(" Testing Build" + fields);
    return true;
  }
  engine::log::info(" Normal Build" + fields);
  return false;
}
