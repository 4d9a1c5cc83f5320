/*
 * Breaks text into lines by font metrics, renders them in white and joins them into one texture
 * per text and style. measure() and texture() go through the same font, line-breaking and
 * line-height helpers, so layout and drawing agree. Textures are cached and aged by a frame
 * counter that end_frame() advances, so it belongs once in every frame. Font calls hold the shared
 * ttf_mutex() in short scopes, and no helper that locks it is called while it is held.
 */
#include "backends/sdl/text_painter.hpp"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "backends/sdl/line_breaker.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/text.hpp"

namespace engine::sdl {
namespace {

// Unused text textures live this many frames, so a text that blinks or scrolls back is not
// rendered again at once.
constexpr std::uint64_t keep_text_frames = 90;
constexpr int largest_pixel_size = 512;

// The free text comes last, so slashes inside it cannot be taken for separators. Rounding merges
// near-equal styles: widths 200.2 and 200.4 share a texture, and doubling `align_x` tells only
// left, centre and right apart. A field added to TextStyle that changes the pixels must be added
// here.
std::string cache_key(const std::string& text, const TextStyle& s) {
  return std::to_string(s.pixel_size) + (s.bold ? "b" : "r") + std::to_string(std::lround(s.max_width)) +
         "/" + std::to_string(std::lround(s.line_spacing * 100)) + "/" +
         std::to_string(std::lround(s.align_x * 2)) + "/" + text;
}

}  // namespace

TextPainter::TextPainter(FontPaths fonts) : fonts_(std::move(fonts)) {
  const bool found = std::filesystem::exists(fonts_.sans);
  available_ = found && ensure_ttf();
  if (!found) log::error("Interface font not found at " + fonts_.sans + ": texts are not drawn");
}

// The measurer holds a pointer to this object, so it is removed first. Textures die with their
// renderer, so if that goes first, release_textures() must have run before it.
TextPainter::~TextPainter() {
  if (measurer_installed_) ui::Text::set_measurer({});
  release_textures();
  std::lock_guard lock(ttf_mutex());
  for (auto& [key, f] : open_fonts_)
    if (f) TTF_CloseFont(f);
}

void TextPainter::install_measurer() {
  if (!available_) return;
  measurer_installed_ = true;
  ui::Text::set_measurer([this](const ui::Text& text, int size, float max_width) {
    // Alignment is left at its default because it moves lines within the block without changing
    // its size.
    TextStyle style;
    style.pixel_size = size;
    style.bold = text.bold;
    style.line_spacing = text.line_spacing;
    style.max_width = max_width;
    return measure(text.text, style);
  });
}

TTF_Font* TextPainter::font(int pixel_size, bool bold) {
  pixel_size = std::clamp(pixel_size, 1, largest_pixel_size);
  const auto key = std::make_pair(pixel_size, bold);
  if (auto it = open_fonts_.find(key); it != open_fonts_.end()) return it->second;
  const std::string& path =
      bold && std::filesystem::exists(fonts_.sans_bold) ? fonts_.sans_bold : fonts_.sans;
  TTF_Font* f = nullptr;
  {
    std::lock_guard lock(ttf_mutex());
    f = TTF_OpenFont(path.c_str(), pixel_size);
  }
  if (!f) log::error("Font " + path + " could not be opened: " + TTF_GetError());
  // A failed open is stored as null too, so it is neither retried nor logged again for that size
  // and weight.
  open_fonts_[key] = f;
  return f;
}

float TextPainter::line_height(TTF_Font* f, const TextStyle& style) const {
  std::lock_guard lock(ttf_mutex());
  return static_cast<float>(TTF_FontLineSkip(f)) * style.line_spacing;
}

std::vector<std::string> TextPainter::lines_of(TTF_Font* f, const std::string& text, float max_width) {
  return break_lines(text, max_width, [f](std::string_view run) {
    int w = 0, h = 0;
    // The run is a view into a longer text and need not end in a zero byte, which SDL_ttf
    // requires.
    const std::string s(run);
    std::lock_guard lock(ttf_mutex());
    TTF_SizeUTF8(f, s.c_str(), &w, &h);
    return static_cast<float>(w);
  });
}

Vec2 TextPainter::measure(const std::string& text, const TextStyle& style) {
  if (text.empty()) return {};
  TTF_Font* f = available_ ? font(style.pixel_size, style.bold) : nullptr;
  if (!f) return {};
  const auto lines = lines_of(f, text, style.max_width);
  int widest = 0;
  for (const auto& line : lines) {
    int w = 0, h = 0;
    std::lock_guard lock(ttf_mutex());
    TTF_SizeUTF8(f, line.c_str(), &w, &h);
    widest = std::max(widest, w);
  }
  return {static_cast<float>(widest), line_height(f, style) * static_cast<float>(lines.size())};
}

TextTexture TextPainter::texture(SDL_Renderer* renderer, const std::string& text, const TextStyle& style) {
  if (text.empty() || !available_) return {};
  const std::string key = cache_key(text, style);
  if (auto it = cache_.find(key); it != cache_.end()) {
    it->second.last_used = frame_;
    return it->second.texture;
  }
  TTF_Font* f = font(style.pixel_size, style.bold);
  if (!f) return {};
  const auto lines = lines_of(f, text, style.max_width);
  const float step = line_height(f, style);

  // Blank or failed lines are kept as null, so that an index here still equals the line number and
  // the gap stays in the block.
  std::vector<SDL_Surface*> rendered;
  int widest = 1;
  {
    std::lock_guard lock(ttf_mutex());
    for (const auto& line : lines) {
      SDL_Surface* s =
          line.empty() ? nullptr : TTF_RenderUTF8_Blended(f, line.c_str(), SDL_Color{255, 255, 255, 255});
      rendered.push_back(s);
      if (s) widest = std::max(widest, s->w);
    }
  }
  // Rounded up so the last row is not lost: two lines of 46.2 pixels need 93 rows.
  const int height = std::max(1, static_cast<int>(std::ceil(step * static_cast<float>(lines.size()))));
  SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, widest, height, 32, SDL_PIXELFORMAT_RGBA32);
  TextTexture made;
  if (block) {
    // Transparent white rather than black, because linear scaling mixes neighbouring pixels and
    // black would darken the letters' edges.
    SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
    for (std::size_t i = 0; i < rendered.size(); ++i) {
      SDL_Surface* s = rendered[i];
      if (!s) continue;
      SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
      // The spare width is shared out by `align_x`: a 120-pixel line in a 200-pixel block,
      // centred, starts at x = 40.
      SDL_Rect at{static_cast<int>(std::lround(static_cast<float>(widest - s->w) * style.align_x)),
                  static_cast<int>(std::lround(step * static_cast<float>(i))), s->w, s->h};
      SDL_BlitSurface(s, nullptr, block, &at);
    }
    made.texture = SDL_CreateTextureFromSurface(renderer, block);
    if (made.texture) {
      SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(made.texture, SDL_ScaleModeLinear);
      made.width = widest;
      made.height = height;
    }
    SDL_FreeSurface(block);
  }
  for (SDL_Surface* s : rendered)
    if (s) SDL_FreeSurface(s);
  // The cache owns the texture, so callers must not destroy it. A failed one is cached as null as
  // well.
  cache_[key] = {made, frame_};
  return made;
}

void TextPainter::end_frame() {
  ++frame_;
  std::erase_if(cache_, [this](auto& item) {
    // A text last used in frame 10 survives through frame 100 and goes at 101.
    if (frame_ - item.second.last_used <= keep_text_frames) return false;
    if (item.second.texture.texture) SDL_DestroyTexture(item.second.texture.texture);
    return true;
  });
}

void TextPainter::release_textures() {
  for (auto& [key, cached] : cache_)
    if (cached.texture.texture) SDL_DestroyTexture(cached.texture.texture);
  cache_.clear();
}

}  // namespace engine::sdl
