/*
 * Writes the sound cues and music volume of a level to the log; a clip name is added only when one
 * is given.
 */
#include "game/play/level_sounds.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"

namespace level_sounds {

void Play(const std::string& operation, const std::string& clip) {
  engine::log::info(clip.empty() ? "SoundsManager." + operation : "SoundsManager." + operation + " " + clip);
}

void SetMusicVolume(float volume) { engine::log::info(fmt::format("SoundsManager music volume {}", volume)); }

}  // namespace level_sounds
