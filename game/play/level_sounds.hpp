#pragma once
// The sound cues a level asks for, by the sound manager's operation names. The callers check
// the "Sound" setting first.

#include <string>

namespace level_sounds {

void Play(const std::string& operation, const std::string& clip = {});
void SetMusicVolume(float volume);

}  // namespace level_sounds
