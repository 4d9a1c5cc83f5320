#pragma once
// The audio backend of headless runs and tests: plays nothing and remembers every call, so a test
// or a scenario can check what was played, how loud, looping or not.

#include <string>
#include <string_view>
#include <vector>

#include "engine/device/audio_backend.hpp"

namespace engine {

struct AudioCall {
  enum class Kind { Play, OneShot, Stop, Pause, Resume, Volume, MasterVolume, PauseAll, ResumeAll };
  Kind kind = Kind::Play;
  AudioChannel channel = no_channel;
  std::string clip;  // Play and OneShot
  float volume = 0;  // Play, OneShot, Volume, MasterVolume
  bool loop = false;
  float pitch = 1;
  bool one_shot() const { return kind == Kind::OneShot; }
};

const char* audio_call_kind_name(AudioCall::Kind kind);

class RecordingAudioBackend : public AudioBackend {
 public:
  AudioChannel play(const AudioClip& clip, float volume, bool loop, float pitch) override;
  AudioChannel play_one_shot(const AudioClip& clip, float volume, float pitch) override;
  void stop(AudioChannel channel) override;
  void pause(AudioChannel channel) override;
  void resume(AudioChannel channel) override;
  void set_volume(AudioChannel channel, float volume) override;
  void set_master_volume(float volume) override;
  void set_paused(bool paused) override;

  const std::vector<AudioCall>& calls() const { return calls_; }
  // Every Play and OneShot call, in order.
  std::vector<AudioCall> plays() const;
  int times_played(std::string_view clip) const;
  float master_volume() const { return master_volume_; }
  bool paused() const { return paused_; }
  void clear() { calls_.clear(); }

 private:
  std::vector<AudioCall> calls_;
  AudioChannel last_channel_ = no_channel;
  float master_volume_ = 1;
  bool paused_ = false;
};

}  // namespace engine
