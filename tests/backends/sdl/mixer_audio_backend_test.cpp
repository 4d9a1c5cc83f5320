// The sound-card backend on SDL's dummy audio driver: real mixer channels, no speaker.

#include "backends/sdl/mixer_audio_backend.hpp"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/log.hpp"

namespace {

// The game's own sounds, found from this source file when the environment does not say.
std::filesystem::path sounds_dir() {
  const char* root = std::getenv("FINDABLES_SOURCE_DIR");
  // A variable that is set but empty counts as unset. The fallback climbs three folders, from
  // tests/backends/sdl to the source root.
  const std::filesystem::path source = root && *root
                                           ? std::filesystem::path(root)
                                           : std::filesystem::path(__FILE__).parent_path() / "../../..";
  return source / "content" / "sounds";
}

class MixerTest : public ::testing::Test {
 protected:
  // Fatal assertions need a void function, so this work is not in a constructor; when one fails
  // here, the test body is skipped.
  void SetUp() override {
    // Must come before the open call, which would otherwise start on the machine's own audio
    // driver.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    backend = engine::sdl::MixerAudioBackend::open(sounds_dir(), clips);
    ASSERT_NE(backend, nullptr);
    click = clips.get("button");
    music = clips.get("relax_1");
    ASSERT_TRUE(click && music);
  }

  engine::AudioClipLibrary clips;
  std::shared_ptr<engine::sdl::MixerAudioBackend> backend;
  engine::AudioClipPtr click, music;
};

TEST_F(MixerTest, DecodesTheGameSoundsWithTheirLengths) {
  // A lower bound, so adding sounds does not break the test.
  EXPECT_GE(backend->clip_count(), 20u);
  EXPECT_GT(click->length_seconds, 0.01);
  EXPECT_LT(click->length_seconds, 2.0);
  EXPECT_GT(music->length_seconds, click->length_seconds);
}

TEST_F(MixerTest, ChannelsAreNeverReusedSoAStaleStopCannotCutANewerSound) {
  const auto first = backend->play(*click, 1, false, 1);
  ASSERT_NE(first, engine::no_channel);
  backend->stop(first);
  EXPECT_FALSE(backend->sounding(first));
  // The newer sound very likely takes the same mixer channel; the old id must not reach it.
  const auto second = backend->play(*music, 1, true, 1);
  ASSERT_NE(second, first);
  backend->stop(first);
  EXPECT_TRUE(backend->sounding(second));
}

// A sound is held while either its own pause or the output's is on. The first sound has both, so
// lifting the output's pause leaves it held until its own resume; the second has only the output's
// and runs again at once.
TEST_F(MixerTest, PausingTheOutputHoldsEverySoundAndKeepsOwnPausesOnResume) {
  const auto own_paused = backend->play(*music, 1, true, 1);
  const auto running = backend->play(*music, 0.5f, true, 1);
  backend->pause(own_paused);
  backend->set_paused(true);
  EXPECT_TRUE(backend->held(running));
  const auto started_while_paused = backend->play_one_shot(*click, 1, 1);
  EXPECT_TRUE(backend->held(started_while_paused)) << "a sound started under a pause starts held";

  backend->set_paused(false);
  EXPECT_FALSE(backend->held(running));
  EXPECT_FALSE(backend->held(started_while_paused));
  EXPECT_TRUE(backend->held(own_paused)) << "the source's own pause outlasts the output's";
  backend->resume(own_paused);
  EXPECT_FALSE(backend->held(own_paused));
}

TEST_F(MixerTest, UnknownClipsAndStaleChannelsAreHarmless) {
  EXPECT_EQ(backend->play(engine::AudioClip{"no_such_sound", 1}, 1, false, 1), engine::no_channel);
  // Neither value came from a play call here, so each control call must pass without effect.
  for (auto channel : {engine::no_channel, 12345}) {
    backend->stop(channel);
    backend->pause(channel);
    backend->resume(channel);
    backend->set_volume(channel, 0.5f);
    EXPECT_FALSE(backend->sounding(channel));
  }
}

// Stands outside the fixture, whose setup demands a backend that opens.
TEST(MixerOpenTest, NoAudioDeviceMeansSilenceAndOneLogLine) {
  auto ring = std::make_shared<engine::log::RingSink>();
  engine::log::add_sink(ring);
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  engine::AudioClipLibrary clips;
  EXPECT_EQ(engine::sdl::MixerAudioBackend::open(sounds_dir(), clips), nullptr);
  // The environment belongs to the whole process, so the dummy driver is put back for whatever
  // runs next.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_EQ(ring->since(0).size(), 1u);
  EXPECT_TRUE(ring->contains_since(0, "Sound is off"));
  // The checks above are EXPECTs, which carry on after a failure, so the sink is removed even
  // then; an ASSERT could leave it attached for later tests.
  engine::log::remove_sink(ring);
}

}  // namespace
