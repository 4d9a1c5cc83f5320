/*
 * Turns each backend call into one record appended to a single list, so the list order is the call
 * order. Both ways of starting a clip draw channels from one rising counter, which lets a later
 * stop, pause or volume record be matched to the play that began it. Channels are not checked, and
 * nothing marks a clip as finished. Clearing the list leaves the counter, master volume and pause
 * state as they are.
 */
#include "engine/device/recording_audio_backend.hpp"

#include <algorithm>

#include "engine/device/audio_clip.hpp"

namespace engine {

const char* audio_call_kind_name(AudioCall::Kind kind) {
  switch (kind) {
    case AudioCall::Kind::Play: return "play";
    case AudioCall::Kind::OneShot: return "one-shot";
    case AudioCall::Kind::Stop: return "stop";
    case AudioCall::Kind::Pause: return "pause";
    case AudioCall::Kind::Resume: return "resume";
    case AudioCall::Kind::Volume: return "volume";
    case AudioCall::Kind::MasterVolume: return "master-volume";
    case AudioCall::Kind::PauseAll: return "pause-all";
    case AudioCall::Kind::ResumeAll: return "resume-all";
  }
  // Reached only by a value outside the enumerators, such as a cast integer; the function must
  // still return a string.
  return "play";
}

namespace {

AudioCall make_call(AudioCall::Kind kind, AudioChannel channel = no_channel, float volume = 0) {
  AudioCall c;
  c.kind = kind;
  c.channel = channel;
  c.volume = volume;
  return c;
}

AudioCall make_play(AudioCall::Kind kind, AudioChannel channel, const AudioClip& clip, float volume,
                    bool loop, float pitch) {
  AudioCall c = make_call(kind, channel, volume);
  // The name is copied into the record, so it can be read after the clip itself is gone.
  c.clip = clip.name;
  c.loop = loop;
  c.pitch = pitch;
  return c;
}

}  // namespace

AudioChannel RecordingAudioBackend::play(const AudioClip& clip, float volume, bool loop, float pitch) {
  // The counter is raised before use, so the first channel is one above `no_channel` and the
  // recorded channel equals the returned one.
  calls_.push_back(make_play(AudioCall::Kind::Play, ++last_channel_, clip, volume, loop, pitch));
  return last_channel_;
}

AudioChannel RecordingAudioBackend::play_one_shot(const AudioClip& clip, float volume, float pitch) {
  calls_.push_back(make_play(AudioCall::Kind::OneShot, ++last_channel_, clip, volume, false, pitch));
  return last_channel_;
}

void RecordingAudioBackend::stop(AudioChannel channel) {
  calls_.push_back(make_call(AudioCall::Kind::Stop, channel));
}

void RecordingAudioBackend::pause(AudioChannel channel) {
  calls_.push_back(make_call(AudioCall::Kind::Pause, channel));
}

void RecordingAudioBackend::resume(AudioChannel channel) {
  calls_.push_back(make_call(AudioCall::Kind::Resume, channel));
}

void RecordingAudioBackend::set_volume(AudioChannel channel, float volume) {
  calls_.push_back(make_call(AudioCall::Kind::Volume, channel, volume));
}

void RecordingAudioBackend::set_master_volume(float volume) {
  // Kept apart from the recorded clip volumes, which stay as passed in and are not scaled by it.
  master_volume_ = volume;
  calls_.push_back(make_call(AudioCall::Kind::MasterVolume, no_channel, volume));
}

void RecordingAudioBackend::set_paused(bool paused) {
  paused_ = paused;
  calls_.push_back(make_call(paused ? AudioCall::Kind::PauseAll : AudioCall::Kind::ResumeAll));
}

std::vector<AudioCall> RecordingAudioBackend::plays() const {
  std::vector<AudioCall> out;
  std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(out), [](const AudioCall& c) {
    return c.kind == AudioCall::Kind::Play || c.kind == AudioCall::Kind::OneShot;
  });
  return out;
}

// Counts exact name matches since the last clear, looping plays once.
int RecordingAudioBackend::times_played(std::string_view clip) const {
  return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const AudioCall& c) {
    return (c.kind == AudioCall::Kind::Play || c.kind == AudioCall::Kind::OneShot) && c.clip == clip;
  }));
}

}  // namespace engine
