#include "backends/sdl/desktop.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "backends/sdl/frame_pacing.hpp"
#include "backends/sdl/mixer_audio_backend.hpp"
#include "backends/sdl/music_cache.hpp"
#include "backends/sdl/screenshot.hpp"
#include "engine/core/log.hpp"
#include "engine/core/probes.hpp"
#include "engine/device/application.hpp"
#include "engine/device/audio_clip.hpp"
#include "engine/device/audio_listener.hpp"
#include "engine/device/quality_settings.hpp"
#include "engine/device/recording_audio_backend.hpp"

namespace engine::sdl {

std::unique_ptr<Desktop> Desktop::open(const WindowOptions& options, std::string& error,
                                       std::vector<std::string> pictures) {
  auto window = Window::open(options, error);
  if (!window) return nullptr;
  return std::unique_ptr<Desktop>(new Desktop(std::move(window), std::move(pictures)));
}

Desktop::Desktop(std::unique_ptr<Window> window, std::vector<std::string> pictures)
    : window_(std::move(window)), atlas_(FontPaths{}, std::move(pictures)) {
  renderer_ = std::make_unique<Renderer>(window_->sdl_renderer(), atlas_, text_);
  overlay_ = std::make_unique<DevOverlay>(window_->sdl_window(), window_->sdl_renderer());
  text_.install_measurer();
  atlas_.start();
  frame_started_ = now_seconds();
}

Desktop::~Desktop() {
  detach();
  log::info(fmt::format("Kept pictures took at most {:.1f} MB",
                        static_cast<double>(renderer_->kept_looks().peak_bytes()) / (1 << 20)));
  overlay_.reset();
  renderer_->release_textures();
  scaled_.release();
  atlas_.release_textures();
  text_.release_textures();
}

double Desktop::now_seconds() const {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

void Desktop::attach(Engine& engine, const std::filesystem::path& sounds_dir) {
  detach();
  engine_ = &engine;
  engine.input().has_mouse = true;
  translator_ = std::make_unique<EventTranslator>(engine);
  follow_window_size();
  engine.screen().fullscreen = (SDL_GetWindowFlags(window_->sdl_window()) & SDL_WINDOW_FULLSCREEN) != 0;
  engine.screen().resolution_handler = [this](int w, int h, bool full) { request_resolution(w, h, full); };

  auto& app = engine.service<Application>();
  if (app.platform == "Headless") app.platform = "Desktop";
  app.url_opener = [](const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
      log::warning(std::string("Could not open ") + url + ": " + SDL_GetError());
  };
  engine.service<Probes>().screenshot = [this](const std::string& file) { return screenshot(file); };
  if (auto audio = MixerAudioBackend::open(sounds_dir, engine.service<AudioClipLibrary>())) {
    if (const auto music = rendered_music_folder(); !music.empty())
      audio->load_folder(music, engine.service<AudioClipLibrary>());
    engine.service<AudioListener>().set_backend(std::move(audio));
  }
}

void Desktop::detach() {
  if (!engine_) return;
  engine_->screen().resolution_handler = nullptr;
  engine_->service<Probes>().screenshot = nullptr;
  engine_->service<Application>().url_opener = nullptr;
  // The mixer closes with the listener's backend; hand the listener a silent one now so no sound
  // outlives the window.
  engine_->service<AudioListener>().set_backend(std::make_shared<RecordingAudioBackend>());
  translator_.reset();
  engine_ = nullptr;
}

SDL_Point Desktop::frame_size() const {
  if (requested_size_) return *requested_size_;
  int w = 1, h = 1;
  window_->drawable_size(w, h);
  return {w, h};
}

void Desktop::request_resolution(int w, int h, bool fullscreen) {
  // A phone asks for a lower resolution "full screen", its only mode; here the window stays as
  // the player has it and the game is drawn at that size and scaled up to it. A windowed request
  // sizes the window itself, and a request for the window's own size hands the size back to it.
  requested_size_.reset();
  if (!fullscreen) {
    window_->apply_window_size(w, h);
  } else {
    const SDL_Point window = frame_size();
    if (w > 0 && h > 0 && (w != window.x || h != window.y))
      requested_size_ = SDL_Point{std::min(w, 16384), std::min(h, 16384)};
  }
  if (engine_)
    engine_->screen().fullscreen = (SDL_GetWindowFlags(window_->sdl_window()) & SDL_WINDOW_FULLSCREEN) != 0;
  follow_window_size();
}

void Desktop::follow_window_size() {
  int ww = 1, wh = 1, dw = 1, dh = 1;
  window_->window_size(ww, wh);
  window_->drawable_size(dw, dh);
  const SDL_Point size = frame_size();
  if (translator_) {
    translator_->set_geometry(ww, wh, dw, dh);
    if (requested_size_) translator_->set_screen_view(fit_inside(size.x, size.y, dw, dh), size.x, size.y);
  }
  if (!engine_) return;
  Screen& screen = engine_->screen();
  const Vec2 before = screen.size();
  if (static_cast<int>(before.x) == size.x && static_cast<int>(before.y) == size.y) return;
  // A safe area (from the device profile) keeps its place on the screen as the window resizes.
  const Rect area = screen.safe_area();
  const bool partial = area != Rect{0, 0, before.x, before.y};
  screen.set_size(size.x, size.y);
  if (partial && before.x > 0 && before.y > 0) {
    const float sx = static_cast<float>(size.x) / before.x, sy = static_cast<float>(size.y) / before.y;
    screen.set_safe_area({area.x * sx, area.y * sy, area.w * sx, area.h * sy});
  }
}

void Desktop::follow_quality() {
  auto& quality = engine_->service<QualitySettings>();
  window_->set_vsync(quality.vsync_count() > 0);
}

void Desktop::pump_events() {
  frame_started_ = now_seconds();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F1 && !event.key.repeat) {
      overlay_->toggle();
      show_again_ = true;  // the overlay's pixels go with the next frame
    }
    if (overlay_->handle(event)) continue;
    if (event.type == SDL_WINDOWEVENT) on_window_event(event.window.event);
    if (translator_) {
      translator_->forward_keys = !overlay_->wants_keyboard();
      translator_->translate(event);
    }
  }
  follow_window_size();
}

void Desktop::on_window_event(Uint8 what) {
  if (what == SDL_WINDOWEVENT_SIZE_CHANGED) follow_window_size();
  // The window system may have dropped what the window showed: the next frame shows it again
  // even when nothing in the game changed.
  if (what == SDL_WINDOWEVENT_EXPOSED || what == SDL_WINDOWEVENT_SHOWN || what == SDL_WINDOWEVENT_RESTORED ||
      what == SDL_WINDOWEVENT_SIZE_CHANGED)
    show_again_ = true;
}

bool Desktop::draw_frame(bool only_if_changed) {
  if (!engine_) return false;
  if (atlas_.upload(window_->sdl_renderer()) && !atlas_announced_) {
    atlas_announced_ = true;
    log::info(fmt::format("Atlas ready: {} pages built in {:.0f} ms", atlas_.page_count(),
                          atlas_.build_seconds() * 1000));
  }
  SDL_Renderer* renderer = window_->sdl_renderer();
  SDL_SetRenderTarget(renderer, nullptr);
  int w = 1, h = 1;
  window_->drawable_size(w, h);
  const SDL_Point size = frame_size();
  SDL_Texture* lower = scaled_.target(renderer, size.x, size.y, w, h);
  const SDL_Point drawn = lower ? size : SDL_Point{w, h};
  SDL_SetRenderTarget(renderer, lower);
  bool drew = true;
  if (only_if_changed)
    drew = renderer_->draw_if_changed(*engine_, drawn.x, drawn.y);
  else
    renderer_->draw(*engine_, drawn.x, drawn.y);
  SDL_SetRenderTarget(renderer, nullptr);
  if (drew && lower) scaled_.show(renderer, fit_inside(size.x, size.y, w, h));
  return drew;
}

void Desktop::present(double frame_seconds) {
  if (!engine_) return;
  follow_quality();
  last_frame_seconds_ = frame_seconds;
  // The overlay redraws itself every frame; without it, a frame that would look as the one shown
  // last is neither drawn nor shown, and the loop waits for input instead.
  resting_ = !draw_frame(!overlay_->visible() && !show_again_);
  if (resting_) {
    if (rest_started_ < 0) rest_started_ = now_seconds();
    return;
  }
  rest_started_ = -1;
  show_again_ = false;
  overlay_->draw(*engine_, frame_seconds, renderer_->stats());
  SDL_RenderPresent(window_->sdl_renderer());
  ++presented_;
}

std::string Desktop::screenshot(const std::string& file) {
  if (!engine_) return "no game to take a picture of";
  // Screenshots show the final art, not the placeholders of the first frames.
  atlas_.finish(window_->sdl_renderer());
  draw_frame();
  overlay_->draw(*engine_, last_frame_seconds_, renderer_->stats());
  std::string error = save_png(window_->sdl_renderer(), file);
  if (error.empty()) log::info("Screenshot written to " + file);
  return error;
}

void Desktop::wait_for_next_frame() {
  if (!engine_) return;
  const int target = engine_->service<Application>().target_frame_rate;
  const int vsync = engine_->service<QualitySettings>().vsync_count();
  const double now = now_seconds();
  const double interval = frame_interval(target, vsync, window_->refresh_hz());
  const double wait = remaining_wait(paced_interval(interval, rest_started_ < 0 ? 0 : now - rest_started_),
                                     now - frame_started_);
  if (wait <= 0) return;
  // A resting screen wakes at once for input; a moving one keeps its pace.
  if (resting_)
    SDL_WaitEventTimeout(nullptr, static_cast<int>(wait * 1000));
  else
    SDL_Delay(static_cast<Uint32>(wait * 1000));
}

}  // namespace engine::sdl
