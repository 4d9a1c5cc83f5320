// The placement and lifetime-value documents are served from outside: any text either reads as a
// document or is refused, within the nesting cap, without throwing. A document that reads is
// written back and read again to the same document, so no value is read in a way it cannot keep.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/json/text.hpp"
#include "game/ads/placement_document_text.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string why;
  if (const auto root = ads_document::parse_root(text, &why)) {
    const std::string written = engine::json::to_text(*root);
    const auto again = ads_document::parse_root(written, &why);
    if (!again || engine::json::to_text(*again) != written) __builtin_trap();
  }
  if (const auto ltv = ads_document::parse_ltv(text, &why)) {
    const std::string written = "{\"ltvjson\":" + engine::json::to_text(*ltv) + "}";
    const auto again = ads_document::parse_ltv(written, &why);
    if (!again || engine::json::to_text(*again) != engine::json::to_text(*ltv)) __builtin_trap();
  }
  return 0;
}
