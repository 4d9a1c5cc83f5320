/*
 * Drives AudioSource and AudioListener against a backend that records its calls, so the tests can
 * check both what was sent out and what a source reports as playing. The fixture installs that
 * backend in the listener, and the sources created in the engine reach it from there. Time passes
 * by stepping the engine in frames of 1/60 s, and a clip that does not loop ends once its length
 * has been played. Some tests clear the recorded calls midway, so later indexes count from that
 * point.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/device/audio_listener.hpp"
#include "engine/device/audio_source.hpp"
#include "engine/device/recording_audio_backend.hpp"

using namespace engine;
using Kind = AudioCall::Kind;

namespace {

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.service<AudioListener>().set_backend(backend);
    // A new backend is told the listener's state when it is installed, so the record is emptied to
    // let each test count from zero.
    backend->clear();
  }

  AudioSource* make_source(AudioClipPtr clip, bool loop = false, bool play_on_awake = false) {
    // The batch ends when this function returns, after the fields are set. A source with
    // play_on_awake has therefore already played, with its clip and loop flag, when the caller
    // gets the pointer.
    Engine::Batch batch(engine);  // wired before shown, as a scene builder does
    auto* s = engine.create("Speaker")->add_component<AudioSource>();
    s->clip = std::move(clip);
    s->loop = loop;
    s->play_on_awake = play_on_awake;
    return s;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step(1.0 / 60);
  }
  std::vector<Kind> kinds() const {
    std::vector<Kind> out;
    for (const auto& c : backend->calls()) out.push_back(c.kind);
    return out;
  }

  // Declaration order matters here: clips refers to a service of engine, and the two clip handles
  // are made through clips.
  Engine engine;
  std::shared_ptr<RecordingAudioBackend> backend = std::make_shared<RecordingAudioBackend>();
  AudioClipLibrary& clips = engine.service<AudioClipLibrary>();
  AudioClipPtr one_second = clips.add({"chime", 1.0});
  AudioClipPtr music = clips.add({"music", 30.0});
};

TEST_F(AudioTest, PlayOnAwakePlaysEachTimeTheObjectIsShownAndHidingStopsIt) {
  AudioSource* s = make_source(music, /*loop=*/true, /*play_on_awake=*/true);
  s->set_volume(0.5f);
  ASSERT_EQ(backend->plays().size(), 1u);
  EXPECT_EQ(backend->plays()[0].clip, "music");
  EXPECT_TRUE(backend->plays()[0].loop);
  EXPECT_TRUE(s->is_playing());

  backend->clear();
  s->game_object().set_active(false);
  EXPECT_FALSE(s->is_playing());
  s->game_object().set_active(true);
  ASSERT_EQ(kinds(), (std::vector<Kind>{Kind::Stop, Kind::Play}));
  EXPECT_EQ(backend->calls()[1].volume, 0.5f);
  // Showing the object again starts a new sound on a new channel; the stopped one is not resumed.
  EXPECT_NE(backend->calls()[1].channel, backend->calls()[0].channel);

  backend->clear();
  s->play_one_shot(one_second);
  engine.destroy(&s->game_object());
  frames(1);
  EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::OneShot, Kind::Stop, Kind::Stop}))
      << "destroying stops the clip and its one-shots";
}

TEST_F(AudioTest, ClipEndsAfterItsLengthInRealTimeEvenWhileTheGameIsPaused) {
  AudioSource* once = make_source(one_second);
  AudioSource* looping = make_source(one_second, /*loop=*/true);
  engine.time().set_time_scale(0);
  once->play();
  looping->play();
  // 59 frames are about 0.98 s of a one-second clip, and the next frame completes it. A time scale
  // of 0 must not hold this up.
  frames(59);
  EXPECT_TRUE(once->is_playing());
  frames(1);
  EXPECT_FALSE(once->is_playing());
  EXPECT_TRUE(looping->is_playing());
  frames(600);
  EXPECT_TRUE(looping->is_playing());
}

TEST_F(AudioTest, PitchShortensTheClip) {
  AudioSource* s = make_source(one_second);
  s->pitch = 2;
  s->play();
  // At pitch 2 the one-second clip lasts 0.5 s, which is 30 frames.
  frames(29);
  EXPECT_TRUE(s->is_playing());
  frames(1);
  EXPECT_FALSE(s->is_playing());
  EXPECT_EQ(backend->plays()[0].pitch, 2.f);
}

TEST_F(AudioTest, ListenerPauseHoldsEverySoundUntilReleased) {
  AudioListener& listener = engine.service<AudioListener>();
  AudioSource* s = make_source(one_second);
  s->play();
  frames(30);
  listener.set_paused(true);
  // Five seconds pass, far more than the half second left of the clip, so a clock that kept
  // running would have ended it.
  frames(300);
  EXPECT_TRUE(s->is_playing()) << "held, not finished";
  EXPECT_TRUE(backend->paused());
  listener.set_paused(false);
  // 30 frames before the pause and 29 after make 59, one short of the clip's second.
  frames(29);
  EXPECT_TRUE(s->is_playing());
  frames(1);
  EXPECT_FALSE(s->is_playing());
  // No Stop appears: a clip that runs out by itself sends nothing to the backend.
  EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Play, Kind::PauseAll, Kind::ResumeAll}));
}

TEST_F(AudioTest, ListenerVolumeAndPauseReachANewBackend) {
  AudioListener& listener = engine.service<AudioListener>();
  listener.set_volume(1.7f);
  EXPECT_EQ(listener.volume(), 1.f);
  listener.set_volume(0.25f);
  listener.set_paused(true);
  auto desktop = std::make_shared<RecordingAudioBackend>();
  listener.set_backend(desktop);
  EXPECT_EQ(desktop->master_volume(), 0.25f);
  EXPECT_TRUE(desktop->paused());
}

TEST_F(AudioTest, SourcePauseStopsTheClockOfThatSourceOnly) {
  AudioSource* paused = make_source(one_second);
  AudioSource* other = make_source(one_second);
  paused->play();
  other->play();
  frames(30);
  paused->pause();
  EXPECT_FALSE(paused->is_playing());
  // The other source reaches 90 frames and has ended, while the paused one stays at 30 and still
  // needs 30 more.
  frames(60);
  EXPECT_FALSE(other->is_playing());
  paused->unpause();
  frames(29);
  EXPECT_TRUE(paused->is_playing());
  frames(1);
  EXPECT_FALSE(paused->is_playing());
  const auto& calls = backend->calls();
  // Calls 0 and 1 are the two plays, so the pause and resume follow at 2 and 3.
  EXPECT_EQ(calls[2].kind, Kind::Pause);
  EXPECT_EQ(calls[3].kind, Kind::Resume);
  EXPECT_EQ(calls[2].channel, calls[0].channel);
}

TEST_F(AudioTest, MutedSourcePlaysSilentlyAndKeepsItsPlace) {
  AudioSource* s = make_source(music);
  s->set_volume(0.8f);
  s->set_mute(true);
  s->play();
  s->play_one_shot(one_second, 0.5f);
  ASSERT_EQ(backend->plays().size(), 2u);
  // Muted sounds are still sent, at volume 0, so that unmuting needs just a volume change and not
  // a restart.
  EXPECT_EQ(backend->plays()[0].volume, 0.f);
  EXPECT_EQ(backend->plays()[1].volume, 0.f);
  EXPECT_TRUE(s->is_playing());

  backend->clear();
  s->set_mute(false);
  ASSERT_EQ(kinds(), (std::vector<Kind>{Kind::Volume, Kind::Volume}));
  EXPECT_FLOAT_EQ(backend->calls()[0].volume, 0.8f);
  // Source volume times one-shot scale: 0.8 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(backend->calls()[1].volume, 0.4f) << "the one-shot keeps its volume scale";
  // Two seconds outlast the one-second one-shot but not the 30-second music, which leaves one
  // channel to mute.
  frames(120);
  backend->clear();
  s->set_mute(true);
  EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Volume})) << "the finished one-shot is left alone";
}

TEST_F(AudioTest, OneShotsLayerAndCountAsPlaying) {
  AudioSource* s = make_source(music);
  s->set_volume(0.6f);
  s->play_one_shot(one_second, 0.5f);
  s->play_one_shot(one_second, 3.f);
  s->play_one_shot(nullptr);
  // The null clip adds no play. The other volumes are 0.6 * 0.5 = 0.3 and 0.6 * 3 = 1.8, and it is
  // the product that is limited to 1.
  const auto plays = backend->plays();
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_TRUE(plays[0].one_shot());
  EXPECT_FLOAT_EQ(plays[0].volume, 0.3f);
  EXPECT_FLOAT_EQ(plays[1].volume, 1.f) << "clamped to full volume";
  EXPECT_EQ(backend->times_played("chime"), 2);
  EXPECT_TRUE(s->is_playing());
  frames(60);
  EXPECT_FALSE(s->is_playing());
}

TEST_F(AudioTest, PlayingAgainRestartsAndStopWithoutSoundIsSilent) {
  AudioSource* s = make_source(one_second);
  s->stop();
  EXPECT_TRUE(backend->calls().empty());
  s->play();
  frames(45);
  s->play();
  frames(45);
  // 90 frames have passed in all, but the restarted clip has had 45, so 15 more finish it.
  EXPECT_TRUE(s->is_playing()) << "the second play started the clip over";
  EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Play, Kind::Stop, Kind::Play}));
  frames(15);
  EXPECT_FALSE(s->is_playing());
}

}  // namespace
