/*
 * Keeps the global volume, pause and audio clock, and passes volume and pause on to the installed
 * backend. The clock is worked out on demand from real time, so it needs no step per frame.
 */
#include "engine/device/audio_listener.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/device/recording_audio_backend.hpp"

namespace engine {

AudioListener::AudioListener(Engine& engine)
    : engine_(engine), backend_(std::make_shared<RecordingAudioBackend>()) {}

double AudioListener::real_now() const { return engine_.time().realtime_since_startup(); }

void AudioListener::set_volume(float volume) {
  volume_ = std::clamp(volume, 0.f, 1.f);
  backend_->set_master_volume(volume_);
}

void AudioListener::set_paused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  if (paused) {
    paused_since_ = real_now();
  } else {
    paused_total_ += real_now() - paused_since_;
  }
  backend_->set_paused(paused);
}

void AudioListener::set_backend(std::shared_ptr<AudioBackend> backend) {
  if (!backend) return;
  backend_ = std::move(backend);
  backend_->set_master_volume(volume_);
  if (paused_) backend_->set_paused(true);
}

double AudioListener::audio_time() const {
  const double now = real_now();
  // Paused at 10 s and read at 12 s: 12 - 0 - 2 = 10, so the clock stands still. Resuming at 15 s
  // adds 5 to the total, and it runs on from 10.
  return now - paused_total_ - (paused_ ? now - paused_since_ : 0);
}

}  // namespace engine
