#include "engine/world/view_settle.hpp"

#include <algorithm>
#include <cmath>

namespace engine::world {
namespace {

struct Range {
  float lo, hi;
};

// The centres along one axis that keep a view of half size `half` inside [lo, lo + size]; a
// view too large for it is centred.
Range centres(float lo, float size, float half) {
  if (2 * half >= size) return {lo + size / 2, lo + size / 2};
  return {lo + half, lo + size - half};
}

// Below this a gap closes at once, so settling ends in finite time instead of creeping forever.
constexpr float smallest_gap = 1e-3f;

float kept(float gap, float keep) {
  const float left = keep * std::max(0.f, gap);
  return left < smallest_gap ? 0.f : left;
}

// The range widened by the share `keep` of how far `before` was outside it.
Range widened(Range allowed, Range before_allowed, float before, float keep) {
  return {allowed.lo - kept(before_allowed.lo - before, keep),
          allowed.hi + kept(before - before_allowed.hi, keep)};
}

float settle_axis(float now, float before, float lo, float size, float half_now, float half_before,
                  float keep) {
  const Range allowed = widened(centres(lo, size, half_now), centres(lo, size, half_before), before, keep);
  return std::clamp(now, allowed.lo, allowed.hi);
}

bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

ViewState settle_view(ViewState now, ViewState before, const ViewLimits& limits, float keep) {
  keep = std::clamp(keep, 0.f, 1.f);
  if (!std::isfinite(now.size) || !(now.size > 0)) now.size = before.size;
  if (!finite(now.center)) now.center = before.center;

  const Range zoom =
      widened({limits.zoom_min, limits.zoom_max}, {limits.zoom_min, limits.zoom_max}, before.size, keep);
  ViewState out{now.center, std::clamp(now.size, zoom.lo, zoom.hi)};
  if (!limits.boundary) return out;

  const Rect& b = *limits.boundary;
  out.center.x = settle_axis(now.center.x, before.center.x, b.x, b.w, out.size * limits.aspect,
                             before.size * limits.aspect, keep);
  const float covered = std::clamp(limits.covered_bottom, 0.f, 0.9f);
  const float shift_now = out.size * covered, shift_before = before.size * covered;
  out.center.y = settle_axis(now.center.y + shift_now, before.center.y + shift_before, b.y, b.h,
                             out.size - shift_now, before.size - shift_before, keep) -
                 shift_now;
  return out;
}

}  // namespace engine::world
