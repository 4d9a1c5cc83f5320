// An atlas limited to the pictures one scene needs.

#include "backends/sdl/atlas.hpp"

#include <gtest/gtest.h>

#include <set>

#include "backends/art/art_catalogue.hpp"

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

}  // namespace
