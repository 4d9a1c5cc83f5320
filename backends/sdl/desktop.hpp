#pragma once
// The desktop front end around one engine: the window and its renderer, the atlas and texts,
// input translation, the sound card and the developer overlay. The host's loop calls
// pump_events(), steps the engine, then present() and wait_for_next_frame().

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backends/sdl/atlas.hpp"
#include "backends/sdl/dev_overlay.hpp"
#include "backends/sdl/event_translator.hpp"
#include "backends/sdl/renderer.hpp"
#include "backends/sdl/scaled_frame.hpp"
#include "backends/sdl/text_painter.hpp"
#include "backends/sdl/window.hpp"

namespace engine::sdl {

class Desktop {
 public:
  // Null with `error` set when no window can be made. Texts measure with the real font from here
  // on, so open the desktop before the game builds its first scene. The atlas holds only
  // `pictures` when it names any (see build_atlas_pages).
  static std::unique_ptr<Desktop> open(const WindowOptions& options, std::string& error,
                                       std::vector<std::string> pictures = {});
  ~Desktop();
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  // Wires the engine's screen, input, audio, screenshot slot and URL opener to this desktop.
  void attach(Engine& engine, const std::filesystem::path& sounds_dir);
  // Must run before the engine goes away.
  void detach();

  // Queues this frame's input for the engine; F1 toggles the overlay.
  void pump_events();
  // Draws the engine's frame (and the overlay) and shows it, unless it would look exactly as the
  // frame shown last.
  void present(double frame_seconds);
  // Sleeps out the rest of the frame as the target frame rate and vertical sync say; after a
  // frame that showed nothing new, input ends the wait early, and after a while of them the
  // frames come less often (see paced_interval).
  void wait_for_next_frame();
  // Draws the frame again, with the overlay when it shows, and writes it as a PNG. Empty on
  // success, else the error.
  std::string screenshot(const std::string& file);

  double now_seconds() const;
  Window& window() { return *window_; }
  Atlas& atlas() { return atlas_; }
  const FrameStats& stats() const { return renderer_->stats(); }
  const Renderer& renderer() const { return *renderer_; }
  // The pixels the game is drawn at: the window's own, or the lower resolution the game asked
  // for, which is then scaled up to the window.
  SDL_Point frame_size() const;
  // Frames shown in the window so far, and whether the last one rested (showed nothing new).
  std::uint64_t presented() const { return presented_; }
  bool resting() const { return resting_; }

 private:
  Desktop(std::unique_ptr<Window> window, std::vector<std::string> pictures);
  void follow_window_size();
  void request_resolution(int w, int h, bool fullscreen);
  void follow_quality();
  void on_window_event(Uint8 what);
  // Returns whether it drew.
  bool draw_frame(bool only_if_changed = false);

  std::unique_ptr<Window> window_;
  Atlas atlas_;
  TextPainter text_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<DevOverlay> overlay_;
  std::unique_ptr<EventTranslator> translator_;
  std::optional<SDL_Point> requested_size_;  // none: the game draws at the window's size
  ScaledFrame scaled_;
  Engine* engine_ = nullptr;
  double frame_started_ = 0;
  double last_frame_seconds_ = 0;
  bool atlas_announced_ = false;
  bool show_again_ = true;
  bool resting_ = false;
  double rest_started_ = -1;  // when the frames began to show nothing new; -1 while they do
  std::uint64_t presented_ = 0;
};

}  // namespace engine::sdl
