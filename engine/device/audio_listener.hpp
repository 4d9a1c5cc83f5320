#pragma once
// The game's ears: the global volume and pause, and the backend every sound goes to.
//
// Sounds run on real time, so they carry on while the game clock is paused (time scale 0); only
// the listener's pause holds them. audio_time() is that clock: real seconds during which the
// listener was not paused. Sources time their clips against it.

#include <memory>

#include "engine/device/audio_backend.hpp"

namespace engine {

class Engine;

class AudioListener {
 public:
  // Starts with a recording backend; the desktop app installs the sound-card backend.
  explicit AudioListener(Engine& engine);

  float volume() const { return volume_; }
  void set_volume(float volume);
  bool paused() const { return paused_; }
  void set_paused(bool paused);

  AudioBackend& backend() { return *backend_; }
  // The new backend gets the current master volume and pause at once.
  void set_backend(std::shared_ptr<AudioBackend> backend);

  double audio_time() const;

 private:
  double real_now() const;

  Engine& engine_;
  std::shared_ptr<AudioBackend> backend_;
  float volume_ = 1;
  bool paused_ = false;
  double paused_since_ = 0;
  double paused_total_ = 0;
};

}  // namespace engine
