/*
 * Drives an Animator on a UI element through triggers and play(), then checks the state it reports
 * and the values its clips write into the element. The fixture gives each test a bar with two
 * slide states and a log of the states entered, so order and repeats can be compared. Time passes
 * only through frames(); whatever is checked straight after a trigger must therefore have happened
 * inside that call. Later tests add their own clips for events, follow-on states, looping and the
 * choice of clock.
 */
#include "engine/ui/animator.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "ui_fixture.hpp"

namespace ui_test {
namespace {

using engine::ui::AnimationClip;
using engine::ui::Animator;
using engine::ui::ClipProperty;

// The item bar's two slides: up into view and down out of it, half a second each.
AnimationClip slide(float from_y, float to_y) {
  // The two keys span the whole clip, so starting it puts the element at from_y wherever it was
  // before.
  AnimationClip clip;
  clip.duration = 0.5f;
  clip.tracks.push_back({"", ClipProperty::AnchoredPosition, {{0, {0, from_y}}, {0.5f, {0, to_y}}}});
  return clip;
}

// Sets up the bar with its animator. States and triggers are registered separately and merely
// share their names here: a trigger points to the state it enters. `entered` collects the
// state_entered events in order and begins empty, since the initial "Idle" is not reported.
class AnimatorTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    bar = element("Bar", {1080, 300});
    animator = bar->game_object().add_component<Animator>();
    animator->add_state("UP", slide(-300, 0));
    animator->add_state("Down", slide(0, -300));
    animator->add_trigger("UP", "UP");
    animator->add_trigger("Down", "Down");
    animator->state_entered.add([this](const std::string& s) { entered.push_back(s); });
  }

  engine::ui::RectTransform* bar = nullptr;
  Animator* animator = nullptr;
  std::vector<std::string> entered;
};

TEST_F(AnimatorTest, TriggersEnterTheirStateAndPlayItsClipOverTime) {
  EXPECT_EQ(animator->state(), "Idle");
  animator->set_trigger("Down");
  EXPECT_EQ(animator->state(), "Down");
  // No frame has run yet: the trigger itself enters the state and applies the clip's first key.
  EXPECT_FLOAT_EQ(bar->anchored_position.y, 0);
  frames(15);  // a quarter of a second
  EXPECT_NEAR(bar->anchored_position.y, -150, 1);
  EXPECT_TRUE(animator->is_playing_clip());
  // 35 frames in all for a clip of 30; once past its end the clip leaves its last value in place.
  frames(20);
  EXPECT_FLOAT_EQ(bar->anchored_position.y, -300);
  EXPECT_FALSE(animator->is_playing_clip());

  // A trigger in the middle of a clip starts the other clip from its start.
  animator->set_trigger("UP");
  frames(6);
  animator->set_trigger("Down");
  // After six frames UP had brought the bar to about -240. Down does not carry on from there but
  // jumps to its own first key, 0.
  EXPECT_FLOAT_EQ(bar->anchored_position.y, 0);
  EXPECT_EQ(entered, (std::vector<std::string>{"Down", "UP", "Down"}));
}

TEST_F(AnimatorTest, HiddenAnimatorKeepsTriggersUntilShownOrReset) {
  bar->game_object().set_active(false);
  animator->set_trigger("UP");
  // A trigger is a flag and not a counter: set twice while hidden, it enters the state once, as
  // the size of `entered` shows below.
  animator->set_trigger("UP");
  EXPECT_TRUE(animator->is_trigger_pending("UP"));
  EXPECT_EQ(animator->state(), "Idle");
  // Activation uses up the waiting trigger at once, before any frame is stepped.
  bar->game_object().set_active(true);
  EXPECT_EQ(animator->state(), "UP");
  EXPECT_EQ(entered.size(), 1u);

  bar->game_object().set_active(false);
  animator->set_trigger("Down");
  animator->reset_trigger("Down");
  bar->game_object().set_active(true);
  // With its trigger reset nothing is waiting, and the state from before the bar was hidden is
  // kept.
  EXPECT_EQ(animator->state(), "UP");
}

TEST_F(AnimatorTest, UnknownTriggerWarnsOnceAndChangesNothing) {
  animator->set_trigger("Sideways");
  animator->set_trigger("Sideways");
  EXPECT_EQ(animator->state(), "Idle");
  int warnings = 0;
  // Counts matching log lines because one search for the text could not tell one warning from two.
  for (const auto& line : ring->since(0))
    if (line.text.find("no trigger \"Sideways\"") != std::string::npos) ++warnings;
  EXPECT_EQ(warnings, 1);
}

TEST_F(AnimatorTest, ClipEndLeadsOnAndEventsFireAsPlayPassesThem) {
  AnimationClip pop;
  pop.duration = 0.5f;
  // Keys out of order, as hand-written scene data may list them.
  pop.tracks.push_back({"", ClipProperty::Scale, {{0.5f, {1, 1}}, {0, {0, 0}}, {0.25f, {1.2f, 1.2f}}}});
  pop.events = {{0.1f, "Tap"}, {0.4f, "Tap"}};
  // The third argument names the state to enter when the clip ends. "Rest" is registered with a
  // function in place of a clip.
  animator->add_state("Pop", pop, "Rest");
  animator->add_state("Rest", [] {});
  std::vector<std::string> events;
  animator->clip_event.add([&](const std::string& e) { events.push_back(e); });

  animator->play("Pop");
  EXPECT_FLOAT_EQ(bar->transform().local_scale.x, 0);
  // At 0.25 s play stands on the middle key, 1.2, which holds only if the keys are used in time
  // order. The event at 0.1 has been passed, the one at 0.4 not yet.
  frames(15);
  EXPECT_NEAR(bar->transform().local_scale.x, 1.2f, 0.01f);
  EXPECT_EQ(events.size(), 1u);
  frames(20);
  EXPECT_EQ(events.size(), 2u);
  EXPECT_FLOAT_EQ(bar->transform().local_scale.x, 1);
  EXPECT_EQ(animator->state(), "Rest");
  EXPECT_EQ(entered, (std::vector<std::string>{"Pop", "Rest"}));
}

TEST_F(AnimatorTest, LoopingClipRepeatsItsEventsAndFollowsTheChosenClock) {
  AnimationClip pulse;
  pulse.duration = 0.5f;
  pulse.loop = true;
  pulse.tracks.push_back({"Glow", ClipProperty::Alpha, {{0, {0, 0}}, {0.5f, {1, 0}}}});
  // An event at time 0 fires when play starts and again each time the clip wraps round.
  pulse.events = {{0, "Beat"}};
  auto* glow = element("Glow", {10, 10}, &bar->game_object());
  auto* image = glow->game_object().add_component<engine::ui::Image>();
  animator->add_state("Pulse", pulse);
  int beats = 0;
  animator->clip_event.add([&](const std::string&) { ++beats; });

  animator->play("Pulse");
  frames(45);  // 0.75 s: the start of the first and of the second pass
  EXPECT_EQ(beats, 2);
  EXPECT_NEAR(image->color.a, 0.5f, 0.02f);

  // Paused game clock: the clip holds still, unless the animator runs on real time.
  engine.time().set_time_scale(0);
  frames(6);
  EXPECT_NEAR(image->color.a, 0.5f, 0.02f);
  animator->unscaled_time = true;
  // Switching the clock does not restart the clip. It goes on from 0.25 s, and six frames add 0.1
  // s: 0.35 / 0.5 = 0.7.
  frames(6);
  EXPECT_NEAR(image->color.a, 0.7f, 0.02f);

  // A canvas group on the target takes the alpha instead of the graphics.
  auto* group = glow->game_object().add_component<engine::ui::CanvasGroup>();
  // Three more frames bring the clip to 0.4 s, an alpha of 0.8. The group was added while the clip
  // was playing and is picked up without a restart; the image stays at the last value written to
  // it.
  frames(3);
  EXPECT_NEAR(group->alpha, 0.8f, 0.02f);
  EXPECT_NEAR(image->color.a, 0.7f, 0.02f);
}

TEST_F(AnimatorTest, FailingListenersAreLoggedAndPlayGoesOn) {
  // The function given to the trigger throws, yet the state named after it must still be entered:
  // the exception is caught and logged inside set_trigger().
  animator->add_trigger(
      "Boom", [] { throw std::runtime_error("bad tween"); }, "Down");
  animator->set_trigger("Boom");
  EXPECT_EQ(animator->state(), "Down");
  EXPECT_TRUE(logged("trigger \"Boom\" failed: bad tween"));
  // One frame more than the clip's 30, so rounding in the summed frame times cannot leave it just
  // short of the end.
  frames(31);
  EXPECT_FLOAT_EQ(bar->anchored_position.y, -300);
}

}  // namespace
}  // namespace ui_test
