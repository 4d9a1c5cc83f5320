#pragma once
// Plays the game's sounds through the sound card with SDL_mixer. The engine's sources and
// listener keep all the rules (volume, mute, loops, one-shots, pause); this only starts, stops and
// mixes. Channel ids are our own and never reused, so stopping a sound that has already ended
// cannot cut off the newer sound now playing on the same mixer channel.
//
// Pitch is not supported by the mixer: sounds play at their recorded speed (their timing in the
// engine still follows the pitch).

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/device/audio_backend.hpp"
#include "engine/device/audio_clip.hpp"

struct Mix_Chunk;

namespace engine::sdl {

class MixerAudioBackend : public AudioBackend {
 public:
  // Opens the audio device and decodes every .wav of `sounds_dir`, registering clips the library
  // lacks. Null, with one log line, when there is no usable device: the game then runs silent.
  static std::shared_ptr<MixerAudioBackend> open(const std::filesystem::path& sounds_dir,
                                                 AudioClipLibrary& clips);
  ~MixerAudioBackend() override;
  MixerAudioBackend(const MixerAudioBackend&) = delete;
  MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

  AudioChannel play(const AudioClip& clip, float volume, bool loop, float pitch) override;
  AudioChannel play_one_shot(const AudioClip& clip, float volume, float pitch) override;
  void stop(AudioChannel channel) override;
  void pause(AudioChannel channel) override;
  void resume(AudioChannel channel) override;
  void set_volume(AudioChannel channel, float volume) override;
  void set_master_volume(float volume) override;
  void set_paused(bool paused) override;

  // Decodes every .wav of another folder as well (the rendered music loops).
  void load_folder(const std::filesystem::path& dir, AudioClipLibrary& clips);

  std::size_t clip_count() const { return chunks_.size(); }
  // Whether the mixer is sounding this channel right now (held sounds count as sounding).
  bool sounding(AudioChannel channel) const;
  bool held(AudioChannel channel) const;

 private:
  MixerAudioBackend() = default;
  // The mixer channel still playing our channel, or -1.
  int mixer_channel(AudioChannel channel) const;

  struct Slot {
    AudioChannel owner = no_channel;
    bool paused = false;
  };
  std::unordered_map<std::string, Mix_Chunk*> chunks_;
  std::vector<Slot> slots_;
  AudioChannel last_channel_ = no_channel;
  bool all_paused_ = false;
};

}  // namespace engine::sdl
