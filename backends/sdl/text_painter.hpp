#pragma once
// Texts in DejaVu Sans: measuring for the interface's layout, and white text textures (tinted
// when drawn) kept while they are in use. Without the font, texts are skipped and measured by the
// interface's own estimate; one log line says so.

#include <SDL2/SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "backends/sdl/fonts.hpp"
#include "engine/core/math.hpp"

typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

struct TextStyle {
  int pixel_size = 36;
  bool bold = false;
  float line_spacing = 1;
  float max_width = 0;  // pixels; 0 = no wrapping
  float align_x = 0;    // 0 left, 0.5 centre, 1 right: where each line sits in the block
};

struct TextTexture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
};

class TextPainter {
 public:
  explicit TextPainter(FontPaths fonts = {});
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  bool available() const { return available_; }

  // Size in pixels of the text broken into lines as `style` says.
  Vec2 measure(const std::string& text, const TextStyle& style);
  // Null texture for empty text or without a font. Valid until end_frame() drops it unused.
  TextTexture texture(SDL_Renderer* renderer, const std::string& text, const TextStyle& style);
  // Drops textures not asked for during the last few frames.
  void end_frame();
  void release_textures();

  // Makes the interface's texts measure with this painter; undone when it is destroyed.
  void install_measurer();

 private:
  TTF_Font* font(int pixel_size, bool bold);
  float line_height(TTF_Font* f, const TextStyle& style) const;
  std::vector<std::string> lines_of(TTF_Font* f, const std::string& text, float max_width);

  struct Cached {
    TextTexture texture;
    std::uint64_t last_used = 0;
  };
  FontPaths fonts_;
  bool available_ = false;
  bool measurer_installed_ = false;
  std::map<std::pair<int, bool>, TTF_Font*> open_fonts_;
  std::unordered_map<std::string, Cached> cache_;
  std::uint64_t frame_ = 0;
};

}  // namespace engine::sdl
