#include "backends/sdl/pixmap.hpp"

#include <algorithm>
#include <cstring>

namespace engine::sdl {

Pixmap padded(const Pixmap& source, int pad) {
  Pixmap out(source.width + 2 * pad, source.height + 2 * pad);
  for (int y = 0; y < source.height; ++y)
    std::memcpy(out.at(pad, y + pad), source.at(0, y), static_cast<std::size_t>(source.width) * 4);
  return out;
}

void bleed_edges(Pixmap& pixmap, int passes) {
  const int w = pixmap.width, h = pixmap.height;
  // Marks which pixels already hold a colour worth spreading.
  std::vector<std::uint8_t> filled(static_cast<std::size_t>(w) * h);
  for (int i = 0; i < w * h; ++i) filled[i] = pixmap.rgba[static_cast<std::size_t>(i) * 4 + 3] > 0;
  std::vector<std::uint8_t> next;
  for (int pass = 0; pass < passes; ++pass) {
    next = filled;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        if (filled[y * w + x]) continue;
        int r = 0, g = 0, b = 0, n = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= w || ny >= h || !filled[ny * w + nx]) continue;
            const std::uint8_t* p = pixmap.at(nx, ny);
            r += p[0], g += p[1], b += p[2], ++n;
          }
        }
        if (n == 0) continue;
        std::uint8_t* p = pixmap.at(x, y);
        p[0] = static_cast<std::uint8_t>(r / n);
        p[1] = static_cast<std::uint8_t>(g / n);
        p[2] = static_cast<std::uint8_t>(b / n);
        next[y * w + x] = 1;
      }
    }
    filled.swap(next);
  }
}

void unpremultiply(Pixmap& pixmap) {
  for (std::size_t i = 0; i < pixmap.rgba.size(); i += 4) {
    const int a = pixmap.rgba[i + 3];
    if (a == 0 || a == 255) continue;
    for (int c = 0; c < 3; ++c)
      pixmap.rgba[i + c] = static_cast<std::uint8_t>(std::min(255, (pixmap.rgba[i + c] * 255 + a / 2) / a));
  }
}

}  // namespace engine::sdl
