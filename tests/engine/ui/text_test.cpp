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
  // 0.55 em per character, 1.2 em per line.
  EXPECT_TRUE(near_point(ui::estimate_text_size(text, 20, 0), {121, 24}));
  EXPECT_TRUE(near_point(ui::estimate_text_size(text, 20, 60), {55, 48}));
  text.text = "one\ntwo three";
  EXPECT_TRUE(near_point(ui::estimate_text_size(text, 20, 0), {99, 48}));
  text.bold = true;
  EXPECT_TRUE(near_point(ui::estimate_text_size(text, 20, 0), {108, 48}));
  // Multi-byte characters count once.
  text.bold = false;
  text.text = "\xC3\xA9t\xC3\xA9";
  EXPECT_TRUE(near_point(ui::estimate_text_size(text, 20, 0), {33, 24}));
  text.text.clear();
  EXPECT_TRUE(near_point(ui::estimate_text_size(text, 20, 0), {0, 0}));
}

TEST(TextMeasure, BestFitPicksTheLargestSizeThatFits) {
  ui::Text text;
  text.text = "Level Complete";  // 14 characters
  text.font_size = 80;
  EXPECT_EQ(text.fitted_font_size({100, 100}), 80);  // best fit off: as set
  text.best_fit = true;
  text.wrap = false;
  text.best_fit_min_size = 10;
  text.best_fit_max_size = 60;
  // Width 14 × 0.55 × size <= 385 gives size 50.
  EXPECT_EQ(text.fitted_font_size({385, 200}), 50);
  EXPECT_EQ(text.fitted_font_size({5000, 5000}), 60);
  EXPECT_EQ(text.fitted_font_size({10, 10}), 10);  // nothing fits: the smallest allowed
}

TEST(TextMeasure, InstalledMeasurerReplacesTheEstimate) {
  ui::Text::set_measurer([](const ui::Text&, int size, float) { return Vec2{static_cast<float>(size), 1}; });
  ui::Text text;
  text.text = "anything";
  EXPECT_TRUE(near_point(ui::Text::measure(text, 33, 0), {33, 1}));
  ui::Text::set_measurer(nullptr);
  EXPECT_TRUE(near_point(ui::Text::measure(text, 20, 0), {88, 24}));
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
