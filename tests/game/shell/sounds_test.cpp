/*
 * Drives the game's sounds against a backend that records each play instead of sounding it, then
 * checks clip, volume and mode. The manager plays through two sources, BGAS for music and AS for
 * effects, and the stored Sound and Vibrate settings decide what may be heard. The settings panel
 * flips those settings and starts or stops the music on the manager's source. Tests clear the
 * recording before the step they measure, since plays pile up in it otherwise.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/device/application.hpp"
#include "engine/device/audio_listener.hpp"
#include "engine/device/recording_audio_backend.hpp"
#include "engine/store/settings_store.hpp"
#include "game/core/prefs.hpp"
#include "game/shell/settings_panel_script.hpp"
#include "game/shell/sounds_manager.hpp"
#include "tests/game/services/services_fixture.hpp"

namespace {

using engine::AudioCall;
using services_test::ServicesTest;

class SoundsTest : public ServicesTest {
 protected:
  // The recording backend is in place before the fixture asks for the manager, so plays made from
  // then on reach the recording.
  SoundsTest() {
    engine.service<engine::AudioListener>().set_backend(backend);
    sounds = &SoundsManager::Instance();
  }
  // With nothing recorded a default AudioCall comes back, so a caller's comparison fails plainly
  // instead of reading the back of an empty list.
  AudioCall last_play() const {
    const auto plays = backend->plays();
    return plays.empty() ? AudioCall{} : plays.back();
  }
  // The panel acts as soon as it is added: callers read settings and music right after this,
  // without stepping a frame.
  settingsPanelScript* open_settings() {
    engine::GameObject* panel = engine.create("SettingsPanel");
    return panel->add_component<settingsPanelScript>();
  }
  std::shared_ptr<engine::RecordingAudioBackend> backend = std::make_shared<engine::RecordingAudioBackend>();
  SoundsManager* sounds = nullptr;
};

TEST_F(SoundsTest, EachOperationPlaysItsClipAtItsKindsVolume) {
  struct Case {
    const char* operation;
    std::function<void(SoundsManager&)> play;
    const char* clip;
    float volume;
    bool one_shot;
    bool loop;
  };
  // Music loops, short cues are one-shots that may overlap on their source, and win, fail,
  // tutorial tap and relax done are neither. Spin, spin stop and sparkle take their volume from
  // the caller; the other rows expect a fixed one.
  const Case cases[] = {
      {"music", [](SoundsManager& s) { s.PlayBackGroundSound(s.BGAS.get()); }, "music_calm", 0.3f, false, true},
      {"first level music", [](SoundsManager& s) { s.PlushpalBGsound(s.BGAS.get()); }, "music_plush", 0.1f, false, true},
      {"win", [](SoundsManager& s) { s.PlayLevelWinSound(s.AS.get()); }, "level_win", 0.7f, false, false},
      {"fail", [](SoundsManager& s) { s.PlayLevelFailSound(s.AS.get()); }, "level_fail", 0.7f, false, false},
      {"tutorial tap", [](SoundsManager& s) { s.PlayLevelTutorialTapSound(s.AS.get()); }, "tutorial_tap", 0.7f, false, false},
      {"bar", [](SoundsManager& s) { s.PlayBarAppearSound(s.AS.get()); }, "bar_appear", 0.7f, true, false},
      {"first zoom", [](SoundsManager& s) { s.PlayfirstZoomSound(s.AS.get()); }, "first_zoom", 0.7f, true, false},
      {"hand zoom", [](SoundsManager& s) { s.PlayZoomWithHandsSound(s.AS.get()); }, "tutorial_zoom", 0.7f, true, false},
      {"collection", [](SoundsManager& s) { s.PlayItemCollectionSound(s.AS.get()); }, "item_fly", 0.2f, true, false},
      {"relax done", [](SoundsManager& s) { s.playRelaxingCompleteSound(s.AS.get()); }, "relax_complete", 0.7f, false, false},
      {"chest appear", [](SoundsManager& s) { s.PlayChestAppearSound(); }, "chest_appear", 0.7f, true, false},
      {"chest open", [](SoundsManager& s) { s.PlayChestOpenSound(); }, "chest_open", 0.7f, true, false},
      {"item appear", [](SoundsManager& s) { s.PlayItemAppearSound(); }, "item_appear", 0.7f, true, false},
      {"item collect", [](SoundsManager& s) { s.PlayItemCollectSound(); }, "item_collect", 0.5f, true, false},
      {"spin", [](SoundsManager& s) { s.spiningSound(0.45f); }, "spin_tick", 0.45f, true, false},
      {"spin stop", [](SoundsManager& s) { s.spinStopedSound(0.8f); }, "spin_stop", 0.8f, true, false},
      {"sparkle", [](SoundsManager& s) { s.sparckleSound(0.6f); }, "sparkles", 0.6f, true, false},
  };
  // The spin and sparkle cues obey this setting, and the fixture leaves it unset, so it is
  // switched on before the table runs.
  prefs::set_int("Sound", 1);
  for (const Case& c : cases) {
    backend->clear();
    c.play(*sounds);
    // Exactly one play per operation; ASSERT stops here because the checks below would otherwise
    // describe the wrong play.
    ASSERT_EQ(backend->plays().size(), 1u) << c.operation;
    EXPECT_EQ(last_play().clip, c.clip) << c.operation;
    EXPECT_NEAR(last_play().volume, c.volume, 1e-4) << c.operation;
    EXPECT_EQ(last_play().one_shot(), c.one_shot) << c.operation;
    EXPECT_EQ(last_play().loop, c.loop) << c.operation;
  }
}

TEST_F(SoundsTest, MutedOrMissingSourcesAndSoundOffKeepQuiet) {
  // Three ways to stay quiet: a muted source, a null source, and a null first argument to
  // PlaySound with a usable source.
  sounds->AS->set_mute(true);
  sounds->PlayLevelWinSound(sounds->AS.get());
  sounds->PlayLevelFailSound(nullptr);
  sounds->PlaySound(nullptr, sounds->BGAS.get());
  EXPECT_TRUE(backend->plays().empty());
  // The find sound ignores the mute: it is the one cue every find must give.
  sounds->PlayTroveSound(sounds->clips.AssetFound_Trove);
  EXPECT_EQ(backend->times_played("find"), 1);

  prefs::set_int("Sound", 0);
  // The find clip is still in the recording and would spoil the empty check below.
  backend->clear();
  sounds->spiningSound(1);
  sounds->spinStopedSound(1);
  sounds->sparckleSound(1);
  EXPECT_TRUE(backend->plays().empty());
}

TEST_F(SoundsTest, RelaxingNodesPlayInTurnThenOneFindStaysSilent) {
  // With three clips the cycle is four finds long: three clips in order, one silence, then the
  // first clip again.
  sounds->clips.relaxingNodesSounds.resize(3);
  std::string heard;
  for (int find = 0; find < 5; ++find) {
    backend->clear();
    sounds->playRelaxingNode(sounds->AS.get());
    // Dropping the first six characters of the clip name leaves its number; a dash marks a find
    // that played nothing. A clip name shorter than six characters would make substr throw.
    heard += backend->plays().empty() ? "-" : backend->plays().back().clip.substr(6);
    heard += ' ';
  }
  EXPECT_EQ(heard, "1 2 3 - 1 ");
}

TEST_F(SoundsTest, AWinFadesTheMusicOutHoldsItAndBringsItBack) {
  engine::AudioSource& music = *sounds->BGAS;
  sounds->PlayBackGroundSound(&music);
  sounds->PlayLevelWinSound(sounds->AS.get());
  // From 0.3 at 0.04 a step the fade reaches the floor at its eighth step; the first is taken
  // as the win sound starts.
  run(6 * frame);
  // One step at the win and six frames make seven: 0.3 - 7 * 0.04 = 0.02, still above the floor.
  // The eighth would give -0.02, so the volume stops at 0.01.
  EXPECT_GT(music.volume(), 0.01f);
  run(frame);
  EXPECT_NEAR(music.volume(), 0.01f, 1e-6);
  run(1.9);
  EXPECT_NEAR(music.volume(), 0.01f, 1e-6);
  // The way back up may overshoot 0.3 a little but must stay within 0.4; the extra second at the
  // end shows that it does not keep climbing.
  run(0.5);
  EXPECT_GE(music.volume(), 0.3f);
  EXPECT_LE(music.volume(), 0.4f);
  run(1);
  EXPECT_LE(music.volume(), 0.4f);
}

TEST_F(SoundsTest, FirstSettingsPanelSwitchesEverythingOnAndStartsTheMusic) {
  // Reading with a default of -1 tells a missing setting from a stored 0. Vibrate is already
  // stored before a panel exists, while Sound waits for the first panel.
  EXPECT_EQ(prefs::get_int("Vibrate", -1), 1);
  EXPECT_FALSE(prefs::has("Sound"));
  settingsPanelScript* panel = open_settings();
  EXPECT_EQ(prefs::get_int("Sound", -1), 1);
  EXPECT_TRUE(panel->sound);
  EXPECT_TRUE(panel->vibration);
  EXPECT_TRUE(sounds->BGAS->is_playing());
  EXPECT_EQ(last_play().clip, "music_calm");
}

TEST_F(SoundsTest, SwitchingSoundOffStopsTheMusicAndIsStored) {
  settingsPanelScript* panel = open_settings();
  // Each call flips the current state, so the first one after opening switches off and the next
  // switches on again.
  panel->soundManagerFunction();
  EXPECT_EQ(prefs::get_int("Sound", -1), 0);
  EXPECT_FALSE(sounds->BGAS->is_playing());
  EXPECT_TRUE(logged("SoundOff"));
  // A panel made later with sound off keeps the music stopped.
  backend->clear();
  open_settings();
  EXPECT_TRUE(backend->plays().empty());
  panel->soundManagerFunction();
  EXPECT_EQ(prefs::get_int("Sound", -1), 1);
  EXPECT_TRUE(sounds->BGAS->is_playing());
  EXPECT_TRUE(logged("SoundOn"));
}

TEST_F(SoundsTest, OnlyAStoredOneCountsAsOn) {
  // The test is for equality with 1, not for non-zero: 2 and -1 count as off too.
  for (int stored : {0, 2, -1}) {
    prefs::set_int("Sound", stored);
    backend->clear();
    settingsPanelScript* panel = open_settings();
    EXPECT_FALSE(panel->sound) << stored;
    EXPECT_TRUE(backend->plays().empty()) << stored;
  }
}

TEST_F(SoundsTest, VibrationSwitchIsStoredAndTheRateButtonOpensTheStorePage) {
  settingsPanelScript* panel = open_settings();
  panel->vibrationManagerFunction();
  EXPECT_EQ(prefs::get_int("Vibrate", -1), 0);
  EXPECT_TRUE(logged("VibrationOff"));
  panel->vibrationManagerFunction();
  EXPECT_EQ(prefs::get_int("Vibrate", -1), 1);
  EXPECT_TRUE(logged("VibrationOn"));

  auto& app = engine.service<engine::Application>();
  panel->rateUS();
  // ASSERT guards the index on the next line, which would read past the end if no page had been
  // opened.
  ASSERT_EQ(app.opened_urls().size(), 1u);
  EXPECT_EQ(app.opened_urls()[0], panel->storePageAddress + app.identifier);
}

}  // namespace
