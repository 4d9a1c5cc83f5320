// Baking the item pictures from a vector emoji set: which sizes a picture gets, how an emoji is
// found in the set, and the files a bake leaves behind.

#include "tools/artbake/bake.hpp"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "backends/art/item_art_files.hpp"

namespace artbake {
namespace {

namespace fs = std::filesystem;

TEST(DetailWidths, GrowOnlyForPicturesDrawnLargerThanTheirCatalogueSize) {
  struct Case {
    double widest;
    std::vector<int> widths;
  } cases[] = {
      {0, {136}},                // in no level: the catalogue size
      {150, {136}},              // barely larger: not worth a level
      {160, {136, 160}},         // a level at the drawn size
      {272, {136, 272}},         // up to twice the size: one step
      {326.4, {136, 211, 327}},  // further: a level between keeps every step under two
      {511.6, {136, 264, 512}},  // just under the cap
      {900, {136, 264, 512}},    // capped
  };
  for (const auto& c : cases) EXPECT_EQ(detail_widths(136, c.widest), c.widths) << c.widest;
  EXPECT_EQ(detail_widths(100, 500), (std::vector<int>{100, 171, 292, 500})) << "five times: three even steps";
}

class IconFolder : public ::testing::Test {
 protected:
  IconFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = fs::temp_directory_path() / (std::string("artbake_") + info->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    // A red square teddy, a cat reached through an alias, and a sun listed only with the emoji
    // selector; the catalogue has many more emoji, which this set lacks.
    std::ofstream(dir / "icons.json") << R"({"prefix": "t", "width": 128, "height": 128, "icons": {
        "teddy-bear": {"body": "<rect width=\"128\" height=\"128\" fill=\"#f00\"/>"},
        "cat": {"body": "<circle cx=\"8\" cy=\"8\" r=\"8\"/>", "width": 16, "height": 16}},
      "aliases": {"cat-face": {"parent": "cat"}}})";
    std::ofstream(dir / "chars.json")
        << R"({"1f9f8": "teddy-bear", "1f431": "cat-face", "2600-fe0f": "cat"})";
  }
  ~IconFolder() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(IconFolder, FindsEmojiByCodePointThroughAliasesAndTheEmojiSelector) {
  const IconSet set = IconSet::load(dir);
  const auto teddy = set.svg_for(0x1F9F8);
  ASSERT_TRUE(teddy);
  EXPECT_NE(teddy->find(R"(viewBox="0 0 128 128")"), std::string::npos);
  const auto cat = set.svg_for(0x1F431);
  ASSERT_TRUE(cat);
  EXPECT_NE(cat->find(R"(viewBox="0 0 16 16")"), std::string::npos) << "the icon's own size wins";
  EXPECT_TRUE(set.svg_for(0x2600));
  EXPECT_FALSE(set.svg_for(0x1F36C));
}

TEST_F(IconFolder, ABadSetIsReportedNotCrashedOn) {
  std::ofstream(dir / "icons.json") << "{ not json";
  EXPECT_THROW(IconSet::load(dir), IconSetError);
  EXPECT_THROW(IconSet::load(dir / "missing"), IconSetError);
}

TEST_F(IconFolder, BakesEachLevelAtItsSizeAndClearsOldFiles) {
  const fs::path out = dir / "out";
  fs::create_directories(out);
  std::ofstream(out / engine::art::item_art_file_name("emoji_teddy", 999)) << "stale";
  std::ofstream(out / "notes.txt") << "not ours";

  const BakeReport report = bake_item_art(IconSet::load(dir), {{"emoji_teddy", 300.0}}, out);
  EXPECT_EQ(report.files, 5) << "teddy at 136, 202 and 300; cat and sun at 136";
  EXPECT_FALSE(fs::exists(out / engine::art::item_art_file_name("emoji_teddy", 999)));
  EXPECT_TRUE(fs::exists(out / "notes.txt"));
  EXPECT_EQ(std::count(report.missing.begin(), report.missing.end(), "emoji_candy"), 1);

  SDL_Surface* large = IMG_Load((out / engine::art::item_art_file_name("emoji_teddy", 300)).string().c_str());
  ASSERT_NE(large, nullptr) << IMG_GetError();
  EXPECT_EQ(large->w, 300);
  EXPECT_EQ(large->h, 282) << "the catalogue's proportions, 136 by 128";
  // The square picture sits centred: the side columns stay clear, the middle is red.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(large, SDL_PIXELFORMAT_RGBA32, 0);
  ASSERT_NE(rgba, nullptr);
  const auto* px = static_cast<const Uint8*>(rgba->pixels);
  const auto at = [&](int x, int y) { return px + y * rgba->pitch + x * 4; };
  EXPECT_EQ(at(2, 141)[3], 0);
  EXPECT_EQ(at(150, 141)[0], 255);
  EXPECT_EQ(at(150, 141)[3], 255);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(large);
}

TEST(ItemArtFileNames, RoundTripAndRejectOthers) {
  const auto parsed =
      engine::art::parse_item_art_file_name(engine::art::item_art_file_name("emoji_cat", 211));
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->picture, "emoji_cat");
  EXPECT_EQ(parsed->width, 211);
  for (const char* other : {"emoji_cat.png", "emoji_cat@.png", "@12.png", "emoji_cat@0.png",
                            "emoji_cat@12.svg", "emoji_cat@12x.png", ".baked"})
    EXPECT_FALSE(engine::art::parse_item_art_file_name(other)) << other;
}

}  // namespace
}  // namespace artbake
