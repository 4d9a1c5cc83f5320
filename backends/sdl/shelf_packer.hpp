#pragma once
// Places rectangles on pages in shelves: tallest first, left to right, a new shelf when a row is
// full and a new page when a page is. Simple, and tight enough for pictures of similar height.

#include <span>
#include <vector>

namespace engine::sdl {

struct PackSize {
  int w = 0, h = 0;
};
struct Placement {
  int page = 0, x = 0, y = 0;
  bool placed = false;  // false only for a rectangle larger than a page
};

// One placement per size, in the order given.
std::vector<Placement> pack_shelves(std::span<const PackSize> sizes, int page_w, int page_h, int& page_count);

}  // namespace engine::sdl
