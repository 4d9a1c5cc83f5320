#pragma once
// The picture atlas of a run: every catalogue picture made once on a worker thread (emoji from
// the baked vector pictures or else the colour font, interface shapes from our own pixel code)
// and packed into a few pages. Item pictures also carry larger levels of detail, for the zoomed-in
// view; the renderer picks the level by the width a picture is drawn at.
// The main thread turns the pages into textures when the worker is done; until then the renderer
// draws placeholders.

#include <SDL2/SDL.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "backends/sdl/fonts.hpp"
#include "backends/sdl/pixmap.hpp"

namespace engine::sdl {

struct AtlasRegion {
  int page = 0;
  SDL_Rect rect{};  // the picture itself, without padding
  int slice_border = 0;
};

// What the worker hands over.
struct AtlasPages {
  std::vector<Pixmap> pages;
  std::unordered_map<std::string, AtlasRegion> regions;             // at the catalogue's size
  std::unordered_map<std::string, std::vector<AtlasRegion>> finer;  // larger levels, smallest first
  bool emoji_font_missing = false;
  double seconds = 0;  // time spent rasterising and packing
  std::size_t bytes() const;
};

inline constexpr const char* placeholder_sprite = "placeholder";
inline constexpr int atlas_page_size = 2048;

// Runs on any thread; takes the SDL_ttf lock per glyph only. `pictures` names the catalogue
// pictures to rasterise (a tool showing one scene needs only its own); empty means all of them.
// The placeholder is always there, so a name left out still draws as something.
AtlasPages build_atlas_pages(const FontPaths& fonts, int page_size = atlas_page_size,
                             const std::vector<std::string>& pictures = {});

class Atlas {
 public:
  // `pictures` and `page_size` as for build_atlas_pages: empty means the whole catalogue.
  explicit Atlas(FontPaths fonts = {}, std::vector<std::string> pictures = {}, int page_size = atlas_page_size);
  ~Atlas();
  Atlas(const Atlas&) = delete;
  Atlas& operator=(const Atlas&) = delete;

  // Starts the worker; later calls do nothing.
  void start();
  // Main thread, once per frame: makes the textures when the worker has finished.
  // Returns whether the atlas is ready to draw from.
  bool upload(SDL_Renderer* renderer);
  // Blocks until the worker is done and uploads (screenshots and tests want the final art).
  void finish(SDL_Renderer* renderer);
  bool ready() const { return !textures_.empty(); }

  struct Entry {
    SDL_Texture* texture = nullptr;
    SDL_Rect rect{};
    int slice_border = 0;
  };
  // Null while not ready or for a name the catalogue does not hold.
  const Entry* find(const std::string& name) const;
  // The smallest level of detail at least `drawn_width` raster pixels wide, else the largest.
  const Entry* find(const std::string& name, float drawn_width) const;
  const Entry* placeholder() const { return find(placeholder_sprite); }
  double build_seconds() const { return build_seconds_; }
  int page_count() const { return static_cast<int>(textures_.size()); }
  std::size_t bytes() const { return bytes_; }  // pixels held by the page textures

  // Must run before the renderer that made the textures is destroyed.
  void release_textures();

 private:
  FontPaths fonts_;
  std::vector<std::string> pictures_;
  int page_size_;
  std::thread worker_;
  std::atomic<bool> worker_done_{false};
  std::unique_ptr<AtlasPages> result_;
  std::vector<SDL_Texture*> textures_;
  std::unordered_map<std::string, Entry> entries_;
  std::unordered_map<std::string, std::vector<Entry>> finer_;
  double build_seconds_ = 0;
  std::size_t bytes_ = 0;
};

}  // namespace engine::sdl
