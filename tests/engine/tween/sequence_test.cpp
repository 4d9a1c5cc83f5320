// Sequences: tweens and callbacks on one timeline.

#include <limits>
#include <string>
#include <vector>

#include "tests/engine/tween/tween_fixture.hpp"

using namespace engine;
using namespace tween_test;
namespace tw = engine::tween;

namespace {

// A panel that pops in, waits, then fades, as the game's pop-ups do.
struct Popup {
  // The callbacks below capture `this`, so a Popup has to stay in place and outlive the sequence
  // built from it.
  Transform& tr;
  Color tint = Color::white();
  std::vector<std::string> calls = {};

  // The tween is tied to the panel's game object, not to the tint, so tw::kill_target() on another
  // object leaves it running.
  tw::TweenPtr fade(float alpha, double d) {
    return tw::to(
               &tr.game_object(), [this] { return tint; }, [this](Color c) { tint = c; },
               Color{1, 1, 1, alpha}, d)
        ->set_ease(tw::Ease::Linear);
  }
  // The timeline comes out as: scale and move together from 0 to 0.3, "shown" at 0.3, a wait until
  // 0.8, the fade from 0.8 to 1.0, then "faded". The callback at 0.1 is added last but placed by
  // its time, so it runs first. The scale is zeroed beforehand because the pop takes its start
  // from the transform.
  tw::SequencePtr pop_wait_fade() {
    tr.local_scale = {0, 0, 0};
    return tw::sequence()
        ->append(tw::scale(tr, 1.f, 0.3)->set_ease(tw::Ease::OutBack))
        ->join(tw::local_move_y(tr, 2, 0.3))
        ->append_callback([this] { calls.push_back("shown"); })
        ->append_interval(0.5)
        ->append(fade(0, 0.2))
        ->append_callback([this] { calls.push_back("faded"); })
        ->insert_callback(0.1, [this] { calls.push_back("at 0.1"); });
  }
};

}  // namespace

TEST_F(TweenTest, SequencePlaysItsPartsInTurn) {
  Popup p{box->transform()};
  int completed = 0;
  auto s = p.pop_wait_fade();
  s->on_complete([&] { ++completed; });
  // 0.3 + 0.5 + 0.2; the joined move runs beside the scale and adds nothing.
  EXPECT_DOUBLE_EQ(s->duration(), 1.0);
  seconds(0.1);
  EXPECT_EQ(p.calls, (std::vector<std::string>{"at 0.1"}));
  seconds(0.2);
  EXPECT_EQ(p.tr.local_scale, (Vec3{1, 1, 1}));
  EXPECT_EQ(p.tr.local_position.y, 2);
  EXPECT_EQ(p.calls.back(), "shown");
  seconds(0.5);
  EXPECT_EQ(p.tint.a, 1);  // still waiting
  seconds(0.1);
  // The fade began at 0.8 and lasts 0.2, so at 0.9 it is half done.
  EXPECT_NEAR(p.tint.a, 0.5f, 1e-3f);
  EXPECT_EQ(completed, 0);
  seconds(0.1);
  EXPECT_EQ(p.tint.a, 0);
  EXPECT_EQ(p.calls, (std::vector<std::string>{"at 0.1", "shown", "faded"}));
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(s->is_active());
  EXPECT_EQ(manager().size(), 0u);
}

TEST_F(TweenTest, SequencePartReadsItsStartWhenItsTurnComes) {
  Popup p{box->transform()};
  p.tint.a = 0.25f;
  auto s = tw::sequence()->append_interval(0.5)->append(p.fade(1, 0.5));
  seconds(0.25);
  p.tint.a = 0.5f;  // changed while the sequence was still waiting
  // At 0.75 s the fade is halfway from 0.5 to 1, which is 0.75. Had it read its start when it was
  // made, it would go from 0.25 and show 0.625.
  seconds(0.5);
  EXPECT_NEAR(p.tint.a, 0.75f, 1e-3f);
}

TEST_F(TweenTest, KillingAPartsTargetLeavesTheRestOfTheSequence) {
  Transform& other = ball->transform();
  Popup p{box->transform()};
  auto s = tw::sequence()->append(tw::local_move_x(other, 5, 0.5))->join(p.fade(0, 0.5));
  seconds(0.25);
  EXPECT_TRUE(tw::is_tweening(ball));
  // Reaches a part inside a sequence through its target. The fade belongs to the box, so it still
  // runs out at 0.5 s, and the sequence then ends normally.
  tw::kill_target(ball);
  EXPECT_FALSE(tw::is_tweening(ball));
  const float x = other.local_position.x;
  seconds(0.25);
  EXPECT_EQ(other.local_position.x, x);
  EXPECT_EQ(p.tint.a, 0);
  EXPECT_FALSE(s->is_active());
}

TEST_F(TweenTest, KillCompletingASequenceFinishesEveryPartInOrder) {
  Popup p{box->transform()};
  auto s = p.pop_wait_fade();
  seconds(0.05);
  // At 0.05 s no callback has run yet. Completing plays out the remaining timeline, callbacks
  // included, in time order instead of only jumping the values to their ends.
  s->kill(true);
  EXPECT_EQ(p.tr.local_scale, (Vec3{1, 1, 1}));
  EXPECT_EQ(p.tint.a, 0);
  EXPECT_EQ(p.calls, (std::vector<std::string>{"at 0.1", "shown", "faded"}));
}

TEST_F(TweenTest, LoopingSequenceReplaysFromItsStart) {
  Transform& tr = box->transform();
  int shown = 0;
  auto s = tw::sequence()
               ->append(tw::local_move_x(tr, 4, 0.5)->set_ease(tw::Ease::Linear))
               ->append(tw::local_move_x(tr, 8, 0.5)->set_ease(tw::Ease::Linear))
               ->append_callback([&] { ++shown; });
  s->set_loops(3);
  seconds(1.25);
  EXPECT_NEAR(tr.local_position.x, 2, 1e-3f);  // second pass, first move again from 0
  EXPECT_EQ(shown, 1);
  // 1.25 + 1.75 makes three passes of one second, with the callback run once at the end of each.
  seconds(1.75);
  EXPECT_EQ(tr.local_position.x, 8);
  EXPECT_EQ(shown, 3);
  EXPECT_FALSE(s->is_active());
}

TEST_F(TweenTest, InsertTimesBeforeTheStartPlaceAtTheStart) {
  std::vector<std::string> calls;
  auto s = tw::sequence()
               ->insert_callback(0.2, [&] { calls.push_back("later"); })
               ->insert_callback(std::numeric_limits<double>::quiet_NaN(), [&] { calls.push_back("nan"); })
               ->insert_callback(-3, [&] { calls.push_back("negative"); });
  // Only the callback at 0.2 gives the sequence its length; NaN and -3 both land at 0.
  EXPECT_DOUBLE_EQ(s->duration(), 0.2);
  // Callbacks at the same time run in the order they were inserted, and the first frame is enough
  // to pass time 0.
  frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"nan", "negative"}));
  seconds(0.2);
  EXPECT_EQ(calls.back(), "later");
}

TEST_F(TweenTest, ATweenJoinsOneSequenceOnlyBeforeItStarts) {
  auto running = tw::local_move_x(box->transform(), 1, 1);
  frames(1);
  auto loose = tw::local_move_x(ball->transform(), 1, 1);
  // `running` has already had a frame, so it is turned away, while `loose` is taken. The next line
  // then offers `loose` a second time, which must be refused too and must not pull it out of `s`.
  auto s = tw::sequence()->append(running)->append(loose);
  tw::sequence()->append(loose);
  EXPECT_TRUE(logged("only once, before either of them starts"));
  EXPECT_DOUBLE_EQ(s->duration(), 1.0);  // only `loose` was taken
  seconds(1);
  EXPECT_EQ(ball->transform().local_position.x, 1);
}
