/*
 * Loading decodes .wav files into chunks_ under the file name without its extension, and playing
 * looks a clip up there by name and gives it to a free mixer channel. slots_ has one entry per
 * mixer channel, holding the id last handed out on it. Later calls turn an id back into a mixer
 * channel through that table and do nothing when the id is no longer there. The pause of a single
 * sound and the pause of the whole output are stored apart, and a sound resumes only when both are
 * lifted.
 */
#include "backends/sdl/mixer_audio_backend.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/log.hpp"

namespace engine::sdl {
namespace {

// Once this many sounds play, a further one is dropped: play finds no free channel and returns
// no_channel.
constexpr int mixer_channels = 32;

// The clamp matters below zero, since SDL_mixer takes a negative volume as a question and changes
// nothing. 0.5 becomes 64 of 128.
int mixer_volume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

// Mix_LoadWAV converts a sound to the device's format, so the length follows from the device's
// figures and not the file's. 176400 bytes at 44100 Hz, two channels and 16 bits are 176400 /
// (44100 * 2 * 2) = 1 second.
double seconds_of(const Mix_Chunk& chunk) {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (!Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0) return 0;
  const int bytes = SDL_AUDIO_BITSIZE(format) / 8;
  return static_cast<double>(chunk.alen) / (static_cast<double>(frequency) * channels * std::max(1, bytes));
}

}  // namespace

std::shared_ptr<MixerAudioBackend> MixerAudioBackend::open(const std::filesystem::path& sounds_dir,
                                                           AudioClipLibrary& clips) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::warning(std::string("Sound is off: no audio system: ") + SDL_GetError());
    return nullptr;
  }
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log::warning(std::string("Sound is off: the audio device could not be opened: ") + Mix_GetError());
    // Gives back the subsystem taken above, as no backend will exist to do it in its destructor.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // The constructor is private, which rules out std::make_shared.
  std::shared_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
  // Sized by what the mixer really allocated, so a mixer channel number is also an index into
  // slots_.
  backend->slots_.resize(static_cast<std::size_t>(Mix_AllocateChannels(mixer_channels)));
  backend->load_folder(sounds_dir, clips);
  return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
  // Silence comes first so that no channel still reads a chunk being freed; the device and the
  // subsystem then close in the reverse order of opening.
  Mix_HaltChannel(-1);
  for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioBackend::load_folder(const std::filesystem::path& dir, AudioClipLibrary& clips) {
  std::error_code ec;
  // Directory order is unspecified; the sorted set registers clips in the same order on every run.
  std::set<std::filesystem::path> files;
  for (const auto& item : std::filesystem::directory_iterator(dir, ec))
    if (item.path().extension() == ".wav") files.insert(item.path());
  if (ec || files.empty()) {
    log::warning("No sounds found in " + dir.string() + ": the game plays silent");
    return;
  }
  for (const auto& file : files) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) {
      log::warning("Sound " + file.filename().string() + " could not be decoded: " + Mix_GetError());
      continue;
    }
    const std::string name = file.stem().string();
    chunks_[name] = chunk;
    // A clip the library already knows is left as it is; the measured length serves only new ones.
    if (!clips.get(name)) clips.add({name, seconds_of(*chunk)});
  }
}

int MixerAudioBackend::mixer_channel(AudioChannel channel) const {
  // Free slots carry no_channel as their owner, so without this test the search would match one of
  // them.
  if (channel == no_channel) return -1;
  for (std::size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].owner == channel) return static_cast<int>(i);
  return -1;
}

AudioChannel MixerAudioBackend::play(const AudioClip& clip, float volume, bool loop, float) {
  auto it = chunks_.find(clip.name);
  if (it == chunks_.end()) return no_channel;
  // The first -1 asks for any free channel; the last argument counts repeats, where -1 is endless
  // and 0 plays once.
  const int mix = Mix_PlayChannel(-1, it->second, loop ? -1 : 0);
  if (mix < 0 || mix >= static_cast<int>(slots_.size())) return no_channel;
  Mix_Volume(mix, mixer_volume(volume));
  if (all_paused_) Mix_Pause(mix);
  // Overwriting the owner is what makes the id of an ended sound stale. The pause flag starts
  // false even under a paused output, so lifting that pause starts this sound.
  slots_[static_cast<std::size_t>(mix)] = {++last_channel_, false};
  return last_channel_;
}

AudioChannel MixerAudioBackend::play_one_shot(const AudioClip& clip, float volume, float pitch) {
  return play(clip, volume, false, pitch);
}

void MixerAudioBackend::stop(AudioChannel channel) {
  const int mix = mixer_channel(channel);
  if (mix < 0) return;
  Mix_HaltChannel(mix);
  slots_[static_cast<std::size_t>(mix)] = {};
}

void MixerAudioBackend::pause(AudioChannel channel) {
  const int mix = mixer_channel(channel);
  if (mix < 0) return;
  slots_[static_cast<std::size_t>(mix)].paused = true;
  Mix_Pause(mix);
}

void MixerAudioBackend::resume(AudioChannel channel) {
  const int mix = mixer_channel(channel);
  if (mix < 0) return;
  slots_[static_cast<std::size_t>(mix)].paused = false;
  // Under a paused output only the flag changes, and set_paused(false) starts the sound later.
  if (!all_paused_) Mix_Resume(mix);
}

void MixerAudioBackend::set_volume(AudioChannel channel, float volume) {
  const int mix = mixer_channel(channel);
  if (mix >= 0) Mix_Volume(mix, mixer_volume(volume));
}

void MixerAudioBackend::set_master_volume(float volume) { Mix_MasterVolume(mixer_volume(volume)); }

void MixerAudioBackend::set_paused(bool paused) {
  all_paused_ = paused;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].owner == no_channel) continue;
    // A sound the game paused itself stays paused when the whole output resumes.
    if (paused || slots_[i].paused)
      Mix_Pause(static_cast<int>(i));
    else
      Mix_Resume(static_cast<int>(i));
  }
}

bool MixerAudioBackend::sounding(AudioChannel channel) const {
  const int mix = mixer_channel(channel);
  return mix >= 0 && Mix_Playing(mix) != 0;
}

// Also true for a sound held by the pause of the whole output, not just by its own.
bool MixerAudioBackend::held(AudioChannel channel) const {
  const int mix = mixer_channel(channel);
  return mix >= 0 && Mix_Paused(mix) != 0;
}

}  // namespace engine::sdl
