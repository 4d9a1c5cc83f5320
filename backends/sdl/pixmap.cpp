/*
 * Works directly on RGBA bytes to add a transparent margin, spread colour into transparent pixels
 * and undo premultiplied alpha. Only the margin makes a new picture; the other two change colour
 * in place and leave alpha as it was.
 */
#include "backends/sdl/pixmap.hpp"

#include <algorithm>
#include <cstring>

namespace engine::sdl {

Pixmap padded(const Pixmap& source, int pad) {
  Pixmap out(source.width + 2 * pad, source.height + 2 * pad);
  // Rows are copied one by one because the widths differ: 10 pixels padded by 2 become 14.
  for (int y = 0; y < source.height; ++y)
    std::memcpy(out.at(pad, y + pad), source.at(0, y), static_cast<std::size_t>(source.width) * 4);
  return out;
}

void bleed_edges(Pixmap& pixmap, int passes) {
  const int w = pixmap.width, h = pixmap.height;
  // Marks which pixels already hold a colour worth spreading. Raw pointers: this runs over every
  // pixel of every picture at start-up, and checked element access costs several times the work
  // in unoptimised builds.
  std::vector<std::uint8_t> filled(static_cast<std::size_t>(w) * h);
  std::uint8_t* const rgba = pixmap.rgba.data();
  for (std::size_t i = 0; i < filled.size(); ++i) filled.data()[i] = rgba[i * 4 + 3] > 0;
  std::vector<std::uint8_t> next;
  for (int pass = 0; pass < passes; ++pass) {
    // Each pass reads the old marks and sets new ones in a copy, so colour moves exactly one pixel
    // per pass. With a single array it would smear right and down in scan order.
    next = filled;
    const std::uint8_t* const was = filled.data();
    std::uint8_t* const now = next.data();
    for (int y = 0; y < h; ++y) {
      const int y0 = std::max(0, y - 1), y1 = std::min(h - 1, y + 1);
      for (int x = 0; x < w; ++x) {
        if (was[y * w + x]) continue;
        const int x0 = std::max(0, x - 1), x1 = std::min(w - 1, x + 1);
        int r = 0, g = 0, b = 0, n = 0;
        for (int ny = y0; ny <= y1; ++ny) {
          for (int nx = x0; nx <= x1; ++nx) {
            if (!was[ny * w + nx]) continue;
            const std::uint8_t* p = rgba + (static_cast<std::size_t>(ny) * w + nx) * 4;
            r += p[0], g += p[1], b += p[2], ++n;
          }
        }
        if (n == 0) continue;
        std::uint8_t* p = rgba + (static_cast<std::size_t>(y) * w + x) * 4;
        p[0] = static_cast<std::uint8_t>(r / n);
        p[1] = static_cast<std::uint8_t>(g / n);
        p[2] = static_cast<std::uint8_t>(b / n);
        now[y * w + x] = 1;
      }
    }
    filled.swap(next);
  }
}

void unpremultiply(Pixmap& pixmap) {
  for (std::size_t i = 0; i < pixmap.rgba.size(); i += 4) {
    const int a = pixmap.rgba[i + 3];
    // Zero alpha would divide by zero, and full alpha changes nothing. Otherwise half of alpha is
    // added to round: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
    if (a == 0 || a == 255) continue;
    for (int c = 0; c < 3; ++c)
      pixmap.rgba[i + c] = static_cast<std::uint8_t>(std::min(255, (pixmap.rgba[i + c] * 255 + a / 2) / a));
  }
}

}  // namespace engine::sdl
