#pragma once
// The clips the sound manager plays, by the names of the shipped sound files. A run without a
// decoded sound (headless, or a file that failed to load) still knows each clip by name and
// length, read from the file's header, so what waits for a sound to end behaves the same.

#include <string>
#include <vector>

#include "engine/device/audio_clip.hpp"

namespace engine {
class Engine;
}

struct SoundClips {
  engine::AudioClipPtr levelWinSound, levelFailSound, PlushpalBG, tutorialHandTap, barAppearSound, firstZoomSound,
      zoomWithHandsSound, AssetFound_Trove, AreaUnlock, relaxingCompleteSound, spining, spinStop,
      tutorial_ChestAppear, tutorial_ChestOpen, tutorial_ItemAppear, tutorial_ItemCollect;
  std::vector<engine::AudioClipPtr> backGroundSound, itemCollectionSound, relaxingNodesSounds, sparckles;
};

SoundClips load_sound_clips(engine::Engine& engine);

// The playing time of a 16-bit PCM WAV file from its header; 0 when it is missing or not one.
double wav_seconds(const std::string& path);
