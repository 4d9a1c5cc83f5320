#pragma once
// Where sounds go: the desktop plays them through the sound card, headless runs and tests record
// them. The engine keeps the timing (when a clip has finished) itself, so a backend only starts,
// stops and mixes.
//
// Channel ids are handed out by the backend and never reused within a run: a source may still
// stop a channel whose sound has just ended, and that must not cut off a newer sound. A backend
// that cannot play (no audio device, every channel busy) returns no_channel and the game runs on
// silently.

namespace engine {

struct AudioClip;

using AudioChannel = int;
inline constexpr AudioChannel no_channel = 0;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Volumes are 0..1; the master volume applies on top. While the output is paused, a sound
  // started now starts paused.
  virtual AudioChannel play(const AudioClip& clip, float volume, bool loop, float pitch) = 0;
  // A fire-and-forget sound layered over whatever the source is already playing.
  virtual AudioChannel play_one_shot(const AudioClip& clip, float volume, float pitch) = 0;
  virtual void stop(AudioChannel channel) = 0;
  virtual void pause(AudioChannel channel) = 0;
  virtual void resume(AudioChannel channel) = 0;
  virtual void set_volume(AudioChannel channel, float volume) = 0;

  virtual void set_master_volume(float volume) = 0;
  // Holds or releases every sound at once.
  virtual void set_paused(bool paused) = 0;
};

}  // namespace engine
