#pragma once
// Every sound effect and the background music, through three sources: effects, music and the
// spin wheel, each kind at its fixed volume. Callers check the "Sound" setting before asking,
// except the spin wheel's sounds, which check it here.

#include <cstddef>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/device/audio_source.hpp"
#include "game/shell/sound_clips.hpp"

class SoundsManager : public engine::Component {
 public:
  static constexpr float music_volume = 0.3f;
  static constexpr float first_level_music_volume = 0.1f;
  static constexpr float effect_volume = 0.7f;
  static constexpr float collection_volume = 0.2f;
  static constexpr float tutorial_collect_volume = 0.5f;

  // The live manager of the run; made (kept across scene loads) when the run has none yet.
  static SoundsManager& Instance();
  static SoundsManager* instance_or_null();

  engine::Ref<engine::AudioSource> AS, BGAS, spinAudioSource;
  SoundClips clips;
  std::size_t soundVal = 0;
  std::size_t relaxingCount = 0;

  // Replaces what the source plays; nothing when the clip or source is missing or it is muted.
  static void PlaySound(const engine::AudioClipPtr& clip, engine::AudioSource* source);

  void PlayBackGroundSound(engine::AudioSource* source);
  void PlushpalBGsound(engine::AudioSource* source);
  void PlayLevelWinSound(engine::AudioSource* source);
  void PlayLevelFailSound(engine::AudioSource* source);
  void PlayLevelTutorialTapSound(engine::AudioSource* source);
  void PlayBarAppearSound(engine::AudioSource* source);
  void PlayfirstZoomSound(engine::AudioSource* source);
  void PlayZoomWithHandsSound(engine::AudioSource* source);
  void PlayItemCollectionSound(engine::AudioSource* source);
  void PlayTroveSound(const engine::AudioClipPtr& clip);
  void playRelaxingNode(engine::AudioSource* source);
  void playRelaxingCompleteSound(engine::AudioSource* source);
  void PlayChestAppearSound();
  void PlayChestOpenSound();
  void PlayItemAppearSound();
  void PlayItemCollectSound();
  void spiningSound(float volume);
  void spinStopedSound(float volume);
  void sparckleSound(float volume);
  // Taps on buttons are silent in this game.
  void PlayButtonClipSound(engine::AudioSource*) {}

  // Stops the music, as the settings do when sound is switched off.
  void StopBackGroundSound();

 protected:
  void on_created() override;

 private:
  static void play_music(const engine::AudioClipPtr& clip, engine::AudioSource* source);
  static void one_shot(const engine::AudioClipPtr& clip, engine::AudioSource* source, float volume);
  // Fades the music out under the win tune and back in after it.
  engine::Routine winSoundCor();
  engine::RoutineId duck_;
};
