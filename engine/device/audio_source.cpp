/*
 * Starts sounds on the listener's backend and works out from clip lengths when they end, without
 * asking the backend. Each sound is a voice with an end in source time, a clock that stops with
 * the listener's pause and with this source's own. Ended voices are dropped lazily, when a later
 * call needs the list, so no update per frame is required.
 */
#include "engine/device/audio_source.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/device/audio_listener.hpp"

namespace engine {

AudioListener& AudioSource::listener() const { return engine().service<AudioListener>(); }

double AudioSource::source_time() const {
  const double now = listener().audio_time();
  return now - paused_total_ - (paused_ ? now - paused_since_ : 0);
}

double AudioSource::ends_at(const AudioClip& c) const {
  // Zero or negative pitch is timed as 1, which also avoids dividing by zero. A 3 s clip at pitch
  // 1.5 ends 2 s from now.
  const double speed = pitch > 0 ? pitch : 1;
  return source_time() + c.length_seconds / speed;
}

void AudioSource::forget_ended_voices() {
  const double now = source_time();
  if (own_ && !sounding(*own_, now)) own_.reset();
  std::erase_if(one_shots_, [&](const Voice& v) { return !sounding(v, now); });
}

float AudioSource::output_volume(float scale) const {
  // The product is clamped, not the scale: volume 0.4 with scale 2 gives 0.8, and volume 1 with
  // scale 2 gives 1.
  return mute_ ? 0.f : std::clamp(volume_ * scale, 0.f, 1.f);
}

// One-shots sound through the source, so its volume and mute reach them too.
void AudioSource::apply_volume() {
  // With no voices there is nothing to update, and the listener is not looked up at all.
  if (!own_ && one_shots_.empty()) return;
  forget_ended_voices();
  if (own_) listener().backend().set_volume(own_->channel, output_volume(1));
  for (const Voice& v : one_shots_) listener().backend().set_volume(v.channel, output_volume(v.volume_scale));
}

void AudioSource::set_volume(float volume) {
  const float clamped = std::clamp(volume, 0.f, 1.f);
  if (clamped == volume_) return;
  volume_ = clamped;
  apply_volume();
}

void AudioSource::set_mute(bool mute) {
  if (mute == mute_) return;
  mute_ = mute;
  apply_volume();
}

void AudioSource::play() {
  if (!clip) return;
  if (own_) listener().backend().stop(own_->channel);
  own_.reset();
  // The old clip is already gone by now, so this resumes only the one-shots that were paused with
  // it.
  if (paused_) unpause();
  const AudioChannel channel = listener().backend().play(*clip, output_volume(1), loop, pitch);
  own_ = Voice{channel, ends_at(*clip), loop, 1};
}

void AudioSource::play_one_shot(const AudioClipPtr& one_shot, float volume_scale) {
  if (!one_shot) return;
  forget_ended_voices();
  const float scale = std::max(volume_scale, 0.f);
  const AudioChannel channel = listener().backend().play_one_shot(*one_shot, output_volume(scale), pitch);
  // The scale is kept with the voice so that apply_volume() can recompute its level after a volume
  // or mute change.
  one_shots_.push_back({channel, ends_at(*one_shot), false, scale});
}

void AudioSource::stop() {
  if (!own_ && one_shots_.empty() && !paused_) return;
  forget_ended_voices();
  if (own_) listener().backend().stop(own_->channel);
  for (const Voice& v : one_shots_) listener().backend().stop(v.channel);
  own_.reset();
  one_shots_.clear();
  // Closes the open pause, so the next play starts on a running clock.
  if (paused_) {
    paused_total_ += listener().audio_time() - paused_since_;
    paused_ = false;
  }
}

void AudioSource::pause() {
  // Ended voices go first; otherwise a source whose sounds have all run out could still become
  // paused.
  forget_ended_voices();
  if (paused_ || (!own_ && one_shots_.empty())) return;
  paused_ = true;
  paused_since_ = listener().audio_time();
  if (own_) listener().backend().pause(own_->channel);
  for (const Voice& v : one_shots_) listener().backend().pause(v.channel);
}

void AudioSource::unpause() {
  if (!paused_) return;
  paused_total_ += listener().audio_time() - paused_since_;
  paused_ = false;
  if (own_) listener().backend().resume(own_->channel);
  for (const Voice& v : one_shots_) listener().backend().resume(v.channel);
}

bool AudioSource::is_playing() const {
  if (paused_) return false;
  // A const query, so it tests each voice against the clock instead of removing the ended ones.
  const double now = source_time();
  if (own_ && sounding(*own_, now)) return true;
  return std::any_of(one_shots_.begin(), one_shots_.end(), [&](const Voice& v) { return sounding(v, now); });
}

void AudioSource::on_shown() {
  if (play_on_awake && clip) play();
}

void AudioSource::on_hidden() { stop(); }

void AudioSource::on_destroyed() { stop(); }

}  // namespace engine
