// The desktop front end on SDL's dummy video driver: a real window and renderer with no screen.

#include "backends/sdl/desktop.hpp"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/probes.hpp"
#include "engine/device/application.hpp"
#include "tests/backends/sdl/render_scene.hpp"

namespace {

// Used both for the atlas and for the scene, and must be the same for both: a scene with more
// variety would ask for pictures that the atlas was never given.
constexpr std::size_t desktop_variety = 8;

class DesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both drivers must be chosen before the desktop opens, because SDL reads these variables when
    // it starts video and audio. The 1 replaces a value already set outside the test.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    // The atlas of the scene's own pictures: the whole catalogue would take most of each case.
    desktop = engine::sdl::Desktop::open({}, error, render_scene::pictures(desktop_variety));
    // A failure here skips the test body, but TearDown still runs, which is why it looks for a
    // null desktop.
    ASSERT_NE(desktop, nullptr) << error;
    scene = render_scene::build(engine, 20, true, 0.6f, desktop_variety);
    desktop->attach(engine, "/nonexistent/sounds");
  }
  void TearDown() override {
    if (desktop) desktop->detach();
  }
  // SDL copies the event into its queue, so a local one may be passed, and key() can change its
  // event and push it again.
  void push(SDL_Event e) { SDL_PushEvent(&e); }
  void key(SDL_Keycode k) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    push(e);
    e.type = SDL_KEYUP;
    push(e);
  }
  // One turn of the main loop. Events come first so that the step can react to them, and the step
  // comes before present so that its result is what gets drawn.
  void frame() {
    desktop->pump_events();
    engine.step(1.0 / 60);
    desktop->present(1.0 / 60);
  }
  // Saves a screenshot through the engine's probe and loads it back. An empty error means that it
  // was written. The caller owns the surface and must free it; it is null if the file cannot be
  // loaded.
  SDL_Surface* picture(const std::string& name) {
    const auto file = std::filesystem::temp_directory_path() / "findables_desktop_test" / name;
    const std::string error = engine.service<engine::Probes>().screenshot(file.string());
    EXPECT_EQ(error, "");
    return IMG_Load(file.string().c_str());
  }

  // Members are destroyed in reverse order, so the desktop goes before the engine it was attached
  // to.
  engine::Engine engine;
  std::unique_ptr<engine::sdl::Desktop> desktop;
  render_scene::Scene scene;
};

TEST_F(DesktopTest, TheScreenIsTheWindowAndFollowsResolutionRequests) {
  frame();
  EXPECT_EQ(engine.screen().width(), 540);
  EXPECT_EQ(engine.screen().height(), 960);
  engine.screen().set_resolution(600, 800, false);
  frame();
  EXPECT_EQ(engine.screen().width(), 600);
  EXPECT_EQ(engine.screen().height(), 800);
  SDL_Surface* shot = picture("resized.png");
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 600);
  EXPECT_EQ(shot->h, 800);
  SDL_FreeSurface(shot);
}

TEST_F(DesktopTest, AHalvedResolutionDrawsAQuarterOfThePixelsScaledUpToTheSameWindow) {
  // With the atlas finished beforehand, both shots draw from the same pictures and only the
  // resolution differs.
  desktop->atlas().finish(desktop->window().sdl_renderer());
  frame();
  EXPECT_EQ(desktop->stats().pixels, 540 * 960);
  SDL_Surface* full = picture("full_resolution.png");
  // The quality settings halve the resolution as a phone asks for it: full screen at half size.
  engine.screen().set_resolution(270, 480, true);
  frame();
  EXPECT_EQ(engine.screen().width(), 270);
  EXPECT_EQ(engine.screen().height(), 480);
  // 270 × 480 is 129600 pixels, a quarter of the 518400 before, while the shot below must still
  // have the window's size.
  EXPECT_EQ(desktop->stats().pixels, 270 * 480);
  int w = 0, h = 0;
  desktop->window().window_size(w, h);
  EXPECT_EQ(w, 540) << "the window stays as it was";
  EXPECT_EQ(h, 960);
  EXPECT_FALSE(engine.screen().fullscreen);
  SDL_Surface* half = picture("half_resolution.png");
  ASSERT_TRUE(full && half);
  ASSERT_EQ(half->w, 540);
  ASSERT_EQ(half->h, 960);
  // The same scene over the whole window, only softer.
  double difference = 0;
  int samples = 0;
  // Every seventh pixel each way from 3 on gives 137 rows of 77, so 10549 samples. Each adds the
  // mean difference of its red, green and blue on a scale of 0 to 255.
  for (int y = 3; y < 960; y += 7)
    for (int x = 3; x < 540; x += 7, ++samples) {
      // Rows are found by pitch, since a surface may pad them; the step of 4 relies on the shots
      // having four bytes per pixel.
      const auto* a = static_cast<const Uint8*>(full->pixels) + y * full->pitch + x * 4;
      const auto* b = static_cast<const Uint8*>(half->pixels) + y * half->pitch + x * 4;
      difference += (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2])) / 3.0;
    }
  difference /= samples;
  EXPECT_GT(difference, 0.2) << "drawn at the lower resolution";
  EXPECT_LT(difference, 12) << "the scene where it was";
  SDL_FreeSurface(full);
  SDL_FreeSurface(half);

  // Going back up and down again shows that the scaled drawing can be left and entered more than
  // once.
  engine.screen().set_resolution(540, 960, true);
  frame();
  EXPECT_EQ(engine.screen().width(), 540);
  EXPECT_EQ(desktop->stats().pixels, 540 * 960) << "restored";
  engine.screen().set_resolution(270, 480, true);
  frame();
  EXPECT_EQ(desktop->stats().pixels, 270 * 480) << "and halved again";
}

TEST_F(DesktopTest, ASafeAreaKeepsItsPlaceWhenTheWindowSetsTheScreenSize) {
  // A phone profile's screen with a notch band at the top and a bar at the bottom.
  engine.screen().set_size(1080, 1920);
  engine.screen().set_safe_area({0, 96, 1080, 1728});
  frame();
  // The window halves the screen from 1080 x 1920 to 540 x 960, and the area is scaled with it: 96
  // becomes 48 and 1728 becomes 864.
  EXPECT_EQ(engine.screen().safe_area(), (engine::Rect{0, 48, 540, 864}));
  engine.screen().clear_safe_area();
  engine.screen().set_resolution(600, 800, false);
  frame();
  EXPECT_EQ(engine.screen().safe_area(), (engine::Rect{0, 0, 600, 800})) << "no safe area stays none";
}

// Closing only sets a request that the application can read; the frame that handles the event
// still runs to its end.
TEST_F(DesktopTest, ClosingTheWindowAsksTheApplicationToQuit) {
  frame();
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  frame();
  EXPECT_TRUE(engine.service<engine::Application>().quit_requested());
}

TEST_F(DesktopTest, F1ShowsTheDeveloperOverlayOverTheGame) {
  frame();
  SDL_Surface* before = picture("game.png");
  key(SDLK_F1);
  frame();
  frame();
  SDL_Surface* after = picture("overlay.png");
  ASSERT_TRUE(before && after);
  // The overlay's window sits in the top-left corner.
  int changed = 0;
  // Every fourth pixel each way gives 48 rows of 73, so 3504 samples. One counts as changed when
  // its three colour differences add up to more than 30, and over 500 must, which a small local
  // change would not reach.
  for (int y = 10; y < 200; y += 4)
    for (int x = 10; x < 300; x += 4) {
      const auto* a = static_cast<const Uint8*>(before->pixels) + y * before->pitch + x * 4;
      const auto* b = static_cast<const Uint8*>(after->pixels) + y * after->pitch + x * 4;
      changed += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 30;
    }
  EXPECT_GT(changed, 500);
  SDL_FreeSurface(before);
  SDL_FreeSurface(after);
}

// The engine steps in every frame, but the desktop shows a picture only when there is a reason to.
// The expected count adds up through the test: one for the title, one for the exposed window, two
// for frames with the overlay and one to clear it away, which makes five.
TEST_F(DesktopTest, AScreenAtRestIsShownAgainOnlyWhenSomethingChanges) {
  desktop->atlas().finish(desktop->window().sdl_renderer());
  // Two frames let the first drawing settle before the count is taken.
  frame();
  frame();
  const auto shown = desktop->presented();
  for (int i = 0; i < 3; ++i) {
    frame();
    EXPECT_TRUE(desktop->resting());
  }
  EXPECT_EQ(desktop->presented(), shown) << "nothing changed: nothing is shown";

  scene.title->text = "Find the hidden cats";
  frame();
  EXPECT_EQ(desktop->presented(), shown + 1) << "a change is shown on the next frame";
  // A second frame after the change must add nothing, so one change costs one picture.
  frame();
  EXPECT_EQ(desktop->presented(), shown + 1);

  SDL_Event exposed{};
  exposed.type = SDL_WINDOWEVENT;
  exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
  push(exposed);
  frame();
  EXPECT_EQ(desktop->presented(), shown + 2) << "the window system lost the picture";

  key(SDLK_F1);
  frame();
  frame();
  EXPECT_EQ(desktop->presented(), shown + 4) << "the overlay is drawn every frame";
  key(SDLK_F1);
  frame();
  frame();
  EXPECT_EQ(desktop->presented(), shown + 5) << "once more without the overlay, then rest";
}

}  // namespace
