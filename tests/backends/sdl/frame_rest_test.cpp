// A resting screen: the renderer draws a frame only when it would look different from the last
// one it drew, and every kind of change is drawn on the very next frame.

#include <gtest/gtest.h>

#include <functional>

#include "backends/sdl/offscreen_canvas.hpp"
#include "tests/backends/sdl/render_scene.hpp"

namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

constexpr std::size_t rest_variety = 6;

class FrameRestTest : public ::testing::Test {
 protected:
  FrameRestTest() {
    engine.screen().set_size(540, 960);
    scene = render_scene::build(engine, 40, true, 0.6f, rest_variety);
    canvas.atlas().finish(canvas.sdl_renderer());
  }
  // One frame of the game, then the renderer's turn; whether it drew.
  bool frame(int w = 540, int h = 960) {
    engine.step(1.0 / 60);
    SDL_SetRenderTarget(canvas.sdl_renderer(), target);
    return canvas.renderer().draw_if_changed(engine, w, h);
  }
  SDL_Color pixel(Vec2 screen) {
    SDL_Rect one{static_cast<int>(screen.x), 959 - static_cast<int>(screen.y), 1, 1};
    Uint8 p[4] = {};
    SDL_RenderReadPixels(canvas.sdl_renderer(), &one, SDL_PIXELFORMAT_RGBA32, p, 4);
    return {p[0], p[1], p[2], p[3]};
  }
  void TearDown() override {
    canvas.renderer().release_textures();
    SDL_DestroyTexture(target);
  }

  engine::Engine engine;
  engine::sdl::OffscreenCanvas canvas{{}, render_scene::pictures(rest_variety, {"emoji_apple"})};
  SDL_Texture* target =
      SDL_CreateTexture(canvas.sdl_renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, 540, 960);
  render_scene::Scene scene;
};

TEST_F(FrameRestTest, AnUnchangedFrameIsNotDrawnAgain) {
  EXPECT_TRUE(frame()) << "the first frame is always drawn";
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(frame()) << "frame " << i;
  EXPECT_TRUE(frame(600, 800)) << "a new window size";
  EXPECT_FALSE(frame(600, 800));
}

TEST_F(FrameRestTest, EveryKindOfChangeIsDrawnOnTheNextFrame) {
  struct Case {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"a sprite moves",
       [&] {
         scene.sprites[3]->transform().set_position({0.1f, 0.2f, 0});
       }},
      {"a sprite turns",
       [&] {
         scene.sprites[5]->transform().local_euler = {0, 0, 33};
       }},
      {"a sprite is tinted",
       [&] {
         scene.sprites[7]->color = Color{1, 0, 0, 1};
       }},
      {"a sprite's picture changes",
       [&] { scene.sprites[9]->sprite = render_scene::sprite(engine, "emoji_apple"); }},
      {"a sprite is hidden", [&] { scene.sprites[11]->game_object().set_active(false); }},
      {"the camera pans",
       [&] {
         scene.camera->transform().set_position({0.3f, 0, -10});
       }},
      {"the camera zooms", [&] { scene.camera->orthographic_size = 4.5f; }},
      {"the background colour",
       [&] {
         scene.camera->background = Color{0.5f, 0.1f, 0.1f, 1};
       }},
      {"a text changes", [&] { scene.title->text = "Find the hidden cats"; }},
      {"a bar fills", [&] { scene.bar->set_fill_amount(0.8f); }},
      {"a dial runs down", [&] { scene.dial->set_fill_amount(0.5f); }},
      {"a panel fades",
       [&] {
         scene.panel->color = Color{1, 1, 1, 0.5f};
       }},
      {"a scroll view scrolls",
       [&] {
         scene.clipped->game_object().transform().set_position({0, 40, 0});
       }},
  };
  frame();
  for (const Case& c : cases) {
    ASSERT_FALSE(frame()) << "at rest before: " << c.what;
    c.change();
    EXPECT_TRUE(frame()) << c.what;
    EXPECT_FALSE(frame()) << "at rest after: " << c.what;
  }
}

TEST_F(FrameRestTest, TheFrameDrawnAfterARestShowsTheChange) {
  frame();
  frame();
  const Vec2 centre{270, 480};
  auto* square = render_scene::add_sprite(engine, "ui_white", {0, 0, -1}, 0, 1, Color{0, 1, 0, 1}, 10);
  square->transform().local_scale = {0.5f / square->sprite->world_size().x,
                                     0.5f / square->sprite->world_size().y, 1};
  ASSERT_TRUE(frame());
  const SDL_Color green = pixel(centre);
  square->color = Color{0, 0, 1, 1};
  ASSERT_TRUE(frame());
  const SDL_Color blue = pixel(centre);
  EXPECT_GT(green.g, green.b + 40) << "the green square is on the frame";
  EXPECT_GT(blue.b, blue.g + 40) << "the next frame shows it blue";
}

// Pictures kept while the view zooms stand in for sizes a few per cent off; mid-zoom the frame
// looks as the same frame drawn without any kept picture.
TEST_F(FrameRestTest, AZoomingFrameLooksAsTheSameFrameDrawnDirectly) {
  for (int i = 0; i < 12; ++i) frame();
  for (int i = 0; i < 20; ++i) {
    scene.camera->orthographic_size = 5.f + 0.03f * static_cast<float>(i);
    frame();
  }
  std::vector<Uint8> zooming(540 * 960 * 4), direct(540 * 960 * 4);
  SDL_RenderReadPixels(canvas.sdl_renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, zooming.data(), 540 * 4);
  canvas.renderer().keep_looks = false;
  canvas.renderer().draw(engine, 540, 960);
  SDL_RenderReadPixels(canvas.sdl_renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, direct.data(), 540 * 4);
  double difference = 0;
  for (std::size_t i = 0; i < direct.size(); ++i) difference += std::abs(direct[i] - zooming[i]);
  EXPECT_LT(difference / static_cast<double>(direct.size()), 3.0);
  EXPECT_GT(canvas.renderer().kept_looks().kept(), 40u) << "the zoom drew kept pictures";
}

// A band stretched far across the scene is mostly off the frame: kept, it would cost more than
// the whole frame for every size it shows at.
TEST_F(FrameRestTest, APictureLargerThanTheFrameIsNotKept) {
  SDL_SetRenderTarget(canvas.sdl_renderer(), target);
  for (int i = 0; i < 15; ++i) canvas.renderer().draw(engine, 540, 960);
  const std::int64_t scene_only = canvas.renderer().kept_looks().bytes();
  EXPECT_GT(canvas.renderer().kept_looks().kept(), 20u) << "the scene's own pictures are kept";
  auto* band = render_scene::add_sprite(engine, "ui_white", {0, 0, -1}, 3, 1, Color{1, 1, 1, 0.5f}, 10);
  band->transform().local_scale = {60 / band->sprite->world_size().x, 2 / band->sprite->world_size().y, 1};
  for (int i = 0; i < 15; ++i) canvas.renderer().draw(engine, 540, 960);
  EXPECT_LT(canvas.renderer().kept_looks().bytes() - scene_only, 540 * 960) << "the band added no picture";
}

TEST(CopyCacheTest, KeptPicturesStayWithinTheirBudgetAndTheLeastRecentlyDrawnGoFirst) {
  engine::sdl::OffscreenCanvas canvas;
  SDL_Renderer* renderer = canvas.sdl_renderer();
  SDL_Texture* source =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 64, 64);
  constexpr std::int64_t budget = 200 * 1024;  // about ten of the pictures below
  engine::sdl::CopyCache cache(budget);
  // Each turn of the picture is a picture of its own, so none stands in for another.
  const auto look = [&](int turn) {
    return engine::sdl::CopyLook{source, {0, 0, 64, 64}, 48, 48, turn * 50, 0};
  };
  const auto frames = [&](int first, int last, int count) {
    for (int frame = 0; frame < count; ++frame) {
      for (int turn = first; turn <= last; ++turn) cache.find(renderer, look(turn));
      cache.end_frame();
      EXPECT_LE(cache.bytes(), budget);
    }
  };
  frames(0, 7, 12);  // eight pictures at rest fill three quarters of the budget
  for (int turn = 0; turn <= 7; ++turn) EXPECT_NE(cache.find(renderer, look(turn)).texture, nullptr) << turn;
  frames(4, 7, 2);    // the first four are drawn no more
  frames(8, 11, 12);  // four new ones need their room
  EXPECT_LE(cache.peak_bytes(), budget);
  EXPECT_NE(cache.find(renderer, look(11)).texture, nullptr) << "the newest are kept";
  EXPECT_NE(cache.find(renderer, look(7)).texture, nullptr) << "the recently drawn stay";
  EXPECT_EQ(cache.find(renderer, look(0)).texture, nullptr) << "the least recently drawn made room";
  cache.release_textures();
  SDL_DestroyTexture(source);
}

}  // namespace
