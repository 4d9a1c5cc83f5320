/*
 * Formats stored events as aligned table lines or as one-line JSON objects. Both forms take the
 * send time from utc_text, while the table form passes services, names and values through
 * table_word, which relies on utf8_length to tell real characters from stray bytes. Nothing here
 * keeps state between calls.
 */
#include "sdk/analytics/event_text.hpp"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/device/wall_clock.hpp"

namespace sdk {

namespace {

// Length of the UTF-8 sequence starting at `i`, or 0 when the bytes there are not one.
std::size_t utf8_length(std::string_view s, std::size_t i) {
  const auto byte = [&s](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  std::size_t n = 0;
  // The smallest code point that needs this many bytes; a lower result is an overlong encoding and
  // is refused below.
  unsigned min = 0;
  if (lead >= 0xC2 && lead <= 0xDF) n = 2, min = 0x80;
  else if (lead >= 0xE0 && lead <= 0xEF) n = 3, min = 0x800;
  else if (lead >= 0xF0 && lead <= 0xF4) n = 4, min = 0x10000;
  else return 0;
  if (i + n > s.size()) return 0;
  // The mask strips the length bits from the lead byte: 0x1F for two bytes, 0x0F for three, 0x07
  // for four. E2 82 AC starts as 2, becomes 0x82, then 0x20AC.
  unsigned code = lead & (0xFF >> (n + 1));
  for (std::size_t k = 1; k < n; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  // Also refuses UTF-16 surrogates, which are not valid in UTF-8.
  if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return n;
}

}  // namespace

std::string table_word(std::string_view text) {
  std::string out;
  // Empty text prints as a pair of quotes, so its place in the line stays visible.
  bool quote = text.empty();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      const std::size_t n = utf8_length(text, i);
      // C1 controls are valid UTF-8 but steer terminals like the C0 ones.
      const bool c1_control = n == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
      if (n && !c1_control) {
        out.append(text.substr(i, n));
        // The loop's own increment covers the last byte of the sequence.
        i += n - 1;
      } else if (c1_control) {
        out += fmt::format("\\u{:04x}", static_cast<unsigned char>(text[i + 1]));
        ++i;
      } else {
        // Only one byte is consumed, so a valid character right after a stray byte is still
        // recognised.
        out += fmt::format("\\x{:02x}", c);
      }
      continue;
    }
    switch (c) {
      // Doubling the backslash keeps literal text such as \n distinct from an escaped line break.
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '"': out += "\\\""; quote = true; break;
      case ' ': case '=': out += static_cast<char>(c); quote = true; break;
      default:
        if (c < 0x20 || c == 0x7F)
          out += fmt::format("\\x{:02x}", c);
        else
          out += static_cast<char>(c);
    }
  }
  return quote ? "\"" + out + "\"" : out;
}

std::string utc_text(double seconds) {
  // Times from a file may be anything; only those of years 1970 to 9999 print as dates.
  constexpr double last_second_of_9999 = 253402300799.0;
  // The range check must come before the cast below, since converting a double that does not fit
  // in long long is undefined.
  if (!std::isfinite(seconds) || seconds < 0 || seconds > last_second_of_9999) return "-";
  const engine::UtcSeconds t{std::chrono::seconds(static_cast<long long>(std::floor(seconds)))};
  return engine::format_date_time(t) + "Z";
}

std::string event_table_heading() { return fmt::format("{:>6}  {:<20}  {:<10}  {}  {}", "seq", "sent (UTC)", "service", "event", "parameters"); }

std::string event_table_line(const StoredEvent& event) {
  // The column widths match event_table_heading; 20 is the length of a full UTC time.
  std::string line = fmt::format("{:>6}  {:<20}  {:<10}  {}", event.seq, event.sent_at ? utc_text(*event.sent_at) : "-",
                                 table_word(event.service), table_word(event.name));
  if (!event.params.empty()) line += " ";
  for (const StoredParam& p : event.params) line += " " + table_word(p.name) + ":" + p.type + "=" + table_word(p.value);
  return line;
}

std::string event_json_line(const StoredEvent& event) {
  nlohmann::ordered_json params = nlohmann::ordered_json::array();
  // Values stay strings whatever their type, with the type named beside them.
  for (const StoredParam& p : event.params) params.push_back({{"name", p.name}, {"type", p.type}, {"value", p.value}});
  nlohmann::ordered_json line{{"seq", event.seq},
                              {"sent_at", event.sent_at ? nlohmann::ordered_json(utc_text(*event.sent_at)) : nullptr},
                              {"service", event.service},
                              {"name", event.name},
                              {"params", std::move(params)}};
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace sdk
