// Scenario scripts are outside input: every line either parses into a command whose numbers the
// runner can convert as it does, or is refused with a reason. Nothing may crash on the way.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "backends/headless/scenario_parser.hpp"

namespace {

// The conversions the runner applies to a parsed command; out-of-range values would be undefined.
void convert_as_the_runner_does(const automation::Command& c) {
  const auto number = [](const std::string& word) {
    const auto v = automation::parse_number(word);
    if (!v) std::abort();  // the parser promised a number here
    return *v;
  };
  volatile long long sink = 0;
  if (c.name == "wait") sink = static_cast<int>(std::lround(number(c.args.at(0)) * 60.0));
  if (c.name == "frames") sink = static_cast<int>(number(c.args.at(0)));
  if (c.name == "until") sink = static_cast<int>(std::lround(number(c.args.back()) * 60.0));
  if (c.name == "memory" || c.name == "battery") sink = static_cast<int>(std::lround(number(c.args.at(0))));
  if (c.name == "clock" && c.args.size() == 1) {
    const auto seconds = automation::parse_duration_seconds(std::string_view(c.args[0]).substr(1));
    if (!seconds) std::abort();
    sink = *seconds;
  }
  (void)sink;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  int number = 0;
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const automation::ParseResult result = automation::parse_line(text.substr(start, end - start), ++number);
    if (result.command && !result.error.empty()) std::abort();
    if (result.command) convert_as_the_runner_does(*result.command);
    start = end + 1;
  }
  return 0;
}
