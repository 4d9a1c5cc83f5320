// Desktop input reaching the touch camera and the application through the event translation.

#include "backends/sdl/event_translator.hpp"

#include <gtest/gtest.h>

#include "backends/sdl/scaled_frame.hpp"
#include "engine/device/application.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/camera_controller.hpp"
#include "engine/world/touch_input_controller.hpp"

namespace {

using engine::Vec2;

// Feeds hand-built SDL events to the translator, steps the engine where the outcome needs a frame,
// and reads the result from the camera, the recorded clicks, the input state or the application.
// Mouse positions are window units from the top-left, clicks are screen pixels from the
// bottom-left.
class EventTranslatorTest : public ::testing::Test {
 protected:
  EventTranslatorTest() {
    // A high-density window: 540 × 960 window units over 1080 × 1920 pixels.
    engine.screen().set_size(1080, 1920);
    translator.set_geometry(540, 960, 1080, 1920);
    auto* object = engine.create("Main Camera");
    object->transform().set_position({0, 0, -10});
    camera = object->add_component<engine::world::Camera>();
    camera->orthographic_size = 5;
    touch = object->add_component<engine::world::TouchInputController>();
    controller = object->add_component<engine::world::CameraController>();
    controller->set_zoom_limits(2, 20);
    touch->clicked.add([this](Vec2 at, bool, bool) { clicks.push_back(at); });
    frame();
  }
  // SDL keeps the modifier state for the whole process, so the Ctrl set by the zoom test is
  // cleared here; left on, it would turn a later test's drag into a pinch.
  ~EventTranslatorTest() override { SDL_SetModState(KMOD_NONE); }

  void frame() { engine.step(1.0 / 60); }
  void send(const SDL_Event& e) { translator.translate(e); }
  // Runs one frame after each event, so a press and its release reach the engine in separate
  // frames. SDL_Event is a union read by its type, so motion and button events fill different
  // fields.
  void mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    send(e);
    frame();
  }
  void drag(int x0, int y0, int x1, int y1) {
    mouse(SDL_MOUSEBUTTONDOWN, x0, y0);
    // Multiplying before dividing puts the tenth step exactly on the end point: x from 200 to 300
    // goes 210, 220 and on to 300, so the release adds no movement.
    for (int i = 1; i <= 10; ++i) mouse(SDL_MOUSEMOTION, x0 + (x1 - x0) * i / 10, y0 + (y1 - y0) * i / 10);
    mouse(SDL_MOUSEBUTTONUP, x1, y1);
  }
  // Steps no frame, so the checks after a call see what the translator passed on at once.
  void window_event(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    send(e);
  }

  engine::Engine engine;
  // Constructed from the engine, so it must stay declared below it: members are built in order.
  engine::sdl::EventTranslator translator{engine};
  engine::world::Camera* camera = nullptr;
  engine::world::TouchInputController* touch = nullptr;
  engine::world::CameraController* controller = nullptr;
  std::vector<Vec2> clicks;
};

TEST_F(EventTranslatorTest, ClickIsATapAtTheScreenPixelUnderTheMouse) {
  mouse(SDL_MOUSEBUTTONDOWN, 135, 240);
  mouse(SDL_MOUSEBUTTONUP, 135, 240);
  ASSERT_EQ(clicks.size(), 1u);
  // Window (135, 240) from the top-left is pixel (270, 1920 - 480) from the bottom-left.
  EXPECT_EQ(clicks[0], (Vec2{270, 1440}));

  SDL_Event right{};
  right.type = SDL_MOUSEBUTTONDOWN;
  right.button.button = SDL_BUTTON_RIGHT;
  EXPECT_FALSE(translator.translate(right)) << "only the left button touches";
}

TEST_F(EventTranslatorTest, AGameDrawnSmallerThanTheWindowIsTappedWhereItShows) {
  // A 270 × 270 screen scaled up into the middle band of the 1080 × 1920 drawable (1080 × 1080
  // from pixel row 420, window row 210).
  engine.screen().set_size(270, 270);
  // Each screen pixel covers 4 drawable pixels, or 2 window units, a side. Window (54, 264) is 54
  // / 2 = 27 across and (264 - 210) / 2 = 27 down, so 270 - 27 = 243 up.
  translator.set_screen_view(engine::sdl::fit_inside(270, 270, 1080, 1920), 270, 270);
  frame();
  struct Case {
    int x, y;  // window
    Vec2 at;   // screen
  } cases[] = {{270, 480, {135, 135}}, {0, 210, {0, 270}}, {540, 750, {270, 0}}, {54, 264, {27, 243}}};
  for (const Case& c : cases) {
    clicks.clear();
    mouse(SDL_MOUSEBUTTONDOWN, c.x, c.y);
    mouse(SDL_MOUSEBUTTONUP, c.x, c.y);
    frame();
    ASSERT_EQ(clicks.size(), 1u) << c.x << ", " << c.y;
    EXPECT_EQ(clicks[0], c.at) << c.x << ", " << c.y;
  }
}

TEST_F(EventTranslatorTest, DragPansTheCameraWithTheFinger) {
  const engine::Vec3 before = camera->transform().position();
  // Taken before the drag, because the same pixel gives another world point once the camera has
  // moved.
  const Vec2 grabbed = camera->screen_to_world(translator.to_screen(200, 500));
  drag(200, 500, 300, 300);
  EXPECT_TRUE(clicks.empty()) << "a drag is no tap";
  const engine::Vec3 after = camera->transform().position();
  EXPECT_LT(after.x, before.x) << "dragging right moves the view left";
  EXPECT_LT(after.y, before.y) << "dragging up moves the view down";
  // The world point grabbed stays under the finger.
  const Vec2 under = camera->screen_to_world(translator.to_screen(300, 300));
  EXPECT_NEAR(under.x, grabbed.x, 0.05f);
  EXPECT_NEAR(under.y, grabbed.y, 0.05f);
}

TEST_F(EventTranslatorTest, WheelAndCtrlDragZoom) {
  const float start = camera->orthographic_size;
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 1;
  wheel.wheel.preciseY = 1;
  send(wheel);
  frame();
  const float after_wheel = camera->orthographic_size;
  EXPECT_LT(after_wheel, start) << "turning the wheel away zooms in";

  // Ctrl + drag away from the press point spreads two fingers: a pinch that zooms in further.
  SDL_SetModState(KMOD_LCTRL);
  drag(270, 480, 370, 480);
  EXPECT_TRUE(clicks.empty());
  EXPECT_LT(camera->orthographic_size, after_wheel);
  // The drag has already run the release's own frame; the touches are counted one frame later.
  frame();
  EXPECT_EQ(engine.input().touch_count(), 0) << "both fingers are lifted at the release";
}

TEST_F(EventTranslatorTest, WindowEventsReachTheApplication) {
  auto& app = engine.service<engine::Application>();
  window_event(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_FALSE(app.is_focused());
  window_event(SDL_WINDOWEVENT_FOCUS_GAINED);
  EXPECT_TRUE(app.is_focused());
  window_event(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_TRUE(app.is_paused());
  window_event(SDL_WINDOWEVENT_RESTORED);
  EXPECT_FALSE(app.is_paused());

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  send(quit);
  EXPECT_TRUE(app.quit_requested());
}

TEST_F(EventTranslatorTest, KeysReachTheGameByNameUnlessTheOverlayTypes) {
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_s;
  send(key);
  frame();
  EXPECT_TRUE(engine.input().key_down("S"));

  // With forwarding off the key-up never reaches the game's input, so S, pressed above, still
  // counts as held.
  translator.forward_keys = false;
  key.type = SDL_KEYUP;
  send(key);
  frame();
  EXPECT_TRUE(engine.input().key("S")) << "the release went to the overlay";
}

}  // namespace
