// The typed intro dialogue: lead-in and typing speed, taps that complete or move on, the close
// after the last line, and a dialogue without lines.

#include "game/play/typewriter_effect.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/device/audio_source.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/play/level_manager_trove.hpp"

namespace {

// Builds a small dialogue scene without the game and drives a typed text through it on a simulated
// clock. Each test calls make_dialogue first, because the object pointers are null until then, and
// steps one frame before it touches the typer. Starting, tapping and closing only set work going;
// the text, the index and the active flags are then read after run has moved time on in sixtieths
// of a second.
class TypewriterTest : public ::testing::Test {
 protected:
  static constexpr double frame = 1.0 / 60;

  void make_dialogue(std::vector<std::string> lines) {
    // The batch stays open until the function returns, so the typer's lines, text and box are
    // assigned before it closes.
    engine::Engine::Batch batch(engine);
    controller = engine.create("LevelManagerTrove")->add_component<LevelManagerTrove>();
    auto* canvas = engine::ui::create_canvas(engine, "Canvas");
    dialogue = &engine::ui::create_element(canvas->game_object(), "IntroDialogue")->game_object();
    typer = dialogue->add_component<TypewriterEffect>();
    source = dialogue->add_component<engine::AudioSource>();
    box = &engine::ui::create_element(*dialogue, "BG")->game_object();
    line = box->add_component<engine::ui::Text>();
    // The box starts hidden, so a test that finds it active knows that startPlayingEff showed it.
    box->set_active(false);
    typer->stringList = std::move(lines);
    typer->uiText = line;
    typer->BG = box;
  }
  void run(double seconds) {
    // Adding 1/60 repeatedly leaves rounding errors. The 1e-9 margin keeps run(0.1) at six frames
    // when the sum lands a hair below 0.1.
    for (double t = 0; t < seconds - 1e-9; t += frame) engine.step(frame);
  }
  const std::string& shown() const { return line->text; }

  engine::Engine engine;
  LevelManagerTrove* controller = nullptr;
  engine::GameObject* dialogue = nullptr;
  engine::GameObject* box = nullptr;
  TypewriterEffect* typer = nullptr;
  engine::AudioSource* source = nullptr;
  engine::ui::Text* line = nullptr;
};

TEST_F(TypewriterTest, TheFirstLineTypesAfterALeadInAndOnlyTheFirst) {
  make_dialogue({"Hello", "Bye"});
  engine.step(frame);
  typer->startPlayingEff();
  EXPECT_TRUE(box->active_self());
  // The two runs bracket the lead-in: nothing is typed at 2.45 s, and the first letter is there by
  // 2.55 s.
  run(2.45);
  EXPECT_EQ(shown(), "");
  EXPECT_FALSE(typer->isTyping);
  run(0.1);
  EXPECT_TRUE(typer->isTyping);
  EXPECT_EQ(shown().substr(0, 1), "H");
  run(0.4);
  EXPECT_EQ(shown(), "Hello");
  EXPECT_FALSE(typer->isTyping);

  typer->tabbtn();  // a finished line moves on at once, without a second lead-in
  EXPECT_EQ(typer->currentIndex, 1);
  run(0.2);
  EXPECT_EQ(shown(), "Bye");
}

TEST_F(TypewriterTest, ATapWhileTypingCompletesTheLineAndMovesOnOnce) {
  make_dialogue({"A long first line", "Second", "Third"});
  engine.step(frame);
  typer->startPlayingEff();
  run(2.6);
  ASSERT_TRUE(typer->isTyping);
  typer->tabbtn();
  EXPECT_EQ(shown(), "A long first line");
  EXPECT_FALSE(typer->isTyping);
  // The completed line stays for a pause: 0.25 s after the tap the index has not moved yet.
  run(0.25);
  EXPECT_EQ(typer->currentIndex, 0);
  // A second tap during the pause moves on itself; the pending move does not skip a line.
  typer->tabbtn();
  EXPECT_EQ(typer->currentIndex, 1);
  run(0.5);
  EXPECT_EQ(typer->currentIndex, 1);
  EXPECT_EQ(shown(), "Second");
}

TEST_F(TypewriterTest, ATapDuringTheLeadInIsNotASkip) {
  make_dialogue({"One", "Two"});
  engine.step(frame);
  typer->startPlayingEff();
  run(1);
  typer->tabbtn();
  EXPECT_EQ(typer->currentIndex, 0);
  // This ends 2.8 s after the start. A tap that restarted the lead-in at 1 s would leave the text
  // still empty here.
  run(1.8);
  EXPECT_EQ(shown(), "One");
}

TEST_F(TypewriterTest, CharactersAreNeverSplitAndEachPlaysAKeySound) {
  // The accented letter takes two bytes in UTF-8, so these are six bytes but five characters.
  make_dialogue({"Caf\xC3\xA9!"});
  engine.service<engine::store::SettingsStore>().set_int("Sound", 1);
  typer->typingSounds = {std::make_shared<engine::AudioClip>(engine::AudioClip{"key", 10})};
  engine.step(frame);
  // make_dialogue doesn't assign typingAudioSource; the typer has picked up the source on its own
  // object by now.
  EXPECT_EQ(typer->typingAudioSource.get(), source);
  typer->startPlayingEff();
  run(2.4);
  EXPECT_FALSE(source->is_playing());
  std::vector<std::string> seen;
  for (int i = 0; i < 80; ++i) {
    engine.step(frame);
    // Only changes are recorded, so each entry is one typing step. A split letter would add an
    // entry ending in half a character.
    if (seen.empty() || seen.back() != shown()) seen.push_back(shown());
  }
  const std::vector<std::string> expected = {"", "C", "Ca", "Caf", "Caf\xC3\xA9", "Caf\xC3\xA9!"};
  EXPECT_EQ(seen, expected);
  EXPECT_TRUE(source->is_playing());
}

TEST_F(TypewriterTest, AfterTheLastLineTheIntroIsCompleteAtOnceAndTheDialogueHidesLater) {
  make_dialogue({"Only"});
  engine.step(frame);
  typer->startPlayingEff();
  run(3);
  ASSERT_EQ(shown(), "Only");
  typer->tabbtn();
  EXPECT_TRUE(controller->isPlushpalIntroComplete);
  // The two runs bracket the close: still active at 1.9 s with the box already shrinking, hidden
  // by 2.1 s.
  run(1.9);
  EXPECT_TRUE(dialogue->active_self());
  EXPECT_LT(box->transform().local_scale.x, 1.0f);
  run(0.2);
  EXPECT_FALSE(dialogue->active_self());
}

TEST_F(TypewriterTest, HidingTheDialogueStopsItsPendingClose) {
  make_dialogue({"Only"});
  engine.step(frame);
  typer->disableMyScript(1);
  dialogue->set_active(false);
  engine.step(frame);
  dialogue->set_active(true);
  // The close was due after 1 s, so 1.5 s would reveal one that had survived the deactivation.
  run(1.5);
  EXPECT_TRUE(dialogue->active_self());
}

TEST_F(TypewriterTest, WithoutLinesTheBoxShowsAndNothingIsTyped) {
  make_dialogue({});
  engine.step(frame);
  typer->startPlayingEff();
  // With an empty list a tap has no line to finish or move to, and it must not count as the end of
  // the intro either.
  typer->tabbtn();
  run(3);
  EXPECT_TRUE(box->active_self());
  EXPECT_EQ(shown(), "");
  EXPECT_FALSE(controller->isPlushpalIntroComplete);
}

}  // namespace
