/*
 * Builds three audio sources and loads the clips when the component is created, then starts sounds
 * in one of three ways: replacing what a source plays, replacing it with looping on, or handing
 * the clip to play_one_shot. A missing clip or source ends the call in silence. Volume belongs to
 * the source, so it is set before the clip starts and stays there for later sounds. A win also
 * starts a routine that fades the music source down and up again, and relaxingCount carries the
 * place in the relaxing melody from one find to the next.
 */
#include "game/shell/sounds_manager.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/device/random.hpp"
#include "game/core/player_pref_keys.hpp"
#include "game/core/prefs.hpp"
#include "game/services/live_instance.hpp"
#include "game/core/service_calls.hpp"

namespace {

engine::Ref<SoundsManager> live_sounds;

// Takes references, so callers must have ruled out a null clip and source first; a call that
// returned early leaves no line in the log.
void log_played(const engine::AudioClip& clip, const engine::AudioSource& source) {
  engine::log::info("Sound played: " + clip.name + " on " + source.game_object().name());
}

// Moves `value` towards `target` by at most `step`.
float move_towards(float value, float target, float step) {
  // Clamping to the target stops the last step from overshooting: from 0.03 towards 0.01 by 0.04
  // gives 0.01, not -0.01. The step must not be negative.
  if (value < target) return std::min(value + step, target);
  return std::max(value - step, target);
}

}  // namespace

SoundsManager& SoundsManager::Instance() { return live_instance_or_bare(live_sounds, "SoundsManager"); }
SoundsManager* SoundsManager::instance_or_null() { return find_live_instance(live_sounds); }

void SoundsManager::on_created() {
  // The first manager created stays the live one; a second one does not take its place while the
  // first is alive.
  if (!live_sounds) live_sounds = this;
  engine::Engine& e = engine();
  const auto source = [&](const char* name) {
    // Each source has its own holder object and keeps its own clip, loop flag and volume, so an
    // effect started on AS does not replace the music on BGAS.
    engine::GameObject* holder = e.create(name, &game_object());
    auto* made = holder->add_component<engine::AudioSource>();
    made->play_on_awake = false;
    return engine::Ref<engine::AudioSource>(made);
  };
  AS = source("AS");
  BGAS = source("BGAS");
  spinAudioSource = source("spinAudioSource");
  clips = load_sound_clips(e);
  // The default of 1 is written only when the key is absent, so a stored 0 survives later starts.
  if (!prefs::has(PlayerPrefKeys::Vibrate)) {
    prefs::set_int(PlayerPrefKeys::Vibrate, 1);
    prefs::save();
  }
}

void SoundsManager::PlaySound(const engine::AudioClipPtr& clip, engine::AudioSource* source) {
  if (!clip || !source || source->mute()) return;
  source->clip = clip;
  // Clears the flag play_music may have left on the same source; without this an effect played
  // there would repeat.
  source->loop = false;
  source->play();
  log_played(*clip, *source);
}

// The source's own voice takes its looping when it starts, so music loops from its first play.
void SoundsManager::play_music(const engine::AudioClipPtr& clip, engine::AudioSource* source) {
  if (!clip || !source || source->mute()) return;
  source->clip = clip;
  source->loop = true;
  source->play();
  log_played(*clip, *source);
}

// Leaves source->clip and its loop flag alone and, unlike PlaySound, does not test mute. The
// volume is written to the source itself, not just to this one clip.
void SoundsManager::one_shot(const engine::AudioClipPtr& clip, engine::AudioSource* source, float volume) {
  if (!clip || !source) return;
  source->set_volume(volume);
  source->play_one_shot(clip);
  log_played(*clip, *source);
}

void SoundsManager::PlayBackGroundSound(engine::AudioSource* source) {
  if (!source || clips.backGroundSound.empty()) return;
  source->set_volume(music_volume);
  // The remote track number counts from 1; one outside the list plays the nearest track.
  const int wanted = service_calls::tuning::BgMusicValue() - 1;
  // The empty check above keeps this at 0 or more, as std::clamp needs a low bound no greater than
  // the high one. With three tracks, a remote 9 gives wanted 8 and plays index 2; a remote 0 gives
  // -1 and plays index 0.
  const int last = static_cast<int>(clips.backGroundSound.size()) - 1;
  play_music(clips.backGroundSound[static_cast<std::size_t>(std::clamp(wanted, 0, last))], source);
}

void SoundsManager::PlushpalBGsound(engine::AudioSource* source) {
  if (!source) return;
  source->set_volume(first_level_music_volume);
  play_music(clips.PlushpalBG, source);
}

void SoundsManager::PlayLevelWinSound(engine::AudioSource* source) {
  if (!source) return;
  source->set_volume(effect_volume);
  // A second win inside the first one's fade would otherwise leave two routines moving the music
  // volume against each other. The fade starts before PlaySound tests the clip and mute, so the
  // music dips even when the tune itself stays silent.
  stop_routine(duck_);
  duck_ = start_routine(winSoundCor());
  PlaySound(clips.levelWinSound, source);
}

void SoundsManager::PlayLevelFailSound(engine::AudioSource* source) {
  if (!source) return;
  source->set_volume(effect_volume);
  PlaySound(clips.levelFailSound, source);
}

void SoundsManager::PlayLevelTutorialTapSound(engine::AudioSource* source) {
  if (!source) return;
  source->set_volume(effect_volume);
  PlaySound(clips.tutorialHandTap, source);
}

void SoundsManager::PlayBarAppearSound(engine::AudioSource* source) { one_shot(clips.barAppearSound, source, effect_volume); }
void SoundsManager::PlayfirstZoomSound(engine::AudioSource* source) { one_shot(clips.firstZoomSound, source, effect_volume); }
void SoundsManager::PlayZoomWithHandsSound(engine::AudioSource* source) {
  one_shot(clips.zoomWithHandsSound, source, effect_volume);
}

void SoundsManager::PlayItemCollectionSound(engine::AudioSource* source) {
  // soundVal is set from outside and never changed here. A value past the end, or an empty list,
  // plays nothing.
  if (soundVal >= clips.itemCollectionSound.size()) return;
  one_shot(clips.itemCollectionSound[soundVal], source, collection_volume);
}

// Always uses AS and sets no volume, so the clip plays at whatever volume the last sound on AS
// left there.
void SoundsManager::PlayTroveSound(const engine::AudioClipPtr& clip) {
  engine::AudioSource* source = AS.get();
  if (!clip || !source) return;
  source->clip = clip;
  source->loop = false;
  source->play();
  log_played(*clip, *source);
}

void SoundsManager::playRelaxingNode(engine::AudioSource* source) {
  if (!source) return;
  source->set_volume(effect_volume);
  // After the last node one find stays silent and the melody starts over.
  if (relaxingCount >= clips.relaxingNodesSounds.size()) {
    relaxingCount = 0;
    return;
  }
  PlaySound(clips.relaxingNodesSounds[relaxingCount], source);
  // The count moves on even when PlaySound returned early for a muted source or null clip. With
  // three nodes, calls one to three use indexes 0, 1 and 2, the fourth only resets, and the fifth
  // uses 0 again.
  ++relaxingCount;
}

void SoundsManager::playRelaxingCompleteSound(engine::AudioSource* source) {
  if (!source) return;
  source->set_volume(effect_volume);
  PlaySound(clips.relaxingCompleteSound, source);
}

void SoundsManager::PlayChestAppearSound() { one_shot(clips.tutorial_ChestAppear, AS.get(), effect_volume); }
void SoundsManager::PlayChestOpenSound() { one_shot(clips.tutorial_ChestOpen, AS.get(), effect_volume); }
void SoundsManager::PlayItemAppearSound() { one_shot(clips.tutorial_ItemAppear, AS.get(), effect_volume); }
void SoundsManager::PlayItemCollectSound() { one_shot(clips.tutorial_ItemCollect, AS.get(), tutorial_collect_volume); }

void SoundsManager::spiningSound(float volume) {
  if (prefs::sound_on()) one_shot(clips.spining, spinAudioSource.get(), volume);
}
void SoundsManager::spinStopedSound(float volume) {
  if (prefs::sound_on()) one_shot(clips.spinStop, spinAudioSource.get(), volume);
}
void SoundsManager::sparckleSound(float volume) {
  // The empty check has to come before the random pick, since an empty list has no index to
  // choose.
  if (!prefs::sound_on() || clips.sparckles.empty()) return;
  const std::size_t pick = engine().service<engine::Random>().index(clips.sparckles.size());
  one_shot(clips.sparckles[pick], spinAudioSource.get(), volume);
}

void SoundsManager::StopBackGroundSound() {
  // A fade in progress keeps running; it only moves the volume and does not start the music again.
  if (auto* music = BGAS.get()) music->stop();
}

engine::Routine SoundsManager::winSoundCor() {
  constexpr float quiet = 0.01f;
  // The same fixed step is used on every frame, so the length of a fade depends on the frame rate.
  const auto step = static_cast<float>(engine::Time::fixed_delta_time);
  // BGAS is tested again after each wait because the source may be gone by the time the routine
  // resumes. If fixed_delta_time were 0.02, the step would be 0.04 and the way from 0.3 to 0.01
  // would take 8 frames.
  while (BGAS && BGAS->volume() > quiet) {
    BGAS->set_volume(move_towards(BGAS->volume(), quiet, 2 * step));
    co_await engine::next_frame();
  }
  co_await engine::wait_real_seconds(2);
  // Aims past the usual level so the last step lands between it and a little louder.
  while (BGAS && BGAS->volume() < music_volume) {
    // With that same 0.02 the step is 0.06: 0.01, 0.07, 0.13, 0.19, 0.25, 0.31, where the loop
    // ends because 0.3 is reached.
    BGAS->set_volume(move_towards(BGAS->volume(), 0.4f, 3 * step));
    co_await engine::next_frame();
  }
}
