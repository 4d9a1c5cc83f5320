/*
 * Builds the picture pages on a worker thread and later turns them into SDL textures that are
 * looked up by name. build_atlas_pages gathers one padded raster per wanted picture, from baked
 * art, the emoji font or painted shapes, and pack then copies them into shared pages and records
 * where each landed. Atlas::start runs that on the worker, which touches no renderer.
 * Atlas::upload joins the finished worker, makes the textures and fills the lookup tables. result_
 * passes from worker to main thread through worker_done_ or a join, so it must not be read before
 * either.
 */
#include "backends/sdl/atlas.hpp"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <filesystem>

#include "backends/art/art_catalogue.hpp"
#include "backends/sdl/atlas_item_art.hpp"
#include "backends/sdl/shape_painter.hpp"
#include "backends/sdl/shelf_packer.hpp"
#include "engine/core/log.hpp"

namespace engine::sdl {
namespace {

// Transparent pixels on each side of a raster. pack subtracts them again, so a region's rectangle
// covers the picture alone.
constexpr int padding = 2;

// 32-bit FNV-1a. Unlike std::hash, its result is fixed by the algorithm, so a picture name gives
// paint_shape the same number on every run and platform.
std::uint32_t name_hash(std::string_view name) {
  std::uint32_t h = 2166136261u;
  for (char c : name) h = (h ^ static_cast<std::uint8_t>(c)) * 16777619u;
  return h;
}

// The glyph centred on a canvas of the catalogue's size, whatever the font hands back.
Pixmap fit(const Pixmap& glyph, int w, int h) {
  Pixmap out(w, h);
  // Negative when the glyph is larger than the canvas: a glyph 136 wide on a canvas of 128 gives
  // -4, so the bounds checks below cut four columns from each side. One 100 wide gives 14 and sits
  // centred.
  const int ox = (w - glyph.width) / 2, oy = (h - glyph.height) / 2;
  for (int y = 0; y < glyph.height; ++y) {
    const int ty = y + oy;
    if (ty < 0 || ty >= h) continue;
    for (int x = 0; x < glyph.width; ++x) {
      const int tx = x + ox;
      if (tx < 0 || tx >= w) continue;
      std::memcpy(out.at(tx, ty), glyph.at(x, y), 4);
    }
  }
  return out;
}

// Owns one open TTF font. Opening, rendering and closing each take ttf_mutex, because SDL_ttf is
// shared with other users of that lock.
class EmojiFont {
 public:
  explicit EmojiFont(const std::string& path) {
    if (!std::filesystem::exists(path) || !ensure_ttf()) return;
    std::lock_guard lock(ttf_mutex());
    font_ = TTF_OpenFont(path.c_str(), emoji_font_points);
  }
  ~EmojiFont() {
    if (!font_) return;
    std::lock_guard lock(ttf_mutex());
    TTF_CloseFont(font_);
  }
  EmojiFont(const EmojiFont&) = delete;
  EmojiFont& operator=(const EmojiFont&) = delete;
  bool ok() const { return font_ != nullptr; }

  // Needs ok() to be true, since font_ is used unchecked. A glyph the font lacks gives an empty
  // pixmap, which makes build_atlas_pages paint a placeholder shape instead.
  Pixmap render(char32_t code, int w, int h) {
    SDL_Surface* surface = nullptr;
    {
      // The lock covers only the SDL_ttf calls; converting and fitting the glyph work on a surface
      // nobody else holds.
      std::lock_guard lock(ttf_mutex());
      if (TTF_GlyphIsProvided32(font_, code))
        surface = TTF_RenderGlyph32_Blended(font_, code, SDL_Color{255, 255, 255, 255});
    }
    if (!surface) return {};
    Pixmap glyph = pixmap_from_surface(surface);
    SDL_FreeSurface(surface);
    // The font hands colour glyphs back premultiplied in a straight-alpha surface.
    unpremultiply(glyph);
    return fit(glyph, w, h);
  }

 private:
  TTF_Font* font_ = nullptr;
};

struct Raster {
  std::string name;
  Pixmap pixels;  // padded
  int slice_border = 0;
  bool finer = false;  // a larger level of detail of a picture already listed
};

// The pages' rows below the last shelf are never drawn from; a shorter last page saves most of them.
int used_height(const std::vector<Raster>& rasters, const std::vector<Placement>& placements, int page) {
  // Stays 0 when nothing was placed on the page.
  int bottom = 0;
  for (std::size_t i = 0; i < rasters.size(); ++i)
    if (placements[i].placed && placements[i].page == page)
      bottom = std::max(bottom, placements[i].y + rasters[i].pixels.height);
  return bottom;
}

// Rasters, sizes and placements share one index, so the order of the rasters must not change
// between packing and copying. The pages are sized before the copy loop because used_height reads
// pixel heights that the loop moves away.
void pack(std::vector<Raster>& rasters, int page_size, AtlasPages& out) {
  std::vector<PackSize> sizes;
  for (const auto& r : rasters) sizes.push_back({r.pixels.width, r.pixels.height});
  int page_count = 0;
  const auto placements = pack_shelves(sizes, page_size, page_size, page_count);
  // Page sides are powers of two: a picture's texture coordinates (its edges over the page size)
  // are then exact binary fractions. Renderers turn them back into texels, the software renderer
  // by cutting off the fraction, and an inexact coordinate such as 1003 / 1133 reads the
  // transparent padding before the picture instead of its first row.
  const auto side = [](int pixels) { return static_cast<int>(std::bit_ceil(static_cast<unsigned>(pixels))); };
  for (int p = 0; p < page_count; ++p)
    out.pages.emplace_back(side(page_size),
                           side(p + 1 < page_count ? page_size : used_height(rasters, placements, p)));
  for (std::size_t i = 0; i < rasters.size(); ++i) {
    const Placement& at = placements[i];
    // Moved out so that each picture's memory is freed at the end of its turn, while the pages
    // still hold a copy.
    Pixmap px = std::move(rasters[i].pixels);
    if (!at.placed) {
      log::error("Picture " + rasters[i].name + " is larger than an atlas page and is left out");
      continue;
    }
    // Copied row by row because a page row is longer than the picture's. A picture 128 wide is 132
    // with its padding, and its region starts 2 pixels in and is 128 wide again.
    for (int y = 0; y < px.height; ++y)
      std::memcpy(out.pages[at.page].at(at.x, at.y + y), px.at(0, y), static_cast<std::size_t>(px.width) * 4);
    const AtlasRegion region{
        at.page, SDL_Rect{at.x + padding, at.y + padding, px.width - 2 * padding, px.height - 2 * padding},
        rasters[i].slice_border};
    if (rasters[i].finer)
      out.finer[rasters[i].name].push_back(region);
    else
      out.regions[rasters[i].name] = region;
  }
}

}  // namespace

std::size_t AtlasPages::bytes() const {
  std::size_t total = 0;
  for (const Pixmap& page : pages) total += page.rgba.size();
  return total;
}

AtlasPages build_atlas_pages(const FontPaths& fonts, int page_size,
                             const std::vector<std::string>& pictures) {
  const Uint64 started = SDL_GetPerformanceCounter();
  AtlasPages out;
  EmojiFont emoji(fonts.emoji);
  out.emoji_font_missing = !emoji.ok();
  if (out.emoji_font_missing)
    log::error("Colour emoji font not found at " + fonts.emoji + ": items are drawn as placeholder shapes");

  std::vector<Raster> rasters;
  const auto catalogue = art::catalogue();
  rasters.reserve(catalogue.size() + 1);
  const auto wanted = [&](std::string_view name) {
    return pictures.empty() || std::find(pictures.begin(), pictures.end(), name) != pictures.end();
  };
  ItemArtLevels item_art = load_item_art(fonts.item_art, wanted);
  for (const auto& entry : catalogue) {
    if (!wanted(entry.name)) continue;
    Pixmap pixels;
    // Points into item_art, so the map must outlive its use in this turn of the loop.
    std::vector<Pixmap>* levels = nullptr;
    if (auto it = item_art.find(std::string(entry.name)); entry.emoji != 0 && it != item_art.end())
      levels = &it->second;
    // The smallest level stands for the catalogue size; a set that lost it is not used.
    if (levels && levels->front().width == entry.width && levels->front().height == entry.height) {
      pixels = std::move(levels->front());
      // Larger levels go in as separate rasters under the same name. The finer flag makes pack
      // append them to a list instead of overwriting the base region.
      for (std::size_t k = 1; k < levels->size(); ++k)
        rasters.push_back({std::string(entry.name), padded((*levels)[k], padding), 0, true});
    } else if (entry.emoji != 0 && emoji.ok()) {
      pixels = emoji.render(entry.emoji, entry.width, entry.height);
    }
    // Reached by plain interface shapes, and by emoji entries that neither the baked art nor the
    // font could supply.
    if (pixels.empty()) {
      const auto kind = entry.emoji != 0 ? art::ShapeKind::Placeholder : entry.shape;
      pixels = paint_shape(kind, entry.width, entry.height, name_hash(entry.name));
    }
    rasters.push_back({std::string(entry.name), padded(pixels, padding), entry.slice_border});
  }
  item_art.clear();
  rasters.push_back(
      {placeholder_sprite, padded(paint_shape(art::ShapeKind::Placeholder, 128, 128), padding), 0});
  // Must come before pack, which moves the pixels out of the rasters.
  for (auto& r : rasters) bleed_edges(r.pixels, padding);
  pack(rasters, page_size, out);
  // Finer levels are looked up by the width they are drawn at, smallest first.
  for (auto& [name, levels] : out.finer)
    std::sort(levels.begin(), levels.end(),
              [](const AtlasRegion& a, const AtlasRegion& b) { return a.rect.w < b.rect.w; });
  out.seconds = static_cast<double>(SDL_GetPerformanceCounter() - started) /
                static_cast<double>(SDL_GetPerformanceFrequency());
  return out;
}

Atlas::Atlas(FontPaths fonts, std::vector<std::string> pictures, int page_size)
    : fonts_(std::move(fonts)), pictures_(std::move(pictures)), page_size_(page_size) {}

Atlas::~Atlas() {
  // The worker writes to members of this object, and destroying a joinable std::thread ends the
  // program.
  if (worker_.joinable()) worker_.join();
  release_textures();
}

void Atlas::start() {
  // A finished worker stays joinable until upload or finish joins it, so a build waiting for
  // upload is not started twice. Once release_textures has emptied an uploaded atlas, a new start
  // builds again.
  if (worker_.joinable() || result_ || !textures_.empty()) return;
  worker_done_ = false;
  worker_ = std::thread([this] {
    result_ = std::make_unique<AtlasPages>(build_atlas_pages(fonts_, page_size_, pictures_));
    // Set last: a thread that sees true also sees the finished result_.
    worker_done_ = true;
  });
}

bool Atlas::upload(SDL_Renderer* renderer) {
  if (!textures_.empty()) return true;
  // Checked before the join, so a frame is not held up while the pages are still being built.
  if (!worker_done_) return false;
  if (worker_.joinable()) worker_.join();
  if (!result_) return false;
  for (Pixmap& page : result_->pages) {
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, page.width,
                                       page.height);
    if (!t) {
      log::error(std::string("Atlas page texture could not be made: ") + SDL_GetError());
      // All or nothing: textures made so far are dropped, so ready() does not report an atlas with
      // missing pages.
      release_textures();
      result_.reset();
      return false;
    }
    SDL_UpdateTexture(t, nullptr, page.rgba.data(), page.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    textures_.push_back(t);
    bytes_ += page.rgba.size();
    page = Pixmap();  // the texture holds its own copy
  }
  // Textures were added in page order, so a region's page number indexes textures_ directly.
  for (const auto& [name, region] : result_->regions)
    entries_[name] = Entry{textures_[region.page], region.rect, region.slice_border};
  for (const auto& [name, levels] : result_->finer)
    for (const AtlasRegion& region : levels)
      finer_[name].push_back(Entry{textures_[region.page], region.rect, region.slice_border});
  build_seconds_ = result_->seconds;
  result_.reset();
  return !textures_.empty();
}

void Atlas::finish(SDL_Renderer* renderer) {
  start();
  if (worker_.joinable()) worker_.join();
  upload(renderer);
}

// The pointer stays valid until release_textures clears the tables.
const Atlas::Entry* Atlas::find(const std::string& name) const {
  auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : &it->second;
}

// With a base 128 wide and finer levels of 256 and 512, a drawn width of 100 gives the base, 200
// gives 256 and 600 gives 512.
const Atlas::Entry* Atlas::find(const std::string& name, float drawn_width) const {
  const Entry* base = find(name);
  if (!base || static_cast<float>(base->rect.w) >= drawn_width) return base;
  auto it = finer_.find(name);
  if (it == finer_.end()) return base;
  for (const Entry& level : it->second)
    if (static_cast<float>(level.rect.w) >= drawn_width) return &level;
  return &it->second.back();
}

void Atlas::release_textures() {
  // Entries hold plain copies of these pointers, so both lookup tables are emptied along with the
  // textures.
  for (SDL_Texture* t : textures_) SDL_DestroyTexture(t);
  textures_.clear();
  entries_.clear();
  finer_.clear();
  bytes_ = 0;
}

}  // namespace engine::sdl
