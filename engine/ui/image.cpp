/*
 * Works out which part of a rectangle an image covers: letter-boxing for a kept aspect, a straight
 * cut for horizontal and vertical fills, a triangle fan for radial ones. These methods take a
 * rectangle and return a new shape without changing the image, so their results can be chained.
 * Angles run counter-clockwise from +x, with y up.
 */
#include "engine/ui/image.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/core/engine.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

void Image::set_fill_amount(float amount) {
  // NaN is caught first because clamp would let it through into the geometry.
  fill_amount_ = std::isnan(amount) ? 0.f : std::clamp(amount, 0.f, 1.f);
}

const std::string& Image::sprite_name() const {
  static const std::string none;
  return sprite ? sprite->name : none;
}

void Image::set_sprite(const std::string& name) {
  sprite = name.empty() ? nullptr : engine().service<SpriteLibrary>().get_or_add(name);
}

Vec2 Image::natural_size() const { return sprite ? sprite->size_px : Vec2{}; }

void Image::set_native_size() {
  if (!sprite) return;
  if (auto* rt = rect_transform()) rt->set_size(sprite->size_px);
}

Rect Image::drawn_rect(Rect rect) const {
  if (!preserve_aspect || !sprite || sprite->size_px.x <= 0 || sprite->size_px.y <= 0) return rect;
  if (rect.w <= 0 || rect.h <= 0) return rect;
  // A 200x100 sprite has aspect 2; in a 300x100 rectangle (ratio 3) the width shrinks to 200 and x
  // moves by 50 to centre it.
  const float aspect = sprite->size_px.x / sprite->size_px.y;
  Rect out = rect;
  if (rect.w / rect.h > aspect) {
    out.w = rect.h * aspect;
    out.x = rect.x + (rect.w - out.w) / 2;
  } else {
    out.h = rect.w / aspect;
    out.y = rect.y + (rect.h - out.h) / 2;
  }
  return out;
}

Rect Image::filled_rect(Rect rect) const {
  if (type != ImageType::Filled) return rect;
  Rect out = rect;
  switch (fill_method) {
    case FillMethod::Horizontal:
      out.w = rect.w * fill_amount_;
      if (fill_origin == fill_origin::right) out.x = rect.x + rect.w - out.w;
      break;
    case FillMethod::Vertical:
      out.h = rect.h * fill_amount_;
      if (fill_origin == fill_origin::top) out.y = rect.y + rect.h - out.h;
      break;
    // A sector is not a rectangle, so the whole one is returned and radial_fill_fan() does the
    // cutting.
    case FillMethod::Radial360: break;
  }
  return out;
}

namespace {

constexpr float two_pi = 2 * std::numbers::pi_v<float>;

// Where a ray from the centre at `angle` (radians, counter-clockwise from +x) leaves the rectangle.
Vec2 edge_point(Rect r, float angle) {
  const Vec2 c = r.center();
  const float dx = std::cos(angle), dy = std::sin(angle);
  const float hw = r.w / 2, hh = r.h / 2;
  // A ray almost parallel to a pair of sides gets infinity for them, so the other pair decides;
  // the smaller t is the side met first.
  const float tx = std::abs(dx) > 1e-6f ? hw / std::abs(dx) : std::numeric_limits<float>::infinity();
  const float ty = std::abs(dy) > 1e-6f ? hh / std::abs(dy) : std::numeric_limits<float>::infinity();
  const float t = std::min(tx, ty);
  return {c.x + dx * t, c.y + dy * t};
}

float wrap_angle(float a) {
  a = std::fmod(a, two_pi);
  return a < 0 ? a + two_pi : a;
}

}  // namespace

std::vector<Vec2> Image::radial_fill_fan(Rect rect) const {
  const float amount = type == ImageType::Filled ? fill_amount_ : 1.f;
  if (amount <= 0 || rect.w <= 0 || rect.h <= 0) return {};
  static constexpr float origin_angles[4] = {-std::numbers::pi_v<float> / 2, 0, std::numbers::pi_v<float> / 2,
                                             std::numbers::pi_v<float>};
  const float start = origin_angles[std::clamp(fill_origin, 0, 3)];
  const float direction = fill_clockwise ? -1.f : 1.f;
  const float sweep = amount * two_pi;

  const Vec2 c = rect.center();
  const Vec2 corners[4] = {rect.min(), {rect.x + rect.w, rect.y}, rect.max(), {rect.x, rect.y + rect.h}};
  std::vector<std::pair<float, Vec2>> inside;  // corners within the sweep, by distance along it
  for (Vec2 corner : corners) {
    const float angle = std::atan2(corner.y - c.y, corner.x - c.x);
    const float along = wrap_angle((angle - start) * direction);
    // A corner exactly at either end of the sweep is left out, since edge_point() supplies those
    // places.
    if (along > 0 && along < sweep) inside.push_back({along, corner});
  }
  std::sort(inside.begin(), inside.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

  // A quarter fill of a square, clockwise from origin 0, starts at the bottom middle (-90 degrees)
  // and ends at the left middle. The lower-left corner lies 45 degrees along, so the fan is
  // centre, bottom middle, lower-left corner, left middle.
  std::vector<Vec2> fan{c, edge_point(rect, start)};
  for (const auto& [along, corner] : inside) fan.push_back(corner);
  fan.push_back(edge_point(rect, start + direction * sweep));
  return fan;
}

}  // namespace engine::ui
