// Served remote values are outside input: a value enters as text, is read in every form the game
// asks for (each either converts or is refused with std::invalid_argument), and a served document
// parses within the nesting cap or is refused.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/json/outside.hpp"
#include "engine/json/utf8.hpp"
#include "sdk/core/service_profile.hpp"
#include "sdk/remote_config/remote_value_conversion.hpp"

namespace {

template <class Read>
void read_or_refuse(Read read) {
  try {
    (void)read();
  } catch (const std::invalid_argument&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  nlohmann::json values[] = {nlohmann::json(engine::json::replace_invalid_utf8(text)), nlohmann::json()};
  std::string error;
  engine::json::parse_outside(text, values[1], error);
  for (const nlohmann::json& value : values) {
    read_or_refuse([&] { return sdk::value_as_long(value); });
    read_or_refuse([&] { return sdk::value_as_double(value); });
    read_or_refuse([&] { return sdk::value_as_bool(value); });
    (void)sdk::remote_text(value);
  }
  return 0;
}
