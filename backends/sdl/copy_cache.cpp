#include "backends/sdl/copy_cache.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine::sdl {
namespace {

// Kept pictures not drawn for this many frames are dropped: a zoom's steps after two seconds at
// 60 frames a second, long enough for a pinch that turns back to find them again; the pictures
// of a size at rest after half a second, as the scene that showed them has moved on.
constexpr std::uint64_t keep_step_frames = 120;
constexpr std::uint64_t keep_rest_frames = 30;
// A size asked for this many frames running is at rest and gets a picture of its own.
constexpr std::uint64_t rest_frames = 10;
// Steps of kept sizes per doubling while zooming.
constexpr double steps_per_octave = 16;
constexpr double step = 1 / steps_per_octave;
// A kept size this close (in octaves) to the asked one stands in as well as its step would.
constexpr double close_octaves = 0.5 / steps_per_octave;
// A farther one still stands in, for the few frames until the step is made, up to this far.
constexpr double far_octaves = 1;
// Making pictures costs about what drawing them directly does; this many pixels a frame (under a
// third of a 540 × 960 window) keeps a whole scene of new looks from landing on one frame.
constexpr std::int64_t made_pixels_per_frame = 150 * 1000;

void mix(std::size_t& h, std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); }

double octaves(double from, double to) {
  return std::abs(std::log2(std::max(to, 1.0) / std::max(from, 1.0)));
}

// The step nearest to `w` of a picture `source` pixels wide.
int stepped(int w, int source) {
  const double steps =
      std::round(std::log2(static_cast<double>(std::max(w, 1)) / std::max(source, 1)) * steps_per_octave);
  return std::max(1, static_cast<int>(std::lround(source * std::exp2(steps / steps_per_octave))));
}

}  // namespace

CopyCache::Key CopyCache::key_of(const CopyLook& look) {
  return {look.texture, look.src.x, look.src.y, look.src.w, look.src.h, look.degrees_x10, look.flip};
}

std::size_t CopyCache::Hash::operator()(const Key& k) const {
  std::size_t h = std::hash<const void*>{}(k.texture);
  for (int v : {k.x, k.y, k.w, k.h, k.degrees_x10, k.flip}) mix(h, static_cast<std::size_t>(v));
  return h;
}

KeptCopy CopyCache::find(SDL_Renderer* renderer, const CopyLook& look) {
  Family& family = families_[key_of(look)];
  const bool family_seen = family.asked_frame != 0 && family.asked_frame + 1 >= frame_;
  family.asked_frame = frame_;
  // Every size asked for is noted, kept or not, with the frame it began to be asked for.
  auto exact = std::find_if(family.sizes.begin(), family.sizes.end(),
                            [&](const Size& s) { return s.w == look.w && s.h == look.h; });
  const bool added = exact == family.sizes.end();
  if (added) {
    family.sizes.push_back({look.w, look.h});
    exact = std::prev(family.sizes.end());
  }
  const bool fresh = added || exact->last_used + 1 < frame_;
  if (fresh) exact->asked_since = frame_;
  exact->last_used = frame_;
  if (exact->texture) return use(*exact, look);
  // The first time a picture is asked for, it is only noted: a scene that shows it once never
  // pays for making a picture it will not use again.
  if (!family_seen) return {};
  if (frame_ - exact->asked_since + 1 >= rest_frames) {
    if (Size* made = make(renderer, look, look.w, look.h, family)) return use(*made, look);
  }
  // The view zooms (or the exact size waits its turn to be made): a nearby size stands in.
  Size* near = nearest(family, look);
  const double off = near ? std::max(octaves(near->w, look.w), octaves(near->h, look.h)) : far_octaves + 1;
  if (off <= close_octaves) return use(*near, look);
  // A size new this frame, within a step of one drawn last frame: the view zooms slowly enough
  // for the step to be drawn again. (A picture that grows in by several steps a frame, as one
  // popping up does, would use each step once.)
  const auto slowly = [&](const Size& was) {
    return was.last_used + 1 == frame_ && std::max(octaves(was.w, look.w), octaves(was.h, look.h)) <= step;
  };
  if (fresh && std::any_of(family.sizes.begin(), family.sizes.end(), slowly)) {
    const int w = stepped(look.w, look.src.w), h = stepped(look.h, look.src.h);
    if (Size* made = make(renderer, look, w, h, family)) return use(*made, look);
  }
  if (off <= far_octaves) return use(*near, look);
  return {};
}

CopyCache::Size* CopyCache::nearest(Family& family, const CopyLook& look) {
  Size* best = nullptr;
  double best_off = 0;
  for (Size& size : family.sizes) {
    if (!size.texture) continue;
    const double off = octaves(size.w, look.w) + octaves(size.h, look.h);
    if (!best || off < best_off) best = &size, best_off = off;
  }
  return best;
}

KeptCopy CopyCache::use(Size& size, const CopyLook& look) {
  size.last_used = frame_;
  const float kept_w = static_cast<float>(size.canvas_w), kept_h = static_cast<float>(size.canvas_h);
  const float w = kept_w * static_cast<float>(look.w) / static_cast<float>(size.w);
  const float h = kept_h * static_cast<float>(look.h) / static_cast<float>(size.h);
  // Within two pixels or a step of the asked size a stand-in goes on as it is: that is a picture
  // a few per cent the wrong size for the frames of a zoom that pass before its step is made, and
  // the software renderer's plain blitter is several times faster than its scaling one.
  const bool near_enough = std::abs(w - kept_w) <= 2 && std::abs(h - kept_h) <= 2;
  if (near_enough || std::max(octaves(size.w, look.w), octaves(size.h, look.h)) <= step)
    return {size.texture, kept_w, kept_h, false};
  return {size.texture, w, h, true};
}

CopyCache::Size* CopyCache::make(SDL_Renderer* renderer, const CopyLook& look, int w, int h, Family& family) {
  const bool at_rest = w == look.w && h == look.h;
  auto entry = std::find_if(family.sizes.begin(), family.sizes.end(),
                            [&](const Size& s) { return s.w == w && s.h == h; });
  if (entry != family.sizes.end() && entry->texture) return &*entry;
  const double radians = look.degrees_x10 / 10.0 * 3.14159265358979323846 / 180.0;
  const double c = std::abs(std::cos(radians)), s = std::abs(std::sin(radians));
  const int cw = static_cast<int>(std::ceil(w * c + h * s)) + 2;
  const int ch = static_cast<int>(std::ceil(w * s + h * c)) + 2;
  const std::int64_t pixels = static_cast<std::int64_t>(cw) * ch;
  // The first picture of a frame is made whatever its size: one larger than a frame's share
  // would otherwise never be made.
  const bool over_share = made_pixels_ > 0 && made_pixels_ + pixels > made_pixels_per_frame;
  if (over_share || bytes_ + pixels * 4 > byte_budget_) return nullptr;
  SDL_Texture* made = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, cw, ch);
  if (!made) return nullptr;

  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  SDL_BlendMode source_blend = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(look.texture, &source_blend);
  SDL_SetRenderTarget(renderer, made);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_RenderClear(renderer);
  // Copied as it is, alpha and all: blending onto the empty canvas would darken the edges.
  SDL_SetTextureBlendMode(look.texture, SDL_BLENDMODE_NONE);
  // A step of a zoom shows for a few frames in motion: made as fast as the picture drawn
  // directly would be. A size at rest gets the smooth copy.
  SDL_ScaleMode source_mode = SDL_ScaleModeLinear;
  SDL_GetTextureScaleMode(look.texture, &source_mode);
  if (!at_rest) SDL_SetTextureScaleMode(look.texture, SDL_ScaleModeNearest);
  const SDL_FRect dst{(static_cast<float>(cw) - static_cast<float>(w)) / 2,
                      (static_cast<float>(ch) - static_cast<float>(h)) / 2, static_cast<float>(w),
                      static_cast<float>(h)};
  SDL_RenderCopyExF(renderer, look.texture, &look.src, &dst, look.degrees_x10 / 10.0, nullptr,
                    static_cast<SDL_RendererFlip>(look.flip));
  SDL_SetTextureBlendMode(look.texture, source_blend);
  SDL_SetTextureScaleMode(look.texture, source_mode);
  SDL_SetRenderTarget(renderer, previous);
  SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(made, SDL_ScaleModeNearest);  // a stand-in's stretch stays cheap

  made_pixels_ += pixels;
  bytes_ += pixels * 4;
  peak_bytes_ = std::max(peak_bytes_, bytes_);
  Size kept{w, h, made, cw, ch, frame_};
  kept.asked_since = entry != family.sizes.end() ? entry->asked_since : frame_;
  kept.step = !at_rest;
  if (entry != family.sizes.end()) return &(*entry = kept);
  family.sizes.push_back(kept);
  return &family.sizes.back();
}

void CopyCache::drop(Size& size) {
  SDL_DestroyTexture(size.texture);
  bytes_ -= static_cast<std::int64_t>(size.canvas_w) * size.canvas_h * 4;
  size.texture = nullptr;
}

// Over three quarters of the budget, the least recently drawn pictures make room for new ones.
void CopyCache::drop_oldest() {
  if (bytes_ * 4 <= byte_budget_ * 3) return;
  std::vector<Size*> idle;
  for (auto& [key, family] : families_)
    for (Size& size : family.sizes)
      if (size.texture && size.last_used < frame_) idle.push_back(&size);
  std::sort(idle.begin(), idle.end(),
            [](const Size* a, const Size* b) { return a->last_used < b->last_used; });
  for (Size* size : idle) {
    if (bytes_ * 4 <= byte_budget_ * 3) break;
    drop(*size);
  }
}

void CopyCache::end_frame() {
  drop_oldest();
  for (auto it = families_.begin(); it != families_.end();) {
    Family& family = it->second;
    std::erase_if(family.sizes, [this](Size& size) {
      if (!size.texture) return size.last_used < frame_;
      if (size.last_used + (size.step ? keep_step_frames : keep_rest_frames) >= frame_) return false;
      drop(size);
      return true;
    });
    it = family.sizes.empty() && family.asked_frame + 1 < frame_ ? families_.erase(it) : std::next(it);
  }
  made_pixels_ = 0;
  ++frame_;
}

void CopyCache::release_textures() {
  for (auto& [key, family] : families_)
    for (Size& size : family.sizes)
      if (size.texture) drop(size);
  families_.clear();
}

std::size_t CopyCache::kept() const {
  std::size_t n = 0;
  for (const auto& [key, family] : families_)
    n += std::count_if(family.sizes.begin(), family.sizes.end(), [](const Size& s) { return s.texture; });
  return n;
}

}  // namespace engine::sdl
