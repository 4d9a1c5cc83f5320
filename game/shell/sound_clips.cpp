/*
 * Builds the game's set of sound clips by name, registering each in the shared clip library with a
 * length read from its WAV header. The samples themselves are not read here.
 */
#include "game/shell/sound_clips.hpp"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

#include "engine/core/engine.hpp"
#include "engine/resources/resources.hpp"

namespace {

// Reads the lowest byte first by walking down from the last one: the bytes 44 AC 00 00 give
// 0xAC44, which is 44100.
std::uint32_t little_endian(const unsigned char* p, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

}  // namespace

// Walks the RIFF chunks until the data chunk and divides its size by the byte rate: 176400 bytes
// at 88200 per second give 2 seconds. A file that can't be opened or parsed gives 0.
double wav_seconds(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::array<unsigned char, 12> riff{};
  if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size())) return 0;
  if (std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0) return 0;
  std::uint32_t byte_rate = 0;
  // Chunks follow one another; a file that ends early or never names its data is not a sound.
  for (int guard = 0; guard < 64; ++guard) {
    std::array<unsigned char, 8> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return 0;
    const std::uint32_t size = little_endian(head.data() + 4, 4);
    if (std::memcmp(head.data(), "fmt ", 4) == 0 && size >= 16) {
      std::array<unsigned char, 16> fmt{};
      if (!in.read(reinterpret_cast<char*>(fmt.data()), fmt.size())) return 0;
      // The byte rate sits at offset 8 of the format chunk. It has to be read before the data
      // chunk is reached, or the length comes out as 0.
      byte_rate = little_endian(fmt.data() + 8, 4);
      // Sixteen bytes are already consumed, so only the rest is skipped. RIFF pads odd chunks to
      // an even length: size 18 skips 2 more bytes, and size 17 skips 1 plus 1 of padding.
      in.seekg(size - 16 + (size & 1), std::ios::cur);
    } else if (std::memcmp(head.data(), "data", 4) == 0) {
      return byte_rate == 0 ? 0 : static_cast<double>(size) / byte_rate;
    } else {
      in.seekg(size + (size & 1), std::ios::cur);
    }
  }
  return 0;
}

SoundClips load_sound_clips(engine::Engine& engine) {
  auto& library = engine.service<engine::AudioClipLibrary>();
  const auto& resources = engine.service<engine::Resources>();
  const auto clip = [&](const std::string& name) {
    // A clip the library already knows is reused, so loading again does not open its file. A clip
    // without a readable file is still added, with length 0.
    if (auto known = library.get(name)) return known;
    const auto file = resources.root() / "sounds" / (name + ".wav");
    return library.add({name, wav_seconds(file.string())});
  };
  SoundClips c;
  c.levelWinSound = clip("level_win");
  c.levelFailSound = clip("level_fail");
  // The music loops are rendered when the desktop starts; headless runs know them by name.
  c.backGroundSound = {clip("music_calm"), clip("music_bright"), clip("music_dreamy")};
  c.PlushpalBG = clip("music_plush");
  c.tutorialHandTap = clip("tutorial_tap");
  c.barAppearSound = clip("bar_appear");
  c.firstZoomSound = clip("first_zoom");
  c.zoomWithHandsSound = clip("tutorial_zoom");
  c.itemCollectionSound = {clip("item_fly")};
  c.AssetFound_Trove = clip("find");
  c.AreaUnlock = clip("area_unlock");
  for (const char* node : {"relax_1", "relax_2", "relax_3", "relax_4", "relax_5"})
    c.relaxingNodesSounds.push_back(clip(node));
  c.relaxingCompleteSound = clip("relax_complete");
  c.sparckles = {clip("sparkles")};
  c.spining = clip("spin_tick");
  c.spinStop = clip("spin_stop");
  c.tutorial_ChestAppear = clip("chest_appear");
  c.tutorial_ChestOpen = clip("chest_open");
  c.tutorial_ItemAppear = clip("item_appear");
  c.tutorial_ItemCollect = clip("item_collect");
  return c;
}
