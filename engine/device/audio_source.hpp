#pragma once
// A component that plays sounds from its object: one clip of its own (play, stop, pause, loop)
// plus any number of one-shots layered over it.
//
// is_playing() turns false once a non-looping clip and every one-shot have run their length
// (divided by the pitch) in audio time; a paused source is not playing. Muted sources keep
// playing silently, so unmuting mid-clip is heard from where the clip has got to. Hiding or
// destroying the object stops everything it plays; showing it again plays the clip from the
// start when play_on_awake is set.

#include <optional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/device/audio_backend.hpp"
#include "engine/device/audio_clip.hpp"

namespace engine {

class AudioListener;

class AudioSource : public Component {
 public:
  AudioClipPtr clip;
  bool loop = false;
  bool play_on_awake = true;
  // Takes effect at the next play.
  float pitch = 1;

  float volume() const { return volume_; }
  void set_volume(float volume);
  bool mute() const { return mute_; }
  void set_mute(bool mute);

  // Restarts the clip when it is already playing.
  void play();
  void play_one_shot(const AudioClipPtr& one_shot, float volume_scale = 1);
  void stop();
  void pause();
  void unpause();
  bool is_playing() const;

 protected:
  void on_shown() override;
  void on_hidden() override;
  void on_destroyed() override;

 private:
  struct Voice {
    AudioChannel channel = no_channel;
    double ends_at = 0;  // source time; looping voices never end
    bool loop = false;
    float volume_scale = 1;
  };

  AudioListener& listener() const;
  // Audio time minus the time this source spent paused.
  double source_time() const;
  // Frame times summed in binary fall a hair short of round numbers (thirty frames of 1/60 s are
  // 0.4999…); a microsecond of slack makes a clip end on the frame its length says.
  static constexpr double end_slack = 1e-6;
  bool sounding(const Voice& v, double now) const { return v.loop || now < v.ends_at - end_slack; }
  double ends_at(const AudioClip& c) const;
  float output_volume(float scale) const;
  void apply_volume();
  void forget_ended_voices();

  // A voice is kept for its length even when the backend could not start it: game logic that
  // waits for a sound to end behaves the same with and without an audio device.
  std::optional<Voice> own_;
  std::vector<Voice> one_shots_;
  float volume_ = 1;
  bool mute_ = false;
  bool paused_ = false;
  double paused_since_ = 0;
  double paused_total_ = 0;
};

}  // namespace engine
