/*
 * Builds a whole PNG in memory and returns its bytes. encode_png first lays out the filtered rows,
 * wraps them in an uncompressed zlib stream, and then hands each finished payload to chunk, which
 * adds the length and checksum through put32 and crc32. The helpers only append to the string they
 * are given, so the order of the calls is the order of the bytes in the file.
 */
#include "tools/levelgen/png_writer.hpp"

#include <array>

namespace levelgen {
namespace {

// Runs from `from` to the end of the string, so the caller can leave the bytes before it out of
// the sum. The table is built once, on the first call.
std::uint32_t crc32(const std::string& bytes, std::size_t from) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = from; i < bytes.size(); ++i)
    c = table[(c ^ static_cast<std::uint8_t>(bytes[i])) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

void put32(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

// The length counts `data` alone, while the checksum covers type and data; `start` is therefore
// taken after the length is written.
void chunk(std::string& out, const char* type, const std::string& data) {
  put32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out += type;
  out += data;
  put32(out, crc32(out, start));
}

}  // namespace

// The caller must supply the full width * height * 3 bytes, since the row copy reads them without
// checking the vector's size.
std::string encode_png(int width, int height, const std::vector<std::uint8_t>& rgb) {
  std::string raw;  // each row starts with filter type 0
  const auto row = static_cast<std::size_t>(width) * 3;
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);
    raw.append(reinterpret_cast<const char*>(rgb.data()) + static_cast<std::size_t>(y) * row, row);
  }
  // A zlib stream of stored deflate blocks of at most 65535 bytes each.
  std::string z = "\x78\x01";
  std::uint32_t a = 1, b = 0;
  for (char ch : raw) {
    a = (a + static_cast<std::uint8_t>(ch)) % 65521;
    b = (b + a) % 65521;
  }
  // A stored block carries a 16-bit length, hence the step of 65535. For 100000 raw bytes the
  // first block holds 65535 with flag 0 and the second 34465 with flag 1, the mark of the last
  // block. The `at == 0` test still yields one empty final block when there are no rows.
  for (std::size_t at = 0; at < raw.size() || at == 0; at += 65535) {
    const std::size_t len = std::min<std::size_t>(65535, raw.size() - at);
    z.push_back(at + len >= raw.size() ? 1 : 0);
    z.push_back(static_cast<char>(len & 0xFF));
    z.push_back(static_cast<char>(len >> 8));
    z.push_back(static_cast<char>(~len & 0xFF));
    z.push_back(static_cast<char>((~len >> 8) & 0xFF));
    z.append(raw, at, len);
    if (raw.empty()) break;
  }
  put32(z, (b << 16) | a);

  std::string ihdr;
  put32(ihdr, static_cast<std::uint32_t>(width));
  put32(ihdr, static_cast<std::uint32_t>(height));
  // The explicit length of 5 keeps the zero bytes, at which a plain literal would end.
  ihdr += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter, no interlace
  std::string out = "\x89PNG\r\n\x1a\n";
  chunk(out, "IHDR", ihdr);
  chunk(out, "IDAT", z);
  chunk(out, "IEND", "");
  return out;
}

}  // namespace levelgen
