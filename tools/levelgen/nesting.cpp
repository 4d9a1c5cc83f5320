/*
 * Adds decor pictures around each item that is not part of the tutorial until enough clutter
 * surrounds it or the tries run out. New pictures join the area's decor, so those placed for one
 * item also count for later ones.
 */
#include "tools/levelgen/nesting.hpp"

#include "tools/levelgen/hiding_checks.hpp"

namespace levelgen {
namespace {

constexpr double wanted_clutter = min_clutter_checked + 0.1;
constexpr int most_pictures_per_item = 30;

double nest_pick(engine::Random& rng, Range r) {
  return rng.range(static_cast<float>(r.min), static_cast<float>(r.max));
}

std::vector<Shape> decor_around(const AreaLayout& area, const Shape& face) {
  std::vector<Shape> near;
  for (const SpritePlacement& d : area.decor) {
    const Shape disc = picture_disc(d.sprite, d.at);
    // A picture counts as soon as its disc reaches into the ring around the face, even if its
    // centre lies outside.
    if (distance(disc.center, face.center) < disc.reach() + face.reach() * clutter_ring_radii)
      near.push_back(disc);
  }
  return near;
}

}  // namespace

void nest_items_in_plain_sight(const Theme& theme, engine::Random& scenery, AreaLayout& area) {
  if (theme.decor_sprites.empty()) return;
  const Range scale = theme.clusters.density > 0 ? theme.clusters.scale : theme.decor_scale;
  for (const ItemPlacement& item : area.items) {
    if (item.tutorial) continue;
    const Shape face = picture_disc(item.look.sprite, item.look.at);
    std::vector<Shape> near = decor_around(area, face);
    for (int n = 0; n < most_pictures_per_item && clutter_share(face, near, area.boundary) < wanted_clutter;
         ++n) {
      SpritePlacement d;
      d.sprite = theme.decor_sprites[scenery.index(theme.decor_sprites.size())];
      const double s = nest_pick(scenery, scale);
      // The distance starts at 1.3 times the face's reach, so a reach of 2 puts the new centre at
      // least 2.6 units away.
      const Point offset = rotated({face.reach() * nest_pick(scenery, {1.3, nest_ring_radii}), 0},
                                   nest_pick(scenery, {0, 360}));
      d.at = {{face.center.x + offset.x, face.center.y + offset.y},
              nest_pick(scenery, theme.decor_rotation),
              s,
              s};
      d.order = scenery.range(order::decor_under + 2, order::items);
      d.flip = scenery.range(0, 2) == 1;
      // A picture centred outside the band is dropped but still uses up a try, which keeps the
      // loop finite.
      if (!area.band.contains(d.at.position)) continue;
      area.decor.push_back(d);
      near.push_back(picture_disc(d.sprite, d.at));
    }
  }
}

}  // namespace levelgen
