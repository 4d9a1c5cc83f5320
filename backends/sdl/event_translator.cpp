/*
 * Maps mouse, finger, wheel, key and window events onto queued engine input and calls on the
 * Application. Positions pass through two scalings: window coordinates to drawable pixels, then to
 * the engine's screen with y turned upward. A mouse press runs through mouse_down, mouse_move and
 * mouse_up, which share the pressed and pinching flags and the pinch anchor, while fingers_ keeps
 * each finger's touch id from down to up. set_screen_view has to follow set_geometry, which resets
 * the view to the whole drawable.
 */
#include "backends/sdl/event_translator.hpp"

#include "engine/device/application.hpp"

namespace engine::sdl {
namespace {

// Touch ids the mouse uses; free_touch_id() passes over them while a press holds them.
constexpr int mouse_touch = 0;
constexpr int mirrored_touch = 1;

}  // namespace

// SDL's codes for letters, digits and F1 to F12 each run consecutively, so the offset gives the
// name: SDLK_F5 is 4 past SDLK_F1 and becomes "F5". Keypad digits have other codes and give "".
std::string key_name(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return std::string(1, static_cast<char>('A' + (key - SDLK_a)));
  if (key >= SDLK_0 && key <= SDLK_9) return std::string(1, static_cast<char>('0' + (key - SDLK_0)));
  if (key >= SDLK_F1 && key <= SDLK_F12) {
    // Appended rather than concatenated: g++ 12 warns falsely about "F" + std::to_string when
    // optimising.
    std::string name = "F";
    name += std::to_string(1 + (key - SDLK_F1));
    return name;
  }
  switch (key) {
    case SDLK_ESCAPE: return "Escape";
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return "Return";
    case SDLK_SPACE: return "Space";
    default: return "";
  }
}

void EventTranslator::set_geometry(int window_w, int window_h, int drawable_w, int drawable_h) {
  // Sizes are kept at 1 or more because the conversions below divide by them.
  window_w_ = std::max(1, window_w);
  window_h_ = std::max(1, window_h);
  drawable_w_ = std::max(1, drawable_w);
  drawable_h_ = std::max(1, drawable_h);
  set_screen_view({0, 0, drawable_w_, drawable_h_}, drawable_w_, drawable_h_);
}

void EventTranslator::set_screen_view(const SDL_Rect& shown, int screen_w, int screen_h) {
  shown_ = {shown.x, shown.y, std::max(1, shown.w), std::max(1, shown.h)};
  screen_w_ = std::max(1, screen_w);
  screen_h_ = std::max(1, screen_h);
}

// With a 1000 x 500 screen shown at (0, 100) in 2000 x 1000 pixels, drawable point (500, 300)
// gives x = 250 and y = 500 - 200 * 0.5 = 400. Points outside the shown rectangle are not clamped
// and fall outside the screen's range.
Vec2 EventTranslator::from_drawable(float x, float y) const {
  const float sx = static_cast<float>(screen_w_) / static_cast<float>(shown_.w);
  const float sy = static_cast<float>(screen_h_) / static_cast<float>(shown_.h);
  return {(x - static_cast<float>(shown_.x)) * sx,
          static_cast<float>(screen_h_) - (y - static_cast<float>(shown_.y)) * sy};
}

Vec2 EventTranslator::to_screen(float window_x, float window_y) const {
  const float sx = static_cast<float>(drawable_w_) / static_cast<float>(window_w_);
  const float sy = static_cast<float>(drawable_h_) / static_cast<float>(window_h_);
  return from_drawable(window_x * sx, window_y * sy);
}

bool EventTranslator::translate(const SDL_Event& event) {
  Input& input = engine_.input();
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      // Touch screens also send mouse events; their fingers arrive on their own.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return false;
      mouse_down(to_screen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)),
                 (SDL_GetModState() & KMOD_CTRL) != 0);
      return true;
    case SDL_MOUSEMOTION:
      // Motion counts only during a press taken here, so the engine gets no hover moves. The
      // release below has the same condition, so no Up is queued without its Down.
      if (event.motion.which == SDL_TOUCH_MOUSEID || !mouse_down_) return false;
      mouse_move(to_screen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      return true;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !mouse_down_)
        return false;
      mouse_up(to_screen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      return true;
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) return false;
      float delta = event.wheel.preciseY;
      // SDL marks the wheel as flipped when the system reverses scrolling; negating gives the
      // engine one direction on every setup.
      if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) delta = -delta;
      input.queue_wheel(delta);
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: finger(event.tfinger); return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // SDL repeats the down event of a held key; dropping repeats leaves one down per press.
      if (!forward_keys || event.key.repeat) return false;
      const std::string name = key_name(event.key.keysym.sym);
      if (name.empty()) return false;
      input.queue_key(name, event.type == SDL_KEYDOWN);
      return true;
    }
    case SDL_WINDOWEVENT: {
      auto& app = engine_.service<Application>();
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: app.set_focused(true); return true;
        case SDL_WINDOWEVENT_FOCUS_LOST: app.set_focused(false); return true;
        // Minimising pauses the application, while losing focus alone does not.
        case SDL_WINDOWEVENT_MINIMIZED: app.set_paused(true); return true;
        case SDL_WINDOWEVENT_RESTORED: app.set_paused(false); return true;
        default: return false;
      }
    }
    case SDL_QUIT: engine_.service<Application>().quit(); return true;
    default: return false;
  }
}

void EventTranslator::mouse_down(Vec2 at, bool pinch) {
  Input& input = engine_.input();
  mouse_down_ = true;
  // Ctrl is read only at the press, so letting it go during the drag does not turn a pinch into a
  // plain drag.
  pinching_ = pinch;
  press_at_ = at;
  if (!pinch) {
    input.queue_pointer({PointerEvent::Type::Down, mouse_touch, at});
    return;
  }
  // Two fingers start apart, on either side of the press point, and then move as mirror images.
  pinch_anchor_ = at;
  const Vec2 offset{pinch_start_radius(), 0};
  input.queue_pointer({PointerEvent::Type::Down, mouse_touch, at + offset});
  input.queue_pointer({PointerEvent::Type::Down, mirrored_touch, at - offset});
}

void EventTranslator::mouse_move(Vec2 at) {
  Input& input = engine_.input();
  if (!pinching_) {
    input.queue_pointer({PointerEvent::Type::Move, mouse_touch, at});
    return;
  }
  // The first finger stays one radius right of the cursor and the second is its reflection through
  // the anchor. With radius 100 and a press at x = 500, dragging to 550 puts them at 650 and 350,
  // so the gap grows from 200 to 300.
  const Vec2 finger = at + Vec2{pinch_start_radius(), 0};
  input.queue_pointer({PointerEvent::Type::Move, mouse_touch, finger});
  input.queue_pointer({PointerEvent::Type::Move, mirrored_touch, pinch_anchor_ * 2 - finger});
}

void EventTranslator::mouse_up(Vec2 at) {
  Input& input = engine_.input();
  mouse_down_ = false;
  if (!pinching_) {
    input.queue_pointer({PointerEvent::Type::Up, mouse_touch, at});
    return;
  }
  // Same positions as in mouse_move, so lifting the fingers adds no jump to the pinch.
  const Vec2 finger = at + Vec2{pinch_start_radius(), 0};
  input.queue_pointer({PointerEvent::Type::Up, mouse_touch, finger});
  input.queue_pointer({PointerEvent::Type::Up, mirrored_touch, pinch_anchor_ * 2 - finger});
  pinching_ = false;
}

// Gives the lowest id not in use: with the mouse pinching on 0 and 1 and a finger on 2, the next
// finger gets 3.
int EventTranslator::free_touch_id() const {
  for (int id = 0;; ++id) {
    if (mouse_down_ && (id == mouse_touch || (pinching_ && id == mirrored_touch))) continue;
    bool taken = false;
    for (const auto& [finger, used] : fingers_) taken = taken || used == id;
    if (!taken) return id;
  }
}

// A finger keeps the id it got on landing until it lifts. Its position scales straight to drawable
// pixels (0.5 of a 2000-pixel width is 1000), so it skips the window step of to_screen().
void EventTranslator::finger(const SDL_TouchFingerEvent& f) {
  // Finger positions come normalised to the window.
  const Vec2 at = from_drawable(f.x * static_cast<float>(drawable_w_), f.y * static_cast<float>(drawable_h_));
  Input& input = engine_.input();
  auto it = fingers_.find(f.fingerId);
  if (f.type == SDL_FINGERDOWN) {
    // A second down for a finger already tracked is ignored, or it would take another id.
    if (it != fingers_.end()) return;
    const int id = free_touch_id();
    fingers_[f.fingerId] = id;
    input.queue_pointer({PointerEvent::Type::Down, id, at});
    return;
  }
  // Moves and lifts of a finger whose down was not recorded are dropped.
  if (it == fingers_.end()) return;
  if (f.type == SDL_FINGERMOTION) {
    input.queue_pointer({PointerEvent::Type::Move, it->second, at});
  } else {
    input.queue_pointer({PointerEvent::Type::Up, it->second, at});
    // Frees the id for the next finger; it must follow the Up, which still reads it.
    fingers_.erase(it);
  }
}

}  // namespace engine::sdl
