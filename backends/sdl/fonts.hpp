#pragma once
// Where the fonts and the baked item pictures come from, and the one lock around SDL_ttf: the atlas worker
// rasterises emoji while the main thread renders texts, and FreeType's library object is not thread-safe.

#include <mutex>
#include <string>

namespace engine::sdl {

struct FontPaths {
  std::string sans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::string sans_bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  std::string emoji = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
  // Vector emoji baked at build time; the colour font above draws whatever is missing here.
  std::string item_art = FINDABLES_ITEM_ART_DIR;
};

// The colour emoji font has a single bitmap strike, at this size.
inline constexpr int emoji_font_points = 109;

std::mutex& ttf_mutex();

// Initialises SDL_ttf once for the process; false (and one log line) when it cannot.
bool ensure_ttf();

}  // namespace engine::sdl
