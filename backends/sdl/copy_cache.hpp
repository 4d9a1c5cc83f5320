#pragma once
// Pictures already scaled and turned to the size they are drawn at, for SDL's software
// renderer. Scaling and turning a picture on every copy is what that renderer spends its time
// on; a hidden-object scene mostly stands still, so a picture drawn the same way two frames
// running is kept as it looks and then only blended onto the frame. While the view zooms, sizes
// change every frame and the pictures are drawn directly instead.

#include <SDL2/SDL.h>

#include <cstdint>
#include <unordered_map>

namespace engine::sdl {

struct CopyLook {
  SDL_Texture* texture = nullptr;
  SDL_Rect src{};
  int w = 0, h = 0;     // drawn size before turning
  int degrees_x10 = 0;  // clockwise on screen, tenths of a degree
  int flip = SDL_FLIP_NONE;
  bool operator==(const CopyLook& o) const {
    return texture == o.texture && src.x == o.src.x && src.y == o.src.y && src.w == o.src.w &&
           src.h == o.src.h && w == o.w && h == o.h && degrees_x10 == o.degrees_x10 && flip == o.flip;
  }
};

class CopyCache {
 public:
  // Most pixels kept at once (4 bytes each).
  static constexpr std::int64_t pixel_budget = 32 * 1024 * 1024;

  CopyCache() = default;
  CopyCache(const CopyCache&) = delete;
  CopyCache& operator=(const CopyCache&) = delete;

  // The picture as it looks, on a transparent canvas of `canvas_w` × `canvas_h` centred on the
  // picture's centre; null when it is not kept (yet). Leaves the renderer's target as it was.
  SDL_Texture* find(SDL_Renderer* renderer, const CopyLook& look, int& canvas_w, int& canvas_h);
  // Forgets looks not asked for in the last frames.
  void end_frame();
  // Must run before the renderer that made the textures is destroyed.
  void release_textures();

  std::size_t kept() const { return entries_.size(); }

 private:
  struct Hash {
    std::size_t operator()(const CopyLook& k) const;
  };
  struct Entry {
    SDL_Texture* texture = nullptr;
    int canvas_w = 0, canvas_h = 0;
    std::uint64_t last_used = 0;
  };
  SDL_Texture* make(SDL_Renderer* renderer, const CopyLook& look, Entry& entry);

  std::unordered_map<CopyLook, Entry, Hash> entries_;
  std::uint64_t frame_ = 1;
  std::int64_t pixels_ = 0;
};

}  // namespace engine::sdl
