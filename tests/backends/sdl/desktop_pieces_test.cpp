// The small rules of the desktop front end: frame pacing, window sizes, line breaking and where a
// frame drawn at a lower resolution shows in the window.

#include <gtest/gtest.h>

#include "backends/sdl/frame_pacing.hpp"
#include "backends/sdl/line_breaker.hpp"
#include "backends/sdl/scaled_frame.hpp"
#include "backends/sdl/window.hpp"

namespace {

TEST(FramePacingTest, VerticalSyncOutranksTheTargetFrameRate) {
  struct Case {
    int target, vsync, refresh;
    double interval;
  } cases[] = {
      {-1, 0, 60, 1.0 / 60},  // left to the platform: the display's rate, not a busy loop
      {30, 0, 60, 1.0 / 30},  // battery saving
      {120, 0, 60, 1.0 / 120}, {30, 1, 60, 1.0 / 60},  // vertical sync ignores the target
      {-1, 2, 144, 2.0 / 144}, {-1, 1, 0, 1.0 / 60},   // a display that does not say its rate
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(engine::sdl::frame_interval(c.target, c.vsync, c.refresh), c.interval)
        << c.target << " fps, vsync " << c.vsync << ", " << c.refresh << " Hz";
  EXPECT_DOUBLE_EQ(engine::sdl::remaining_wait(0.02, 0.015), 0.005);
  EXPECT_DOUBLE_EQ(engine::sdl::remaining_wait(0.02, 0.05), 0) << "a late frame waits not at all";
}

TEST(FramePacingTest, AScreenAtRestIsLookedAtLessOftenAfterHalfASecond) {
  using engine::sdl::paced_interval;
  struct Case {
    double interval, rested, paced;
  } cases[] = {
      {1.0 / 60, 0, 1.0 / 60},   {1.0 / 60, 0.49, 1.0 / 60},  // just before the rest begins
      {1.0 / 60, 0.5, 1.0 / 20}, {1.0 / 60, 30, 1.0 / 20},    // at rest
      {1.0 / 10, 5, 1.0 / 10},                                // a slower target frame rate stays
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(paced_interval(c.interval, c.rested), c.paced) << c.interval << " after " << c.rested;
}

TEST(WindowSizeTest, OnlyWidthByHeightIsAccepted) {
  using engine::sdl::parse_window_size;
  EXPECT_EQ(parse_window_size("540x960"), std::make_pair(540, 960));
  EXPECT_EQ(parse_window_size("1080X1920"), std::make_pair(1080, 1920));
  for (const char* bad : {"", "540", "x960", "540x", "0x960", "-5x10", "540x960x2", "54Ox960", "99999x10"})
    EXPECT_EQ(parse_window_size(bad), std::nullopt) << bad;
}

TEST(ScaledFrameTest, ALowerResolutionFillsTheWindowWithItsShapeKept) {
  struct Case {
    int w, h, area_w, area_h;
    SDL_Rect shown;
  } cases[] = {
      {270, 480, 540, 960, {0, 0, 540, 960}},        // halved: the same shape fills the window
      {270, 480, 1920, 1080, {656, 0, 607, 1080}},   // a portrait game on a landscape screen
      {540, 270, 540, 960, {0, 345, 540, 270}},      // bars above and below
      {271, 480, 540, 960, {0, 2, 540, 956}},        // a shape not quite the window's fits inside
      {0, 480, 540, 960, {0, 0, 540, 960}},          // nothing to fit: the whole area
  };
  for (const Case& c : cases) {
    const SDL_Rect r = engine::sdl::fit_inside(c.w, c.h, c.area_w, c.area_h);
    EXPECT_TRUE(r.x == c.shown.x && r.y == c.shown.y && r.w == c.shown.w && r.h == c.shown.h)
        << c.w << " x " << c.h << " in " << c.area_w << " x " << c.area_h << ": " << r.x << ", " << r.y << ", "
        << r.w << " x " << r.h;
  }
}

TEST(LineBreakerTest, BreaksAtSpacesAndNewlinesWithinTheWidth) {
  // Every character is 10 pixels wide.
  const auto width = [](std::string_view s) { return static_cast<float>(s.size()) * 10; };
  using Lines = std::vector<std::string>;
  EXPECT_EQ(engine::sdl::break_lines("find the cat", 0, width), Lines{"find the cat"});
  EXPECT_EQ(engine::sdl::break_lines("find the cat", 80, width), (Lines{"find the", "cat"}));
  EXPECT_EQ(engine::sdl::break_lines("a\n\nb", 80, width), (Lines{"a", "", "b"}));
  EXPECT_EQ(engine::sdl::break_lines("extraordinary cat", 50, width), (Lines{"extraordinary", "cat"}))
      << "a word too long stays whole";
  EXPECT_EQ(engine::sdl::break_lines("", 50, width), Lines{""});
}

}  // namespace
