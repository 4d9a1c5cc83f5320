// An atlas limited to the pictures one scene needs, and its levels of detail from baked item
// pictures.

#include "backends/sdl/atlas.hpp"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "backends/art/art_catalogue.hpp"
#include "backends/art/item_art_files.hpp"

namespace {

TEST(AtlasTest, APictureListLimitsTheAtlasToThoseAndThePlaceholder) {
  const auto pages = engine::sdl::build_atlas_pages({}, engine::sdl::atlas_page_size,
                                                    {"emoji_cat", "ui_panel_rounded", "no_such_picture"});
  std::set<std::string> names;
  for (const auto& [name, region] : pages.regions) names.insert(name);
  EXPECT_EQ(names, (std::set<std::string>{"emoji_cat", "ui_panel_rounded", engine::sdl::placeholder_sprite}))
      << "an unknown name is skipped; it draws as the placeholder";
  ASSERT_EQ(pages.pages.size(), 1u);

  // The chosen pictures are made exactly as in the whole catalogue.
  for (const char* name : {"emoji_cat", "ui_panel_rounded"}) {
    const auto* entry = engine::art::find(name);
    ASSERT_NE(entry, nullptr);
    const auto& region = pages.regions.at(name);
    EXPECT_EQ(region.rect.w, entry->width) << name;
    EXPECT_EQ(region.rect.h, entry->height) << name;
    EXPECT_EQ(region.slice_border, entry->slice_border) << name;
  }
}

// Renderers read a picture's texture coordinates (its rectangle over the page size) back as
// texels, the software one by cutting off the fraction: a coordinate that is not exact in floating
// point lands on the padding before the picture. Wherever a picture lands, on a full page or the
// last one, at any page size, the read-back must be its own rectangle.
TEST(AtlasTest, EveryPictureReadsBackAsItsOwnTexelsWhereverItLands) {
  const auto texel = [](int at, int size) {
    const float uv = static_cast<float>(at) / static_cast<float>(size);
    return static_cast<int>(uv * static_cast<float>(size));
  };
  // Interface shapes only: no font or baked pictures to open for each of the many atlases.
  const engine::sdl::FontPaths shapes_only{.emoji = "", .item_art = ""};
  int several_pages = 0;
  for (int page_size = 262; page_size <= 460; page_size += 9) {
    const auto pages = engine::sdl::build_atlas_pages(
        shapes_only, page_size, {"ui_white", "ui_sparkle", "ui_bar", "ui_circle", "ui_panel_rounded", "ui_ring"});
    several_pages += pages.pages.size() > 1;
    for (const auto& [name, region] : pages.regions) {
      const engine::sdl::Pixmap& page = pages.pages.at(static_cast<std::size_t>(region.page));
      const SDL_Rect& r = region.rect;
      SCOPED_TRACE(testing::Message() << name << " on a " << page.width << " x " << page.height << " page at "
                                      << r.x << ", " << r.y << " (pages of " << page_size << ")");
      ASSERT_EQ(texel(r.x, page.width), r.x);
      ASSERT_EQ(texel(r.y, page.height), r.y);
      ASSERT_EQ(texel(r.x + r.w, page.width), r.x + r.w);
      ASSERT_EQ(texel(r.y + r.h, page.height), r.y + r.h);
    }
  }
  EXPECT_GT(several_pages, 5) << "the small pages spread the pictures over several";
}

namespace fs = std::filesystem;

// A folder of baked pictures: a flat colour per file, so which file was used can be seen.
class BakedArt : public ::testing::Test {
 protected:
  BakedArt() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    fonts.item_art = (fs::temp_directory_path() / (std::string("atlas_art_") + info->name())).string();
    fs::remove_all(fonts.item_art);
    fs::create_directories(fonts.item_art);
  }
  ~BakedArt() override { fs::remove_all(fonts.item_art); }

  void bake(const char* picture, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 200, 30, 255));
    const auto file = fs::path(fonts.item_art) / engine::art::item_art_file_name(picture, w);
    ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
    SDL_FreeSurface(s);
  }

  engine::sdl::FontPaths fonts;
};

TEST_F(BakedArt, ItemPicturesCarryTheirLargerLevelsAndTheRendererPicksByDrawnWidth) {
  bake("emoji_cat", 136, 128);
  bake("emoji_cat", 211, 199);
  bake("emoji_cat", 327, 308);
  const auto pages =
      engine::sdl::build_atlas_pages(fonts, engine::sdl::atlas_page_size, {"emoji_cat", "emoji_dog"});
  ASSERT_EQ(pages.finer.count("emoji_cat"), 1u);
  ASSERT_EQ(pages.finer.at("emoji_cat").size(), 2u);
  EXPECT_EQ(pages.finer.at("emoji_cat")[0].rect.w, 211);
  EXPECT_EQ(pages.finer.at("emoji_cat")[1].rect.w, 327);
  EXPECT_EQ(pages.finer.count("emoji_dog"), 0u) << "a picture without baked files comes from the font";
  const std::uint8_t* px =
      pages.pages[0].at(pages.regions.at("emoji_cat").rect.x + 60, pages.regions.at("emoji_cat").rect.y + 60);
  EXPECT_EQ(px[1], 200) << "the baked picture, not the font's glyph";

  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  {
    engine::sdl::Atlas atlas(fonts, {"emoji_cat"});
    atlas.finish(renderer);
    struct Case {
      float drawn;
      int width;
    } cases[] = {{0, 136}, {136, 136}, {137, 211}, {211, 211}, {212, 327}, {900, 327}};
    for (const auto& c : cases) {
      const auto* entry = atlas.find("emoji_cat", c.drawn);
      ASSERT_NE(entry, nullptr);
      EXPECT_EQ(entry->rect.w, c.width) << c.drawn;
    }
    EXPECT_GT(atlas.bytes(), 0u);
    atlas.release_textures();
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

TEST_F(BakedArt, ASetWithoutItsCatalogueSizeIsLeftToTheFont) {
  bake("emoji_cat", 300, 282);
  const auto pages = engine::sdl::build_atlas_pages(fonts, engine::sdl::atlas_page_size, {"emoji_cat"});
  EXPECT_EQ(pages.finer.count("emoji_cat"), 0u);
  EXPECT_EQ(pages.regions.at("emoji_cat").rect.w, engine::art::emoji_width);
}

}  // namespace
