/*
 * Measures how well decor hides each item, by sampling points and counting those that fall within
 * decor discs. Clutter is the covered share of rings around the item, and overlap is the covered
 * share of the item's own disc. The check turns poor values into problem messages, while the
 * summary and report only describe them.
 */
#include "tools/levelgen/hiding_checks.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/levelgen/layout.hpp"

namespace levelgen {
namespace {

// Compared letter for letter with an item's tag. Items that carry it are left out of both the
// check and the summary.
constexpr const char* tutorial_tag = "HidddenObject";

// Keeps active decor whose disc overlaps the given one. Draw order is not looked at, so decor
// behind an item counts as much as decor over it.
std::vector<Shape> decor_near(const LevelView& level, const Shape& around) {
  std::vector<Shape> near;
  for (const SpriteView& s : level.sprites) {
    if (!s.active || s.role != Role::Decor) continue;
    const Shape disc = picture_disc(s.sprite, s.world);
    if (distance(disc.center, around.center) < disc.reach() + around.reach()) near.push_back(disc);
  }
  return near;
}

double covered_share(const std::vector<Point>& points, const std::vector<Shape>& covers) {
  // Without points there is no share to take, and 0 counts as uncovered.
  if (points.empty()) return 0;
  const auto covered = std::count_if(points.begin(), points.end(), [&](const Point& p) {
    return std::any_of(covers.begin(), covers.end(), [&](const Shape& c) { return c.contains(p); });
  });
  return static_cast<double>(covered) / static_cast<double>(points.size());
}

// Points evenly over the ring between the item's picture and `clutter_ring_radii` of its radius.
std::vector<Point> ring_points(const Shape& face) {
  std::vector<Point> out;
  const double r = face.reach();
  for (const auto& [radii, count] : {std::pair{1.3, 12}, std::pair{1.8, 16}, std::pair{2.3, 20}}) {
    // A ring beyond the limit is pulled in to it, so no point lies further out than
    // clutter_ring_radii times the picture's radius.
    const double at = std::min(radii, clutter_ring_radii) * r;
    for (int i = 0; i < count; ++i) {
      // The offset depends on the ring, which keeps the points of the three rings from lining up
      // in spokes.
      const double a = 2 * std::numbers::pi * (i + 0.5 * radii) / count;
      out.push_back({face.center.x + at * std::cos(a), face.center.y + at * std::sin(a)});
    }
  }
  return out;
}

}  // namespace

double clutter_share(const Shape& face, const std::vector<Shape>& decor, const Box& seen) {
  auto points = ring_points(face);
  // Points outside the visible box are dropped before the share is taken, so an item at the edge
  // is judged only on the ground around it that can be seen. If 24 of 48 remain and 12 are
  // covered, the share is 0.5.
  std::erase_if(points, [&](const Point& p) { return !seen.contains(p); });
  return covered_share(points, decor);
}

Hiding item_hiding(const LevelView& level, std::size_t item) {
  const SpriteView& sprite = level.sprites[level.items[item].sprite];
  const Shape face = picture_disc(sprite.sprite, sprite.world);
  // This disc reaches as far as the outermost ring can, so decor that could cover a ring point is
  // not filtered out.
  const Shape reach = Shape::circle(face.center, face.reach() * clutter_ring_radii);
  const auto near = decor_near(level, reach);
  const ItemView& it = level.items[item];
  const auto& boundary =
      it.area >= 0 ? level.areas[static_cast<std::size_t>(it.area)].boundary : std::nullopt;
  // An item without an area or boundary gets a box so large that no ring point is dropped in
  // practice.
  const Box seen = boundary ? *boundary : Box{-1e9, -1e9, 2e9, 2e9};
  return {clutter_share(face, near, seen), covered_share(face.samples(), near)};
}

// Enough clutter is sufficient alone; half as much will do when the item itself is also partly
// covered. Overlap without clutter does not pass.
bool hides_well(const Hiding& h) {
  return h.clutter >= min_clutter_checked ||
         (h.clutter >= min_clutter_checked / 2 && h.overlap >= min_overlap_checked);
}

std::vector<std::string> check_hiding(const LevelView& level) {
  std::vector<std::string> problems;
  for (std::size_t i = 0; i < level.items.size(); ++i) {
    if (level.items[i].tag == tutorial_tag) continue;
    const Hiding h = item_hiding(level, i);
    if (!hides_well(h))
      problems.push_back(fmt::format("item {} stands in plain sight (clutter {:.2f}, overlap {:.2f})",
                                     level.items[i].id, h.clutter, h.overlap));
  }
  return problems;
}

HidingSummary summarise_hiding(const LevelView& level) {
  HidingSummary s;
  for (std::size_t i = 0; i < level.items.size(); ++i) {
    if (level.items[i].tag == tutorial_tag) continue;
    const Hiding h = item_hiding(level, i);
    ++s.items;
    s.mean_clutter += h.clutter;
    s.mean_overlap += h.overlap;
    s.least_clutter = std::min(s.least_clutter, h.clutter);
    // The bool adds 1 for each item that fails the same test check_hiding uses.
    s.in_plain_sight += !hides_well(h);
  }
  // The means hold sums until here, and the guard avoids dividing by zero when a level has only
  // tutorial items or none.
  if (s.items > 0) {
    s.mean_clutter /= s.items;
    s.mean_overlap /= s.items;
  }
  return s;
}

std::string hiding_report(const std::string& level_name, const LevelView& level) {
  const HidingSummary s = summarise_hiding(level);
  return fmt::format(
      "{}: {} items, clutter mean {:.2f} least {:.2f}, overlap mean {:.2f}, {} in plain sight\n", level_name,
      s.items, s.mean_clutter, s.least_clutter, s.mean_overlap, s.in_plain_sight);
}

}  // namespace levelgen
