#pragma once
// Where the committed content lives when the tests run.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace levelgen::testing {

// The environment names the source tree when the test runner passes it on; otherwise it is found
// from this file's own place in it.
inline std::filesystem::path content_dir() {
  if (const char* root = std::getenv("FINDABLES_SOURCE_DIR"); root && *root)
    return std::filesystem::path(root) / "content";
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "content";
}

inline std::string read_file(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline nlohmann::json read_json(const std::filesystem::path& file) {
  return nlohmann::json::parse(read_file(file));
}

}  // namespace levelgen::testing
