// What the renderer puts on screen, read back from the offscreen software renderer.

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "backends/sdl/offscreen_canvas.hpp"
#include "engine/core/log.hpp"
#include "engine/core/probes.hpp"
#include "tests/backends/sdl/render_scene.hpp"

namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

// How many kinds of emoji the test scenes' sprite fields cycle through: enough to spread over
// several atlas places, few enough that the atlas of the scenes' own pictures builds quickly.
constexpr std::size_t renderer_variety = 12;

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool near(Color c, int tolerance = 12) const {
    return std::abs(r - static_cast<int>(c.r * 255)) <= tolerance &&
           std::abs(g - static_cast<int>(c.g * 255)) <= tolerance &&
           std::abs(b - static_cast<int>(c.b * 255)) <= tolerance;
  }
  int saturation() const { return std::max({r, g, b}) - std::min({r, g, b}); }
};

// Every case runs twice: with the software renderer's rectangle copies, and with the triangles
// that GPU renderers draw.
class RendererTest : public ::testing::TestWithParam<bool> {
 protected:
  RendererTest() {
    engine.screen().set_size(540, 960);
    canvas.renderer().triangles_only = GetParam();
  }
  void SetUp() override { engine::log::add_sink(ring); }
  void TearDown() override { engine::log::remove_sink(ring); }

  // Draws a frame and keeps its pixels.
  void draw(engine::sdl::OffscreenCanvas& with) {
    engine.step(1.0 / 60);
    with.draw(engine);
    pixels.assign(static_cast<std::size_t>(540 * 960 * 4), 0);
    ASSERT_EQ(
        SDL_RenderReadPixels(with.sdl_renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), 540 * 4),
        0);
  }
  void draw() { draw(canvas); }
  // A pixel by screen position: origin bottom-left, y up, as the engine counts.
  Rgb at(Vec2 screen) const {
    const int x = static_cast<int>(screen.x), y = 959 - static_cast<int>(screen.y);
    const std::uint8_t* p = pixels.data() + (static_cast<std::size_t>(y) * 540 + x) * 4;
    return {p[0], p[1], p[2]};
  }
  Rgb at_world(Vec3 world) const { return at(scene.camera->world_to_screen(world)); }

  engine::Engine engine;
  std::shared_ptr<engine::log::RingSink> ring = std::make_shared<engine::log::RingSink>();
  engine::sdl::OffscreenCanvas canvas{
      {}, render_scene::pictures(renderer_variety, {"emoji_apple", "emoji_cat", "ui_arrow"})};
  render_scene::Scene scene;
  std::vector<std::uint8_t> pixels;
};

TEST_P(RendererTest, TestSceneHasColourWhereTheEmojiAreAndTextOnItsPanel) {
  scene = render_scene::build(engine, 0);
  auto* apple = render_scene::add_sprite(engine, "emoji_apple", {0, -1.5f, 0}, 0, 1.5f);
  draw();

  std::set<int> colours;
  for (std::size_t i = 0; i < pixels.size(); i += 4 * 97)
    colours.insert(pixels[i] << 16 | pixels[i + 1] << 8 | pixels[i + 2]);
  EXPECT_GT(colours.size(), 50u) << "the picture is all but blank";

  const Rgb middle = at_world(apple->transform().position());
  EXPECT_GT(middle.saturation(), 100) << "an emoji is drawn in colour";
  EXPECT_GT(middle.r, middle.b + 60) << "the apple is red";

  // The title is dark text on the light panel: both show inside the title's rectangle.
  const engine::Rect title = scene.title->rect_transform()->world_rect();
  int dark = 0, light = 0;
  for (float x = title.x; x < title.x + title.w; x += 2) {
    const Rgb p = at({x, title.y + title.h / 2});
    dark += p.r < 90;
    light += p.r > 220;
  }
  EXPECT_GT(dark, 10);
  EXPECT_GT(light, 10);
}

TEST_P(RendererTest, WorldSpritesFollowPositionRotationScaleColourAndAlpha) {
  scene.camera = render_scene::add_camera(engine);
  // A white bar 30 × 5 picture sizes long, stood upright by a quarter turn, in half-transparent red.
  auto* bar = render_scene::add_sprite(engine, "ui_white", {1, 1, 0}, 90, 1, Color{1, 0, 0, 0.5f});
  bar->transform().local_scale = {30, 5, 1};
  render_scene::add_sprite(engine, "emoji_cat", {40, 0, 0});  // far off to the right
  draw();
  EXPECT_EQ(canvas.stats().sprites, 1) << "sprites off the frame are skipped";

  const Vec3 c = bar->transform().position();
  const Color half_red = lerp(render_scene::background, Color{1, 0, 0, 1}, 0.5f);
  const float length = bar->sprite->world_size().x * 30;
  EXPECT_TRUE(at_world(c).near(half_red)) << "blended over the background";
  EXPECT_TRUE(at_world(c + Vec3{0, length * 0.4f, 0}).near(half_red)) << "the long side is upright";
  EXPECT_TRUE(at_world(c + Vec3{length * 0.4f, 0, 0}).near(render_scene::background));
}

TEST_P(RendererTest, ATurnedPictureOnAnyAtlasPageIsDrawnWholeToBothEnds) {
  // Small pages spread the atlas over several and leave the white square on a short last page.
  // At 141 pixels a page it sits at column 2, whose texture coordinate 2 / 141 is not exact in
  // floating point; the software renderer cuts 1.99 down to column 1, the transparent padding, and
  // one end of the turned bar went missing.
  const std::vector<std::string> pictures = {"ui_white", "ui_panel_rounded", "ui_circle", "ui_button_rounded",
                                             "ui_arrow"};
  scene.camera = render_scene::add_camera(engine);
  auto* bar = render_scene::add_sprite(engine, "ui_white", {1, 1, 0}, 0, 1, Color{1, 0, 0, 0.5f});
  bar->transform().local_scale = {30, 5, 1};
  const Color half_red = lerp(render_scene::background, Color{1, 0, 0, 1}, 0.5f);
  for (const int page : {141, 277, 300}) {
    engine::sdl::OffscreenCanvas small_pages{{}, pictures, page};
    small_pages.renderer().triangles_only = GetParam();
    for (const float degrees : {90.f, 180.f, 270.f}) {
      SCOPED_TRACE(testing::Message() << page << " px pages, turned " << degrees);
      bar->transform().local_euler.z = degrees;
      draw(small_pages);
      // Just inside each short end: the picture's first and last texels along its length.
      const auto corner = bar->world_corners();
      const Vec2 c = (corner[0] + corner[2]) * 0.5f;
      for (const Vec2 end : {(corner[0] + corner[3]) * 0.5f, (corner[1] + corner[2]) * 0.5f}) {
        const Vec2 inside = c + (end - c) * 0.93f;
        EXPECT_TRUE(at_world({inside.x, inside.y, 0}).near(half_red)) << "at " << inside.x << ", " << inside.y;
      }
    }
    EXPECT_GT(small_pages.atlas().page_count(), 1);
  }
}

TEST_P(RendererTest, MirroredAndTurnedSpritesPointTheRightWay) {
  struct Case {
    bool flip_x, flip_y;
    float degrees;
    Vec2 ink_side;  // where the arrow's ink leans from the sprite's centre
  } cases[] = {
      {false, false, 0, {1, 0}},  // the picture points right
      {true, false, 0, {-1, 0}},
      {false, false, 180, {-1, 0}},
      {true, false, 180, {1, 0}},
      // Not a quarter turn: SDL's software renderer draws two triangles that make an upright
      // rectangle as a plain copy and loses turned texture coordinates; GPUs do not.
      {false, false, 60, {0.5f, 0.87f}},
      {true, false, 60, {-0.5f, -0.87f}},
      {false, true, 0, {1, 0}},  // flipped top to bottom it still points right
  };
  scene.camera = render_scene::add_camera(engine);
  auto* arrow = render_scene::add_sprite(engine, "ui_arrow", {0, 0, 0}, 0, 2, Color{1, 1, 0, 1});
  for (const Case& k : cases) {
    arrow->flip_x = k.flip_x;
    arrow->flip_y = k.flip_y;
    arrow->transform().local_euler.z = k.degrees;
    draw();
    const Vec2 centre = scene.camera->world_to_screen({0, 0, 0});
    double sx = 0, sy = 0, n = 0;
    for (float y = centre.y - 150; y < centre.y + 150; y += 1)
      for (float x = centre.x - 150; x < centre.x + 150; x += 1)
        if (at({x, y}).near(Color{1, 1, 0, 1}, 60)) sx += x - centre.x, sy += y - centre.y, n += 1;
    ASSERT_GT(n, 100);
    const Vec2 lean{static_cast<float>(sx / n), static_cast<float>(sy / n)};
    const std::string what =
        std::to_string(k.flip_x) + std::to_string(k.flip_y) + " " + std::to_string(k.degrees);
    EXPECT_GT(lean.x * k.ink_side.x + lean.y * k.ink_side.y, 2) << what;
  }
}

TEST_P(RendererTest, AStillSceneLooksTheSameWhenItsPicturesAreKept) {
  scene = render_scene::build(engine, 300, true, 0.6f, renderer_variety);
  draw();  // the first frame draws every picture directly
  const std::vector<std::uint8_t> direct = pixels;
  for (int i = 0; i < 12; ++i) draw();  // by now the software renderer draws its kept pictures
  ASSERT_EQ(direct.size(), pixels.size());
  double difference = 0;
  for (std::size_t i = 0; i < pixels.size(); ++i) difference += std::abs(direct[i] - pixels[i]);
  // Kept pictures land on whole pixels, so edges may move by a pixel; nothing else changes.
  EXPECT_LT(difference / static_cast<double>(pixels.size()), 3.0);
  // Each picture keeps its place: the colours around its centre stay (averaged over a few pixels, so
  // an edge through the centre that moves by a pixel does not count).
  const auto around = [](const std::vector<std::uint8_t>& px, Vec2 centre, int c) {
    const int cx = static_cast<int>(centre.x), cy = 959 - static_cast<int>(centre.y);
    int sum = 0;
    for (int y = cy - 2; y <= cy + 2; ++y)
      for (int x = cx - 2; x <= cx + 2; ++x) sum += px[(static_cast<std::size_t>(y) * 540 + x) * 4 + c];
    return sum / 25;
  };
  for (auto* sprite : {scene.sprites[0], scene.sprites[150], scene.sprites[299]}) {
    const Vec2 centre = scene.camera->world_to_screen(sprite->transform().position());
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(around(direct, centre, c), around(pixels, centre, c), 40) << sprite->game_object().name();
  }
}

TEST_P(RendererTest, SortingOrderThenDistanceDecideWhichSpriteIsOnTop) {
  struct Case {
    int red_order, blue_order;
    float red_z, blue_z;
    bool red_on_top;
  } cases[] = {
      {1, 0, 0, 0, true},  // higher sorting order wins
      {0, 1, 0, 0, false},
      {0, 0, -1, 0, true},  // same order: nearer the camera (smaller z) wins
      {0, 0, 0, -1, false},
      {0, 0, 0, 0, false},  // a full tie: the later object is drawn over the earlier one
      {2, 1, 5, -5, true},  // order before distance
  };
  scene.camera = render_scene::add_camera(engine);
  // Squares 0.8 units wide, overlapping by half.
  auto* red = render_scene::add_sprite(engine, "ui_white", {0, 0, 0}, 0, 10, Color{1, 0, 0, 1});
  auto* blue = render_scene::add_sprite(engine, "ui_white", {0.4f, 0, 0}, 0, 10, Color{0, 0, 1, 1});
  for (const Case& k : cases) {
    red->sorting_order = k.red_order;
    blue->sorting_order = k.blue_order;
    red->transform().local_position.z = k.red_z;
    blue->transform().local_position.z = k.blue_z;
    draw();
    const Rgb overlap = at_world({0.2f, 0, 0});
    EXPECT_EQ(overlap.r > overlap.b, k.red_on_top)
        << "orders " << k.red_order << "/" << k.blue_order << ", z " << k.red_z << "/" << k.blue_z;
  }
}

TEST_P(RendererTest, FilledImagesShowOnlyTheirFilledPart) {
  scene = render_scene::build(engine, 0);
  draw();
  const engine::Rect bar = scene.bar->rect_transform()->world_rect();
  const Color green = scene.bar->color, grey = Color::rgba8(60, 60, 60);
  EXPECT_TRUE(at({bar.x + bar.w * 0.25f, bar.y + bar.h / 2}).near(green));
  EXPECT_TRUE(at({bar.x + bar.w * 0.75f, bar.y + bar.h / 2}).near(grey));

  // Three quarters clockwise from the top: only the upper-left quarter is empty.
  const engine::Rect dial = scene.dial->rect_transform()->world_rect();
  const Vec2 centre = dial.center();
  const float r = dial.w * 0.25f;
  const Color yellow = scene.dial->color;
  EXPECT_TRUE(at(centre + Vec2{r, r}).near(yellow, 30));
  EXPECT_TRUE(at(centre + Vec2{r, -r}).near(yellow, 30));
  EXPECT_TRUE(at(centre + Vec2{-r, -r}).near(yellow, 30));
  EXPECT_FALSE(at(centre + Vec2{-r, r}).near(yellow, 30));

  scene.bar->set_fill_amount(0);
  draw();
  EXPECT_TRUE(at({bar.x + bar.w * 0.25f, bar.y + bar.h / 2}).near(grey));
}

// Stretched interface pictures, drawn in nine slices, on a canvas of their own.
class SlicedPictureTest : public RendererTest {
 protected:
  SlicedPictureTest() { root = &engine::ui::create_canvas(engine, "Canvas")->game_object(); }
  engine::ui::Image* add(const std::string& picture, Vec2 position, Vec2 size, Color color) {
    auto* rect = render_scene::element(*root, picture, {0, 0}, position, size);
    rect->pivot = {0, 0};
    return render_scene::image(rect, render_scene::sprite(engine, picture), color);
  }
  engine::GameObject* root = nullptr;
  engine::sdl::OffscreenCanvas sliced{{}, {"ui_bar", "ui_panel_rounded"}};
};

TEST_P(SlicedPictureTest, ALowFillIsAShortBarWithItsOwnRoundedEnd) {
  const Color green = Color::rgba8(80, 220, 90);
  auto* fill = add("ui_bar", {100, 400}, {1000, 120}, green);
  fill->type = engine::ui::ImageType::Filled;
  fill->fill_method = engine::ui::FillMethod::Horizontal;
  fill->set_fill_amount(0.1f);
  draw(sliced);
  const engine::Rect shown = fill->rect_transform()->world_rect();
  const float end = shown.x + shown.w * 0.1f;
  EXPECT_TRUE(at({end - 3, shown.y + shown.h / 2}).near(green)) << "the fill reaches its end";
  // A slice of the whole bar would end in a straight cut that fills this corner.
  EXPECT_FALSE(at({end - 2, shown.y + 3}).near(green, 60)) << "the fill's end is rounded";
  EXPECT_FALSE(at({end - 2, shown.y + shown.h - 3}).near(green, 60));
}

TEST_P(SlicedPictureTest, AStretchedPanelHasNoSeamsBetweenItsSlices) {
  // Half-transparent, so a pixel that two slices both cover (or both miss) stands out; placed
  // and sized off the pixel grid so the slice edges fall between pixels.
  auto* panel = add("ui_panel_rounded", {100.7f, 300.3f}, {333.3f, 201.7f}, Color::rgba8(255, 255, 255, 128));
  draw(sliced);
  const engine::Rect r = panel->rect_transform()->world_rect();
  const Rgb middle = at(r.center());
  ASSERT_GT(middle.r, 60) << "the panel shows";
  for (float x = r.x + 16; x < r.x + r.w - 16; x += 1)
    ASSERT_EQ(at({x, r.center().y}).r, middle.r) << "across, at " << x - r.x;
  for (float y = r.y + 16; y < r.y + r.h - 16; y += 1)
    ASSERT_EQ(at({r.center().x, y}).r, middle.r) << "down, at " << y - r.y;
}

INSTANTIATE_TEST_SUITE_P(Quads, SlicedPictureTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Triangles" : "Copies"; });

TEST_P(RendererTest, ScrollViewClipsItsContentToItsWindow) {
  scene = render_scene::build(engine, 0);
  draw();
  const engine::Rect window = scene.viewport->world_rect();
  const engine::Rect content = scene.clipped->rect_transform()->world_rect();
  ASSERT_GT(content.y + content.h, window.y + window.h) << "the content reaches above the window";
  const float x = window.center().x;
  EXPECT_TRUE(at({x, window.center().y}).near(scene.clipped->color));
  EXPECT_FALSE(at({x, window.y + window.h + 10}).near(scene.clipped->color, 40));
  EXPECT_FALSE(at({x, window.y - 10}).near(scene.clipped->color, 40));
}

TEST_P(RendererTest, TextSitsWhereItsAlignmentSays) {
  struct Case {
    engine::ui::Alignment alignment;
    Vec2 expected;  // where the ink's centre lies in the box, as fractions
  } cases[] = {
      {engine::ui::Alignment::UpperLeft, {0.25f, 0.75f}},
      {engine::ui::Alignment::MiddleCenter, {0.5f, 0.5f}},
      {engine::ui::Alignment::LowerRight, {0.75f, 0.25f}},
  };
  scene.camera = render_scene::add_camera(engine);
  auto* canvas = engine::ui::create_canvas(engine, "Canvas");
  auto* box = render_scene::element(canvas->game_object(), "Box", {0.5f, 0.5f}, {0, 0}, {800, 600});
  auto* text = box->game_object().add_component<engine::ui::Text>();
  text->text = "Wide";
  text->font_size = 120;
  for (const Case& k : cases) {
    text->alignment = k.alignment;
    draw();
    const engine::Rect r = box->world_rect();
    double sx = 0, sy = 0, n = 0;
    for (float y = r.y; y < r.y + r.h; y += 2)
      for (float x = r.x; x < r.x + r.w; x += 2)
        if (at({x, y}).r > 200) sx += x, sy += y, n += 1;
    ASSERT_GT(n, 20) << "no ink for alignment " << static_cast<int>(k.alignment);
    const Vec2 ink{static_cast<float>((sx / n - r.x) / r.w), static_cast<float>((sy / n - r.y) / r.h)};
    EXPECT_NEAR(ink.x, k.expected.x, 0.15f) << static_cast<int>(k.alignment);
    EXPECT_NEAR(ink.y, k.expected.y, 0.15f) << static_cast<int>(k.alignment);
  }
}

INSTANTIATE_TEST_SUITE_P(Quads, RendererTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Triangles" : "Copies"; });

TEST(RendererFontsTest, MissingEmojiFontGivesPlaceholderShapesAndOneLogLine) {
  auto ring = std::make_shared<engine::log::RingSink>();
  engine::log::add_sink(ring);
  {
    engine::Engine engine;
    engine.screen().set_size(540, 960);
    engine::sdl::FontPaths fonts;
    fonts.emoji = "/nonexistent/emoji.ttf";
    fonts.item_art = "/nonexistent/item_art";
    engine::sdl::OffscreenCanvas canvas(fonts, {"emoji_cat"});
    auto* camera = render_scene::add_camera(engine);
    auto* cat = render_scene::add_sprite(engine, "emoji_cat", {0, 0, 0}, 0, 2);
    engine.step(1.0 / 60);
    canvas.draw(engine);
    std::vector<std::uint8_t> px(540 * 960 * 4);
    SDL_RenderReadPixels(canvas.sdl_renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), 540 * 4);
    const Vec2 s = camera->world_to_screen(cat->transform().position());
    const std::uint8_t* p =
        px.data() + (static_cast<std::size_t>(959 - static_cast<int>(s.y)) * 540 + static_cast<int>(s.x)) * 4;
    const Rgb drawn{p[0], p[1], p[2]};
    EXPECT_FALSE(drawn.near(render_scene::background)) << "something is drawn in the emoji's place";
  }
  int lines = 0;
  for (const auto& line : ring->since(0))
    lines += line.text.find("emoji font not found") != std::string::npos;
  EXPECT_EQ(lines, 1);
  engine::log::remove_sink(ring);
}

TEST_P(RendererTest, ScreenshotSlotWritesAPngAndReportsFailures) {
  scene = render_scene::build(engine, 10, true, 0.6f, renderer_variety);
  canvas.serve_screenshots(engine);
  engine.step(1.0 / 60);
  const auto file = std::filesystem::temp_directory_path() / "findables_renderer_test" /
                    (GetParam() ? "triangles.png" : "copies.png");
  std::filesystem::remove(file);
  auto& shoot = engine.service<engine::Probes>().screenshot;
  ASSERT_TRUE(shoot);
  EXPECT_EQ(shoot(file.string()), "");
  SDL_Surface* png = IMG_Load(file.string().c_str());
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 540);
  EXPECT_EQ(png->h, 960);
  SDL_FreeSurface(png);

  EXPECT_NE(shoot("/proc/no/such/place/shot.png"), "") << "an unwritable file is an error, not a crash";
  EXPECT_NE(shoot(""), "");
}

}  // namespace
