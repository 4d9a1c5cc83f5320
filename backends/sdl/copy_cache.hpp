#pragma once
// Pictures already scaled and turned to the size they are drawn at, for SDL's software
// renderer. Scaling and turning a picture on every copy is what that renderer spends its time
// on; a hidden-object scene mostly stands still, so a picture drawn the same way two frames
// running is kept as it looks and then only blended onto the frame.
//
// While the view zooms, sizes change every frame. Then a kept picture of a nearby size stands in:
// each picture is also kept at steps of a sixteenth of an octave, so a pinch keeps finding
// pictures within a few per cent of the size it asks for, which go on as they are; a stand-in
// farther off (its step not made yet) is stretched. Once a size has been asked for a sixth of a
// second running, it is made exactly (a few pictures a frame) and the picture is sharp again.
//
// Kept pictures cost their drawn size, not their source's: bigger art does not make the cache
// bigger. Their bytes are capped; the least recently drawn go first.

#include <SDL2/SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine::sdl {

struct CopyLook {
  SDL_Texture* texture = nullptr;
  SDL_Rect src{};
  int w = 0, h = 0;     // drawn size before turning
  int degrees_x10 = 0;  // clockwise on screen, tenths of a degree
  int flip = SDL_FLIP_NONE;
};

// A kept picture and the size to draw its canvas at, centred on the picture's centre.
struct KeptCopy {
  SDL_Texture* texture = nullptr;  // null: nothing kept, draw the picture directly
  float canvas_w = 0, canvas_h = 0;
  bool stretched = false;  // a nearby size stands in, stretched to the asked one
};

class CopyCache {
 public:
  static constexpr std::int64_t default_byte_budget = 96ll * 1024 * 1024;

  explicit CopyCache(std::int64_t byte_budget = default_byte_budget) : byte_budget_(byte_budget) {}
  CopyCache(const CopyCache&) = delete;
  CopyCache& operator=(const CopyCache&) = delete;
  ~CopyCache() = default;

  // The picture as it looks, or a nearby size of it. Leaves the renderer's target as it was.
  KeptCopy find(SDL_Renderer* renderer, const CopyLook& look);
  // Ages the kept pictures and forgets those not drawn for a while, or the oldest when over budget.
  void end_frame();
  // Must run before the renderer that made the textures is destroyed.
  void release_textures();

  std::size_t kept() const;
  std::int64_t bytes() const { return bytes_; }
  std::int64_t peak_bytes() const { return peak_bytes_; }
  std::int64_t byte_budget() const { return byte_budget_; }

 private:
  // One picture, turned and mirrored one way, at every size it is kept at.
  struct Key {
    SDL_Texture* texture = nullptr;
    int x = 0, y = 0, w = 0, h = 0, degrees_x10 = 0, flip = 0;
    bool operator==(const Key&) const = default;
  };
  struct Hash {
    std::size_t operator()(const Key& k) const;
  };
  struct Size {
    int w = 0, h = 0;
    SDL_Texture* texture = nullptr;
    int canvas_w = 0, canvas_h = 0;
    std::uint64_t last_used = 0;
    std::uint64_t asked_since = 0;  // asked for every frame since
    bool step = false;              // made for a zoom, not for a size at rest
  };
  struct Family {
    std::vector<Size> sizes;
    std::uint64_t asked_frame = 0;
  };

  static Key key_of(const CopyLook& look);
  Size* nearest(Family& family, const CopyLook& look);
  Size* make(SDL_Renderer* renderer, const CopyLook& look, int w, int h, Family& family);
  KeptCopy use(Size& size, const CopyLook& look);
  void drop(Size& size);
  void drop_oldest();

  std::unordered_map<Key, Family, Hash> families_;
  std::int64_t byte_budget_;
  std::int64_t bytes_ = 0, peak_bytes_ = 0;
  std::int64_t made_pixels_ = 0;  // this frame
  std::uint64_t frame_ = 1;
};

}  // namespace engine::sdl
