#include "engine/ui/text.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/alignment.hpp"
#include "ui_fixture.hpp"

namespace ui_test {
namespace {

using engine::Vec2;
namespace ui = engine::ui;

TEST(TextMeasure, EstimateBreaksAtSpacesAndNewLines) {
  ui::Text text;
  text.text = "hello world";
  // Each character at its own advance in the interface font, 1.2 em per line.
  EXPECT_TRUE(near_point(ui::estimate_text_size(text, 20, 0), {109.8f, 24}, 0.05f));
  EXPECT_TRUE(near_point(ui::estimate_text_size(text, 20, 60), {55.1f, 48}, 0.05f));
  text.text = "one\ntwo three";
  EXPECT_TRUE(near_point(ui::estimate_text_size(text, 20, 0), {96.1f, 48}, 0.05f));
  text.bold = true;
  EXPECT_TRUE(near_point(ui::estimate_text_size(text, 20, 0), {109.5f, 48}, 0.05f));
  // Multi-byte characters count once.
  text.bold = false;
  text.text = "\xC3\xA9t\xC3\xA9";
  EXPECT_TRUE(near_point(ui::estimate_text_size(text, 20, 0), {32.6f, 24}, 0.05f));
  text.text.clear();
  EXPECT_TRUE(near_point(ui::estimate_text_size(text, 20, 0), {0, 0}));
}

TEST(TextMeasure, EstimateFollowsTheFontsOwnWidths) {
  // Widths the window's font renderer gives at 100 pixels: bold capitals run far wider than
  // lower case, which a flat width per character missed by a third.
  struct Case {
    const char* text;
    bool bold;
    float drawn;
  } cases[] = {{"RAINBOW", true, 546}, {"Rainbow", true, 482}, {"illi", false, 112}, {"WWW", true, 330}};
  for (const auto& c : cases) {
    ui::Text text;
    text.text = c.text;
    text.bold = c.bold;
    EXPECT_NEAR(ui::estimate_text_size(text, 100, 0).x, c.drawn, c.drawn * 0.02f) << c.text;
  }
}

TEST(TextMeasure, BestFitPicksTheLargestSizeThatFits) {
  ui::Text text;
  text.text = "Level Complete";  // 7.794 em wide
  text.font_size = 80;
  EXPECT_EQ(text.fitted_font_size({100, 100}), 80);  // best fit off: as set
  text.best_fit = true;
  text.wrap = false;
  text.best_fit_min_size = 10;
  text.best_fit_max_size = 60;
  // 7.794 em × size <= 393 gives size 50 (51 needs 397.5).
  EXPECT_EQ(text.fitted_font_size({393, 200}), 50);
  EXPECT_EQ(text.fitted_font_size({5000, 5000}), 60);
  EXPECT_EQ(text.fitted_font_size({10, 10}), 10);  // nothing fits: the smallest allowed
}

TEST(TextMeasure, InstalledMeasurerReplacesTheEstimate) {
  ui::Text::set_measurer([](const ui::Text&, int size, float) { return Vec2{static_cast<float>(size), 1}; });
  ui::Text text;
  text.text = "anything";
  EXPECT_TRUE(near_point(ui::Text::measure(text, 33, 0), {33, 1}));
  ui::Text::set_measurer(nullptr);
  EXPECT_TRUE(near_point(ui::Text::measure(text, 20, 0), {88.24f, 24}));
}

TEST(TextAlignment, NinePlacesInAUnitBox) {
  const std::vector<std::pair<ui::Alignment, Vec2>> cases = {
      {ui::Alignment::UpperLeft, {0, 1}},          {ui::Alignment::UpperCenter, {0.5f, 1}},
      {ui::Alignment::UpperRight, {1, 1}},         {ui::Alignment::MiddleLeft, {0, 0.5f}},
      {ui::Alignment::MiddleCenter, {0.5f, 0.5f}}, {ui::Alignment::MiddleRight, {1, 0.5f}},
      {ui::Alignment::LowerLeft, {0, 0}},          {ui::Alignment::LowerCenter, {0.5f, 0}},
      {ui::Alignment::LowerRight, {1, 0}}};
  for (auto [alignment, place] : cases) EXPECT_EQ(ui::alignment_fraction(alignment), place);
}

}  // namespace
}  // namespace ui_test
