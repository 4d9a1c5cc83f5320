#pragma once
// An RGBA picture in memory with straight (not premultiplied) alpha, built off the main thread
// and uploaded into an atlas page later.

#include <cstdint>
#include <vector>

namespace engine::sdl {

struct Pixmap {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // row-major, 4 bytes per pixel: r, g, b, a

  Pixmap() = default;
  Pixmap(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}

  std::uint8_t* at(int x, int y) { return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
  const std::uint8_t* at(int x, int y) const {
    return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
  }
  bool empty() const { return width == 0 || height == 0; }
};

// A copy with `pad` transparent pixels on every side.
Pixmap padded(const Pixmap& source, int pad);

// Gives fully transparent pixels the colour of their visible neighbours, so that bilinear
// filtering at a picture's edge blends towards its own colour instead of towards black.
void bleed_edges(Pixmap& pixmap, int passes);

// Turns premultiplied colour back into straight colour.
void unpremultiply(Pixmap& pixmap);

}  // namespace engine::sdl
