/*
 * Shared ground for the store tests: SetUp makes the folder and attaches a log sink, the test
 * works on file() inside it, and TearDown detaches the sink and deletes the folder. The helpers
 * fix the time stamp, read raw bytes and let gtest print entries.
 */
#pragma once
// A fresh folder for the settings file, and the error lines logged while a test runs.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/store/settings_store.hpp"

namespace store_test {

namespace fs = std::filesystem;

// Tests spell this stamp out in the file names they expect, so a change here must be made there as
// well.
inline constexpr const char* stamp_text = "20261223-101500";
// Returns the same text on each call, which makes the name of a set-aside file predictable and
// lets tests provoke name clashes.
inline engine::store::StampSource fixed_stamp() {
  return [] { return std::string(stamp_text); };
}

inline std::string read_bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Names of parameterised tests contain a slash, as in "Test/Garbage", which would otherwise
    // turn into a subfolder.
    std::replace(name.begin(), name.end(), '/', '_');
    // The process id and the test name keep tests that run side by side out of each other's
    // folders.
    folder = fs::temp_directory_path() / ("findables-store-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    engine::log::add_sink(ring);
  }
  void TearDown() override {
    engine::log::remove_sink(ring);
    std::error_code ec;
    // Gives the owner access again so that the removal can work; the error code keeps a failure in
    // the clean-up from throwing.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(folder, ec);
  }

  fs::path file() const { return folder / "settings.db"; }

  std::vector<std::string> errors() const {
    std::vector<std::string> out;
    for (const auto& line : ring->since(0))
      if (line.level == engine::log::Level::Error) out.push_back(line.text);
    return out;
  }

  // What a later run of the game would find in the file.
  std::vector<engine::store::Entry> on_disk() const { return engine::store::SettingsStore(file()).entries(); }

  fs::path folder;
  std::shared_ptr<engine::log::RingSink> ring = std::make_shared<engine::log::RingSink>();
};

}  // namespace store_test

namespace engine::store {
// gtest finds PrintTo by argument-dependent lookup, so it has to live in the namespace of Entry.
inline void PrintTo(const Entry& entry, std::ostream* out) {
  *out << '"' << entry.key << "\" " << value_type_name(entry.type()) << ' ';
  std::visit([out](const auto& v) { *out << v; }, entry.value);
}
}  // namespace engine::store
