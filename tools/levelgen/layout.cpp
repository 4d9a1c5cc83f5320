#include "tools/levelgen/layout.hpp"

#include <algorithm>
#include <cmath>

#include "backends/art/art_catalogue.hpp"
#include "engine/device/random.hpp"
#include "tools/levelgen/nesting.hpp"

namespace levelgen {
namespace {

// How much of every item must stay free: of its collider for taps, of its picture for the eye.
constexpr double min_tappable_share = 0.6;
constexpr double min_visible_share = 0.5;
constexpr double band_inset = 1.0;  // items keep clear of their band's edges
constexpr int placement_tries = 600;
constexpr int candidates_compared = 6;
// The plain square is 8 px: 0.08 units at scale 1. Backdrop strips overhang the level by a margin.
constexpr double white_square = 0.08, backdrop_margin = 2;

double pick(engine::Random& rng, Range r) {
  return rng.range(static_cast<float>(r.min), static_cast<float>(r.max));
}

Rgba lerp(const Rgba& a, const Rgba& b, double t) {
  Rgba c;
  for (std::size_t i = 0; i < 4; ++i) c[i] = a[i] + (b[i] - a[i]) * t;
  return c;
}

// One area's items while they are being placed. Later siblings draw over earlier ones of the
// same order, as the game's picking and drawing do.
class ItemField {
 public:
  explicit ItemField(std::vector<ItemPlacement>& items) : items_(items) {}

  bool above(std::size_t a, int order_a, std::size_t b) const {
    const int order_b = items_[b].look.order;
    return order_a != order_b ? order_a > order_b : a > b;
  }

  // Whether adding `candidate` as the next sibling keeps it and every item it overlaps free
  // enough, given the decor already laid over them.
  bool fits(const ItemPlacement& candidate, const std::vector<SpritePlacement>& over) const {
    const std::size_t index = items_.size();
    const Shape body = item_collider(candidate.kind->collider, candidate.look.at);
    const Shape face = picture_disc(candidate.look.sprite, candidate.look.at);
    std::vector<Shape> bodies_above, faces_above;
    for (std::size_t i = 0; i < items_.size(); ++i) {
      const ItemPlacement& other = items_[i];
      const Shape other_body = item_collider(other.kind->collider, other.look.at);
      const Shape other_face = picture_disc(other.look.sprite, other.look.at);
      if (distance(face.center, other_face.center) > face.reach() + other_face.reach()) continue;
      // Tutorial items stand alone so the player sees them at once.
      if (other.tutorial || candidate.tutorial) return false;
      if (above(index, candidate.look.order, i)) {
        if (free_share(other_body, with(bodies_over(i), body)) < min_tappable_share) return false;
        if (free_share(other_face, with(faces_over(i, over), face)) < min_visible_share) return false;
      } else {
        bodies_above.push_back(other_body);
        faces_above.push_back(other_face);
      }
    }
    for (const SpritePlacement& d : over) faces_above.push_back(picture_disc(d.sprite, d.at));
    return free_share(body, bodies_above) >= min_tappable_share &&
           free_share(face, faces_above) >= min_visible_share;
  }

  // Whether a decor sprite over the items leaves each of them visible enough.
  bool decor_fits(const SpritePlacement& decor, const std::vector<SpritePlacement>& over) const {
    const Shape face = picture_disc(decor.sprite, decor.at);
    for (std::size_t i = 0; i < items_.size(); ++i) {
      const Shape item_face = picture_disc(items_[i].look.sprite, items_[i].look.at);
      if (distance(face.center, item_face.center) > face.reach() + item_face.reach()) continue;
      if (items_[i].tutorial) return false;
      if (free_share(item_face, with(faces_over(i, over), face)) < min_visible_share) return false;
    }
    return true;
  }

  double nearest(Point p) const {
    double best = 1e9;
    for (const auto& it : items_) best = std::min(best, distance(p, it.look.at.position));
    return best;
  }

 private:
  static std::vector<Shape> with(std::vector<Shape> shapes, const Shape& extra) {
    shapes.push_back(extra);
    return shapes;
  }
  static double free_share(const Shape& s, const std::vector<Shape>& covers) {
    const auto points = s.samples();
    int free = 0;
    for (const Point& p : points)
      if (std::none_of(covers.begin(), covers.end(), [&](const Shape& c) { return c.contains(p); })) ++free;
    return static_cast<double>(free) / static_cast<double>(points.size());
  }
  std::vector<Shape> bodies_over(std::size_t i) const {
    std::vector<Shape> out;
    for (std::size_t j = 0; j < items_.size(); ++j)
      if (j != i && above(j, items_[j].look.order, i))
        out.push_back(item_collider(items_[j].kind->collider, items_[j].look.at));
    return out;
  }
  std::vector<Shape> faces_over(std::size_t i, const std::vector<SpritePlacement>& over) const {
    std::vector<Shape> out;
    for (std::size_t j = 0; j < items_.size(); ++j)
      if (j != i && above(j, items_[j].look.order, i))
        out.push_back(picture_disc(items_[j].look.sprite, items_[j].look.at));
    for (const SpritePlacement& d : over) out.push_back(picture_disc(d.sprite, d.at));
    return out;
  }

  std::vector<ItemPlacement>& items_;
};

class AreaBuilder {
 public:
  // `scenery` draws everything that never touches the items, so that dressing a scene up leaves
  // where its items lie unchanged.
  AreaBuilder(const Theme& theme, engine::Random& rng, engine::Random& scenery, AreaLayout& area,
              std::size_t index)
      : theme_(theme), rng_(rng), scenery_(scenery), area_(area), index_(index), field_(area.items) {}

  void build() {
    place_tutorial_items();
    for (const ItemKind& kind : theme_.items) {
      int left = kind.counts[index_];
      if (index_ == 0)
        left -= static_cast<int>(std::count_if(theme_.tutorial.begin(), theme_.tutorial.end(),
                                               [&](const TutorialItem& t) { return t.item == kind.name; }));
      for (int n = 0; n < left; ++n) place_item(kind);
    }
    place_hiding_decor();
    place_loose_decor();
    place_large_decor();
    place_clusters();
    nest_items_in_plain_sight(theme_, scenery_, area_);
    tint_decor();
    place_clouds();
  }

 private:
  void place_tutorial_items() {
    if (index_ != 0) return;
    const Point centre = area_.band.center();
    for (const TutorialItem& t : theme_.tutorial) {
      const ItemKind& kind = *std::find_if(theme_.items.begin(), theme_.items.end(),
                                           [&](const ItemKind& k) { return k.name == t.item; });
      ItemPlacement item = look_of(kind);
      item.tutorial = true;
      const double s = kind.scale ? kind.scale->max : theme_.item_scale.max;
      item.look.at = {{centre.x + t.x, centre.y + t.y}, 0, s, s};
      item.look.order = order::tutorial_item;
      item.look.flip = false;
      if (!inside_band(item))
        throw ThemeError(theme_.level + ": tutorial item '" + t.item + "' lies outside area 0");
      area_.items.push_back(item);
    }
  }

  ItemPlacement look_of(const ItemKind& kind) {
    ItemPlacement item{&kind, {}, false};
    item.look.sprite = kind.frames.empty() ? kind.sprite : kind.frames.front();
    item.look.color = kind.tint;
    return item;
  }

  bool inside_band(const ItemPlacement& item) const {
    const Box b = item_collider(item.kind->collider, item.look.at).bounds();
    const Box inner{area_.band.x + band_inset, area_.band.y + band_inset, area_.band.w - 2 * band_inset,
                    area_.band.h - 2 * band_inset};
    return inner.contains(b);
  }

  // Best of a few fitting candidates: the one furthest from the items placed so far, so that
  // every kind spreads over the whole band instead of clumping.
  void place_item(const ItemKind& kind) {
    const Range scale = kind.scale ? *kind.scale : theme_.item_scale;
    std::vector<ItemPlacement> fitting;
    for (int attempt = 0; attempt < placement_tries && fitting.size() < candidates_compared; ++attempt) {
      ItemPlacement item = look_of(kind);
      const double s = pick(rng_, scale);
      item.look.at = {
          {area_.band.x + pick(rng_, {0, area_.band.w}), area_.band.y + pick(rng_, {0, area_.band.h})},
          pick(rng_, theme_.item_rotation),
          s,
          s};
      item.look.order = rng_.range(order::items, order::decor_over);
      item.look.flip = kind.flip && rng_.range(0, 2) == 1;
      if (inside_band(item) && field_.fits(item, area_.decor)) fitting.push_back(item);
    }
    if (fitting.empty())
      throw ThemeError(theme_.level + ": area " + std::to_string(index_) + " has no room left for another '" +
                       kind.name + "'; widen the level or lower the counts or sizes");
    const auto best = std::max_element(fitting.begin(), fitting.end(), [&](const auto& a, const auto& b) {
      return field_.nearest(a.look.at.position) < field_.nearest(b.look.at.position);
    });
    area_.items.push_back(*best);
  }

  const std::string& decor_sprite() { return theme_.decor_sprites[rng_.index(theme_.decor_sprites.size())]; }

  // Decor drawn over the edge of an item: the item shows, but not whole and not at once.
  void place_hiding_decor() {
    std::vector<std::size_t> hosts;
    for (std::size_t i = 0; i < area_.items.size(); ++i)
      if (!area_.items[i].tutorial) hosts.push_back(i);
    if (hosts.empty()) return;
    rng_.shuffle(hosts);
    const auto wanted =
        static_cast<std::size_t>(std::lround(theme_.hiding * static_cast<double>(hosts.size())));
    for (std::size_t n = 0; n < wanted; ++n) {
      const ItemPlacement& host = area_.items[hosts[n % hosts.size()]];
      for (int attempt = 0; attempt < 24; ++attempt) {
        SpritePlacement d;
        d.sprite = decor_sprite();
        const double s = host.look.at.scale_x * pick(rng_, {0.7, 1.2});
        const double angle = pick(rng_, {0, 360});
        const double reach = (picture_disc(host.look.sprite, host.look.at).reach() +
                              picture_disc(d.sprite, {{0, 0}, 0, s, s}).reach()) *
                             pick(rng_, {0.6, 0.85});
        const Point offset = rotated({reach, 0}, angle);
        d.at = {{host.look.at.position.x + offset.x, host.look.at.position.y + offset.y},
                pick(rng_, theme_.decor_rotation),
                s,
                s};
        d.order = rng_.range(order::decor_over, order::decor_over + 10);
        d.flip = rng_.range(0, 2) == 1;
        if (area_.band.contains(d.at.position) && field_.decor_fits(d, area_.decor)) {
          area_.decor.push_back(d);
          break;
        }
      }
    }
  }

  // Decor behind the items fills the band so that no item stands on an empty ground.
  void place_loose_decor() {
    const auto count =
        static_cast<int>(std::lround(theme_.decor_density * area_.band.w * area_.band.h / 100.0));
    for (int n = 0; n < count; ++n) {
      SpritePlacement d;
      d.sprite = decor_sprite();
      const double s = pick(rng_, theme_.decor_scale);
      d.at = {{area_.band.x + pick(rng_, {0, area_.band.w}), area_.band.y + pick(rng_, {0, area_.band.h})},
              pick(rng_, theme_.decor_rotation),
              s,
              s};
      d.order = rng_.range(order::decor_under, order::items);
      d.flip = rng_.range(0, 2) == 1;
      area_.decor.push_back(d);
    }
  }

  Point somewhere_in_band(engine::Random& rng) const {
    return {area_.band.x + pick(rng, {0, area_.band.w}), area_.band.y + pick(rng, {0, area_.band.h})};
  }

  int per_hundred_units(double density) const {
    return static_cast<int>(std::lround(density * area_.band.w * area_.band.h / 100.0));
  }

  // Best of a few random spots: the one furthest from every picture placed so far, so that what
  // is added fills the gaps a random scatter leaves instead of piling onto busy ground.
  Point emptiest_spot() {
    constexpr int candidates = 16;
    Point best{};
    double best_gap = -1;
    for (int n = 0; n < candidates; ++n) {
      const Point p = somewhere_in_band(scenery_);
      double gap = field_.nearest(p);
      for (const SpritePlacement& d : area_.decor) gap = std::min(gap, distance(p, d.at.position));
      if (gap > best_gap) {
        best_gap = gap;
        best = p;
      }
    }
    return best;
  }

  // Landmarks go to the very back of the decor so that everything else piles up in front.
  void place_large_decor() {
    if (theme_.large.sprites.empty()) return;
    for (int n = per_hundred_units(theme_.large.density); n > 0; --n) {
      SpritePlacement d;
      d.sprite = *scenery_.pick(theme_.large.sprites);
      const double s = pick(scenery_, theme_.large.scale);
      d.at = {emptiest_spot(), pick(scenery_, theme_.decor_rotation) / 2, s, s};
      d.order = order::decor_under;
      d.flip = scenery_.range(0, 2) == 1;
      area_.decor.push_back(d);
    }
  }

  // Clumps of overlapping pictures behind the items; one centred on an item makes it sit in a
  // heap of look-alikes instead of on open ground.
  void place_clusters() {
    const DecorClusters& c = theme_.clusters;
    if (c.density <= 0) return;
    std::vector<Point> hosts;
    for (const ItemPlacement& item : area_.items)
      if (!item.tutorial) hosts.push_back(item.look.at.position);
    for (int n = per_hundred_units(c.density); n > 0; --n) {
      const bool on_item = !hosts.empty() && scenery_.value() < c.on_items;
      const Point centre = on_item ? hosts[scenery_.index(hosts.size())] : emptiest_spot();
      const int size = scenery_.range(static_cast<int>(c.size.min), static_cast<int>(c.size.max) + 1);
      for (int k = 0; k < size; ++k) {
        SpritePlacement d;
        d.sprite = theme_.decor_sprites[scenery_.index(theme_.decor_sprites.size())];
        const double s = pick(scenery_, c.scale);
        // Square root: the pictures spread evenly over the clump's disc instead of crowding its middle.
        const Point offset = rotated({c.spread * std::sqrt(scenery_.value()), 0}, pick(scenery_, {0, 360}));
        d.at = {{centre.x + offset.x, centre.y + offset.y}, pick(scenery_, theme_.decor_rotation), s, s};
        d.order = scenery_.range(order::decor_under + 2, order::items);
        d.flip = scenery_.range(0, 2) == 1;
        if (area_.band.contains(d.at.position)) area_.decor.push_back(d);
      }
    }
  }

  void tint_decor() {
    if (theme_.decor_tints.empty()) return;
    for (SpritePlacement& d : area_.decor) {
      // About a third keep their own colours, so the tints read as variety rather than a filter.
      if (scenery_.value() < 0.35) continue;
      d.color = theme_.decor_tints[scenery_.index(theme_.decor_tints.size())];
    }
  }

  void place_clouds() {
    constexpr double step_x = 7, step_y = 6;
    for (double y = area_.band.y + step_y / 2; y < area_.band.y + area_.band.h + step_y / 2; y += step_y)
      for (double x = area_.band.x + step_x / 2; x < area_.band.x + area_.band.w + step_x / 2; x += step_x) {
        SpritePlacement c;
        c.sprite = "emoji_cloud";
        const double s = pick(rng_, {6.5, 8});
        c.at = {{x + pick(rng_, {-1, 1}), y + pick(rng_, {-1, 1})}, 0, s, s};
        c.order = order::clouds + rng_.range(0, 5);
        c.flip = rng_.range(0, 2) == 1;
        area_.clouds.push_back(c);
      }
  }

  const Theme& theme_;
  engine::Random& rng_;
  engine::Random& scenery_;
  AreaLayout& area_;
  std::size_t index_;
  ItemField field_;
};

std::vector<SpritePlacement> paint_backdrop(const Theme& theme, const Box& bounds, engine::Random& rng) {
  std::vector<SpritePlacement> out;
  constexpr double square = white_square, margin = backdrop_margin;
  constexpr int band_count = 16;
  const double band_h = (bounds.h + 2 * margin) / band_count;
  for (int i = 0; i < band_count; ++i) {
    // Colour stops run from the top of the level down.
    const double t = static_cast<double>(i) / (band_count - 1) * static_cast<double>(theme.bands.size() - 1);
    const auto stop = std::min(static_cast<std::size_t>(t), theme.bands.size() - 2);
    SpritePlacement band;
    band.sprite = "ui_white";
    const double top = bounds.y + bounds.h + margin - i * band_h;
    band.at = {{bounds.x + bounds.w / 2, top - band_h / 2},
               0,
               (bounds.w + 2 * margin) / square,
               (band_h + 0.1) / square};
    band.order = order::backdrop;
    band.color = lerp(theme.bands[stop], theme.bands[stop + 1], t - static_cast<double>(stop));
    out.push_back(band);
  }
  for (std::size_t k = 0; k < theme.shapes.size(); ++k) {
    const BackdropShape& shape = theme.shapes[k];
    for (int n = 0; n < shape.count; ++n) {
      SpritePlacement s;
      s.sprite = shape.sprite;
      const double scale = pick(rng, shape.scale);
      s.at = {{bounds.x + pick(rng, {0, bounds.w}), bounds.y + pick(rng, {0, bounds.h})},
              pick(rng, {-20, 20}),
              scale,
              scale};
      s.order = order::backdrop + 10 + static_cast<int>(k);
      s.color = shape.color;
      s.flip = rng.range(0, 2) == 1;
      out.push_back(s);
    }
  }
  return out;
}

// Ground stripes in front of the backdrop's shapes, each with a ragged edge of pictures on top.
void lay_floors(const Theme& theme, const Box& bounds, engine::Random& rng,
                std::vector<SpritePlacement>& out) {
  const Floors& f = theme.floors;
  if (f.spacing <= 0) return;
  constexpr double square = white_square, margin = backdrop_margin;
  const int stripe_order = order::backdrop + 10 + static_cast<int>(theme.shapes.size());
  for (double base = bounds.y; base < bounds.y + bounds.h; base += f.spacing) {
    const double h = pick(rng, f.height);
    SpritePlacement stripe;
    stripe.sprite = "ui_white";
    stripe.at = {{bounds.x + bounds.w / 2, base + h / 2}, 0, (bounds.w + 2 * margin) / square, h / square};
    stripe.order = stripe_order;
    stripe.color = f.color;
    out.push_back(stripe);
    for (int n = 0; n < f.props_per_stripe; ++n) {
      SpritePlacement p;
      p.sprite = *rng.pick(f.props);
      const double s = pick(rng, f.prop_scale);
      // Feet on the ground: an emoji's drawing reaches a little over half its scale below its centre.
      p.at = {{bounds.x + pick(rng, {0, bounds.w}), base + h + 0.55 * s}, pick(rng, {-4, 4}), s, s};
      p.order = stripe_order + 1;
      p.color = f.prop_color;
      p.flip = rng.range(0, 2) == 1;
      out.push_back(p);
    }
    if (f.edge.empty()) continue;
    for (double x = bounds.x - margin / 2; x < bounds.x + bounds.w + margin / 2; x += f.edge_step) {
      SpritePlacement e;
      e.sprite = *rng.pick(f.edge);
      const double s = pick(rng, f.edge_scale);
      e.at = {
          {x + pick(rng, {0, f.edge_step}), base + h + pick(rng, {-0.4, 0.2})}, pick(rng, {-12, 12}), s, s};
      e.order = stripe_order + 2;
      e.color = f.edge_color;
      e.flip = rng.range(0, 2) == 1;
      out.push_back(e);
    }
  }
}

}  // namespace

Shape item_collider(ColliderKind kind, const Placement& at) {
  if (kind == ColliderKind::Circle)
    return Shape::circle(at.position, item_collider_radius * at.larger_scale());
  return Shape::box(at.position, item_box_width / 2 * std::abs(at.scale_x),
                    item_box_height / 2 * std::abs(at.scale_y), at.rotation);
}

Shape picture_disc(const std::string& sprite, const Placement& at) {
  const auto* art = engine::art::find(sprite);
  const double px = art ? (art->width + art->height) / 2.0 : 128.0;
  // Glyphs leave a little air around the drawing inside their cell.
  return Shape::circle(at.position, 0.46 * px / 100.0 * at.larger_scale());
}

LevelLayout lay_out(const Theme& theme) {
  engine::Random rng(theme.seed);
  LevelLayout level;
  level.bounds = {-theme.width / 2, 0, theme.width, theme.height()};
  double y = 0;
  for (std::size_t a = 0; a < theme.area_count(); ++a) {
    AreaLayout area;
    area.band = {-theme.width / 2, y, theme.width, theme.area_heights[a]};
    y += theme.area_heights[a];
    area.boundary = {-theme.width / 2, 0, theme.width, y};
    level.areas.push_back(std::move(area));
  }
  // A second stream, so that the scenery can change without moving a single item.
  engine::Random scenery(theme.seed ^ 0x5ce9e7ull);
  level.backdrop = paint_backdrop(theme, level.bounds, rng);
  lay_floors(theme, level.bounds, scenery, level.backdrop);
  for (std::size_t a = 0; a < level.areas.size(); ++a)
    AreaBuilder(theme, rng, scenery, level.areas[a], a).build();
  return level;
}

}  // namespace levelgen
