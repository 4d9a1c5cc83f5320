// Killing tweens, lost targets, and callbacks that make, kill or throw.

#include <stdexcept>
#include <vector>

#include "tests/engine/tween/tween_fixture.hpp"

using namespace engine;
using namespace tween_test;
namespace tw = engine::tween;

namespace {

// Counts the callbacks of the tweens it watches. The callbacks hold a pointer to this object, so
// it must stay in place for as long as those tweens can run. watch() returns the tween, so it can
// wrap the call that makes one.
struct Calls {
  int update = 0, complete = 0, kill = 0;
  tw::TweenPtr watch(tw::TweenPtr t) {
    return t->on_update([this] { ++update; })->on_complete([this] { ++complete; })->on_kill([this] {
      ++kill;
    });
  }
};

}  // namespace

TEST_F(TweenTest, KillStopsWhereItIsOrJumpsToTheEndWhenCompleting) {
  Transform& tr = box->transform();
  Calls plain, completing;
  // With a linear ease, half of a one-second move from 0 to 10 ends at 5; another ease would give
  // a different midpoint.
  auto stopped = plain.watch(tw::local_move_x(tr, 10, 1)->set_ease(tw::Ease::Linear));
  seconds(0.5);
  stopped->kill();
  EXPECT_NEAR(tr.local_position.x, 5, 1e-4f);
  EXPECT_EQ(plain.complete, 0);
  EXPECT_EQ(plain.kill, 1);
  EXPECT_FALSE(stopped->is_active());

  auto finished = completing.watch(tw::local_move_x(tr, 20, 1));
  seconds(0.5);
  finished->kill(true);
  // Compared exactly: completing sets the end value itself, not one computed from elapsed time.
  EXPECT_EQ(tr.local_position.x, 20);
  EXPECT_EQ(completing.complete, 1);
  EXPECT_EQ(completing.kill, 1);
  // A further second shows that the killed tween neither moves the box nor completes again.
  seconds(1);
  EXPECT_EQ(tr.local_position.x, 20);
  EXPECT_EQ(completing.complete, 1);
  stopped->kill(true);  // killing twice does nothing
  EXPECT_EQ(plain.complete, 0);
}

TEST_F(TweenTest, CompletingAKillDuringTheDelayStillReadsTheStart) {
  Transform& tr = box->transform();
  tr.local_scale = {2, 2, 2};
  auto t = tw::scale(tr, 3.f, 1)->set_delay(5)->set_loops(2, tw::LoopType::Incremental);
  // Three frames fall well inside the five-second delay, so the tween has not started and its
  // start value of 2 still has to be read when the kill completes it.
  frames(3);
  t->kill(true);
  EXPECT_EQ(tr.local_scale, (Vec3{4, 4, 4}));  // two loops of +1 from the start it found
}

TEST_F(TweenTest, KillTargetStopsEveryTweenOfThatObjectOnly) {
  Transform& b = box->transform();
  Transform& c = ball->transform();
  // The returned pointers are dropped here; the tweens run on regardless, as the count of three
  // below shows.
  tw::local_move_x(b, 10, 1);
  tw::scale(b, 3.f, 1);
  auto ball_move = tw::local_move_x(c, 10, 1)->set_ease(tw::Ease::Linear);
  seconds(0.5);
  EXPECT_TRUE(tw::is_tweening(box));
  EXPECT_EQ(tw::playing_count(), 3);
  tw::kill_target(box);
  EXPECT_FALSE(tw::is_tweening(box));
  EXPECT_TRUE(tw::is_tweening(ball));
  const Vec3 frozen = b.local_position;
  seconds(0.25);
  EXPECT_EQ(b.local_position, frozen);
  // The ball's tween was left alone and is at 0.75 of its second, so at 7.5.
  EXPECT_NEAR(c.local_position.x, 7.5f, 1e-4f);

  tw::scale(b, 3.f, 1);
  // No frame has passed since this tween was made, and completing it must still bring the scale to
  // its end value.
  tw::kill_target(box, true);
  EXPECT_EQ(b.local_scale, (Vec3{3, 3, 3}));
  tw::kill_all(true);
  EXPECT_EQ(c.local_position.x, 10);
  EXPECT_EQ(tw::playing_count(), 0);
  EXPECT_FALSE(ball_move->is_active());
}

TEST_F(TweenTest, PausingATargetHoldsItsTweensAndSequencesUntilPlayed) {
  Transform& b = box->transform();
  Transform& c = ball->transform();
  tw::local_move_x(b, 10, 1)->set_ease(tw::Ease::Linear);
  // The sequence is given no target of its own; pausing the box has to reach it through the tween
  // appended to it.
  auto bob = tw::sequence()->append(tw::local_move_y(b, 4, 1)->set_ease(tw::Ease::Linear));
  tw::local_move_x(c, 10, 1)->set_ease(tw::Ease::Linear);
  seconds(0.25);
  tw::pause_target(box);
  EXPECT_TRUE(bob->is_paused());
  seconds(0.5);
  // The box stopped after 0.25 seconds, so x is a quarter of 10 and y a quarter of 4, while the
  // ball has run for 0.75 seconds.
  EXPECT_NEAR(b.local_position.x, 2.5f, 1e-4f);
  EXPECT_NEAR(b.local_position.y, 1, 1e-4f);
  EXPECT_NEAR(c.local_position.x, 7.5f, 1e-4f);  // other objects keep going
  tw::play_target(box);
  seconds(0.25);
  // The paused half second does not count: 0.25 seconds before it and 0.25 after it make half of
  // each move.
  EXPECT_NEAR(b.local_position.x, 5, 1e-4f);
  EXPECT_NEAR(b.local_position.y, 2, 1e-4f);
  EXPECT_EQ(c.local_position.x, 10);
}

TEST_F(TweenTest, DestroyedTargetEndsItsTweensSilentlyWithoutTouchingIt) {
  Calls calls;
  auto t = calls.watch(tw::punch_scale(box->transform(), {1, 1, 0}, 1));
  // At 0.25 seconds this one is still waiting out its delay while the punch is under way, so both
  // states meet the destroyed object.
  auto delayed = calls.watch(tw::move(box->transform(), {5, 5, 0}, 1)->set_delay(0.5));
  seconds(0.25);
  const int updates = calls.update;
  engine.destroy(box);
  frames(1);  // the object goes at the end of this frame; its tweens notice on the next
  seconds(1);
  EXPECT_FALSE(t->is_active());
  EXPECT_FALSE(delayed->is_active());
  // One more update is allowed because the object lives until the end of the frame in which it is
  // destroyed.
  EXPECT_LE(calls.update, updates + 1);
  EXPECT_EQ(calls.complete, 0);
  // Losing the target is not a kill: on_kill stays silent as well as on_complete.
  EXPECT_EQ(calls.kill, 0);
  t->kill(true);  // nothing left to complete: must not reach the freed transform
  t->restart();
  EXPECT_EQ(calls.complete, 0);
  EXPECT_EQ(manager().size(), 0u);
}

TEST_F(TweenTest, CallbacksMayMakeAndKillTweensMidStep) {
  float a = 0, b = 0, chained = 0;
  std::vector<tw::TweenPtr> spawned;
  tw::TweenPtr victim = tw::to(
      nullptr, [&] { return b; }, [&](float v) { b = v; }, 1, 1);
  tw::TweenPtr first = tw::to(
      nullptr, [&] { return a; }, [&](float v) { a = v; }, 1, 0.5);
  first->on_update([&] {
    // The victim dies during the manager's own step, so the list being walked both loses and gains
    // tweens in the same frame.
    if (victim->is_active()) victim->kill();
    for (int i = 0; i < 50; ++i) spawned.push_back(tw::value(0, 1, 0.1, [](float) {}));  // grows the list
  });
  first->on_complete([&] {
    tw::to(
        nullptr, [&] { return chained; }, [&](float v) { chained = v; }, 3, 0.25);
    first->kill();  // killing itself from its own callback
  });
  frames(1);
  // The victim may have moved before it was killed in the first frame, so its value is noted here
  // and must not change afterwards.
  const float b_at_kill = b;
  seconds(0.5);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, b_at_kill);
  EXPECT_FALSE(victim->is_active());
  seconds(0.25);
  EXPECT_EQ(chained, 3);
  seconds(0.2);
  // The chained tween and the last spawned batch, 0.1 seconds each, are over by now. The vector
  // still holds the spawned pointers, so this checks that the manager lets go of finished tweens
  // by itself.
  EXPECT_EQ(manager().size(), 0u);
}

TEST_F(TweenTest, KillAllFromACallbackEndsTheRestOfTheStep) {
  float a = 0, b = 0;
  tw::to(
      nullptr, [&] { return a; }, [&](float v) { a = v; }, 1, 1)
      ->on_update([] { tw::kill_all(); });
  tw::to(
      nullptr, [&] { return b; }, [&](float v) { b = v; }, 1, 1);
  seconds(0.5);
  // The first tween's setter runs before its on_update, so a has moved once. The second tween was
  // due later in that same step and must not get its turn, which leaves b at 0.
  EXPECT_GT(a, 0);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(tw::playing_count(), 0);
}

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndKillsOnlyItsTween) {
  float ok = 0, bad = 0;
  auto thrower = tw::to(
                     nullptr, [&] { return bad; }, [&](float v) { bad = v; }, 1, 1)
                     ->on_update([] { throw std::runtime_error("popup missing"); });
  auto setter_thrower = tw::to(
      nullptr, [] { return 0.f; }, [](float) { throw std::logic_error("no widget"); }, 1, 1);
  // An int is not a std::exception and carries no message, so the log can only call it an unknown
  // type.
  auto complete_thrower = tw::delayed_call(0.1, [] { throw 42; });
  auto healthy = tw::to(
      nullptr, [&] { return ok; }, [&](float v) { ok = v; }, 1, 1);
  // The four tweens share each step. The healthy one was made last and must still reach 1, so an
  // exception may end its own tween but not the step.
  EXPECT_NO_THROW(seconds(1));
  EXPECT_FALSE(thrower->is_active());
  EXPECT_FALSE(setter_thrower->is_active());
  EXPECT_FALSE(complete_thrower->is_active());
  EXPECT_EQ(ok, 1);
  EXPECT_TRUE(logged("popup missing"));
  EXPECT_TRUE(logged("no widget"));
  EXPECT_TRUE(logged("unknown type"));

  auto thrower_when_completed =
      tw::value(0, 1, 1, [](float) {})->on_complete([] { throw std::runtime_error("late"); });
  // Here on_complete runs inside the caller's kill() and not in a manager step, so exceptions have
  // to be caught on this path too.
  EXPECT_NO_THROW(thrower_when_completed->kill(true));
  EXPECT_FALSE(thrower_when_completed->is_active());
  EXPECT_TRUE(logged("late"));
}
