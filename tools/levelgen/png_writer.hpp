#pragma once
// A minimal PNG encoder for the debug pictures: 8-bit RGB, stored without compression, which
// every viewer reads and which needs no image library.

#include <cstdint>
#include <string>
#include <vector>

namespace levelgen {

// `rgb` holds width * height * 3 bytes, top row first.
std::string encode_png(int width, int height, const std::vector<std::uint8_t>& rgb);

}  // namespace levelgen
