/*
 * Sorts indices instead of the sizes, then moves one cursor along shelves and pages, so each
 * placement still lands at its rectangle's input position.
 */
#include "backends/sdl/shelf_packer.hpp"

#include <algorithm>
#include <numeric>

namespace engine::sdl {

std::vector<Placement> pack_shelves(std::span<const PackSize> sizes, int page_w, int page_h,
                                    int& page_count) {
  std::vector<Placement> out(sizes.size());
  std::vector<std::size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return sizes[a].h > sizes[b].h; });
  page_count = 0;
  int page = -1, x = 0, y = 0, shelf_h = 0;
  for (std::size_t i : order) {
    const PackSize s = sizes[i];
    if (s.w > page_w || s.h > page_h) continue;
    if (page < 0) page = 0, page_count = 1;
    // Tallest first means a shelf's first rectangle sets its height. On a 100×100 page, 60×40
    // followed by 50×30 puts the second at x = 0, y = 40.
    if (x + s.w > page_w) {
      x = 0;
      y += shelf_h;
      shelf_h = 0;
    }
    if (y + s.h > page_h) {
      ++page;
      ++page_count;
      x = y = shelf_h = 0;
    }
    out[i] = {page, x, y, true};
    x += s.w;
    shelf_h = std::max(shelf_h, s.h);
  }
  return out;
}

}  // namespace engine::sdl
