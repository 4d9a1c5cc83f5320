// How tweens move through time: durations, delays, loops, the paused clock and pause/play.

#include <functional>

#include "tests/engine/tween/tween_fixture.hpp"

using namespace engine;
using namespace tween_test;
namespace tw = engine::tween;

namespace {

// A number the tests animate, with setter calls counted.
struct Value {
  // get() and set() capture `this`, so a Value must stay put for as long as a tween uses it.
  // Counting the writes lets a test tell "not written" from "written with the same value".
  float v = 0;
  int writes = 0;
  std::function<float()> get() {
    return [this] { return v; };
  }
  std::function<void(float)> set() {
    return [this](float x) {
      v = x;
      ++writes;
    };
  }
};

}  // namespace

TEST_F(TweenTest, LandsExactlyOnTheEndValueOnTheFrameTheDurationRunsOut) {
  // The curves other than Linear overshoot, swing or bounce near the end, which is where an end
  // value computed from the curve could miss its mark.
  for (tw::Ease ease : {tw::Ease::Linear, tw::Ease::OutBack, tw::Ease::InOutElastic, tw::Ease::OutBounce}) {
    SCOPED_TRACE(tw::ease_name(ease));
    Value x{0.1f};
    int completed = 0;
    auto t = tw::to(nullptr, x.get(), x.set(), 0.7f, 1.0)->set_ease(ease)->on_complete([&] { ++completed; });
    frames(30);
    // Halfway from 0.1 to 0.7 is 0.4, which holds for a straight line but not for OutBack or
    // OutBounce.
    if (ease == tw::Ease::Linear) {
      EXPECT_NEAR(x.v, 0.4f, 1e-5f);
    }
    // 59 of the 60 frames: the tween must not finish a frame early.
    frames(29);
    EXPECT_TRUE(t->is_playing());
    EXPECT_NE(x.v, 0.7f);
    frames(1);
    EXPECT_EQ(x.v, 0.7f);  // exactly, not a neighbouring float
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t->is_active());
    frames(5);
    EXPECT_EQ(completed, 1);
  }
  EXPECT_EQ(manager().size(), 0u);  // finished tweens leave the manager
}

TEST_F(TweenTest, ReadsItsStartWhenTheDelayEndsNotWhenItIsMade) {
  Transform& tr = box->transform();
  int started = 0;
  auto t = tw::local_move(tr, {10, 0, 0}, 1)->set_delay(0.5)->set_ease(tw::Ease::Linear)->on_start([&] {
    ++started;
  });
  seconds(0.25);
  EXPECT_EQ(tr.local_position.x, 0);
  EXPECT_EQ(started, 0);
  // The delay does not count towards elapsed().
  EXPECT_EQ(t->elapsed(), 0);
  tr.local_position.x = 4;  // something else moved the box during the delay
  seconds(0.25);
  EXPECT_EQ(started, 1);
  EXPECT_NEAR(tr.local_position.x, 4, 1e-4f);
  seconds(0.5);
  EXPECT_NEAR(tr.local_position.x, 7, 1e-4f);  // halfway from 4, not from 0
  EXPECT_NEAR(t->elapsed(), 0.5, 1e-9);
  seconds(0.5);
  EXPECT_EQ(tr.local_position.x, 10);
  EXPECT_EQ(started, 1);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
  box->transform().local_position = {3, 1, 0};
  // The end is taken as start plus offset: (3 + 1, 1 - 1, 0) gives (4, 0, 0).
  tw::local_move(box->transform(), {1, -1, 0}, 0.5)->set_relative();
  seconds(0.5);
  EXPECT_EQ(box->transform().local_position, (Vec3{4, 0, 0}));
}

TEST_F(TweenTest, LoopTypesRepeatBounceOrAccumulate) {
  struct Case {
    const char* name;
    tw::LoopType type;
    int loops;
    double played;
    float expected;
    bool still_active;
  };
  // With one-second loops from 0 to 10, Restart at 1.5 s is halfway through its second pass, at 5.
  // Yoyo at 1.25 s has come back a quarter of the way, to 7.5. Incremental at 2.5 s has two full
  // loops behind it and half of a third, 20 + 5 = 25. A count of -1 repeats without end, and at
  // 5.25 s the endless yoyo is in its sixth pass, a backward one.
  const Case cases[] = {
      {"restart mid second loop", tw::LoopType::Restart, 2, 1.5, 5, true},
      {"restart finished", tw::LoopType::Restart, 2, 2.0, 10, false},
      {"yoyo coming back", tw::LoopType::Yoyo, 2, 1.25, 7.5f, true},
      {"yoyo even count ends at start", tw::LoopType::Yoyo, 2, 2.0, 0, false},
      {"yoyo odd count ends at end", tw::LoopType::Yoyo, 3, 3.0, 10, false},
      {"incremental third loop", tw::LoopType::Incremental, 3, 2.5, 25, true},
      {"incremental finished", tw::LoopType::Incremental, 3, 3.0, 30, false},
      {"endless restart", tw::LoopType::Restart, -1, 5.25, 2.5f, true},
      {"endless yoyo", tw::LoopType::Yoyo, -1, 5.25, 7.5f, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Value x;
    int completed = 0;
    auto t = tw::to(nullptr, x.get(), x.set(), 10, 1)
                 ->set_ease(tw::Ease::Linear)
                 ->set_loops(c.loops, c.type)
                 ->on_complete([&] { ++completed; });
    seconds(c.played);
    EXPECT_NEAR(x.v, c.expected, 1e-3f);
    EXPECT_EQ(t->is_active(), c.still_active);
    EXPECT_EQ(completed, c.still_active ? 0 : 1);
    // Long past the end of the finite cases, to show that completion is not reported a second
    // time.
    seconds(10);
    EXPECT_EQ(completed, c.loops < 0 ? 0 : 1);  // endless tweens never complete on their own
    // The endless tweens still hold references to this round's `x` and `completed`, which go out
    // of scope here, so they have to be removed before the next frame runs.
    tw::kill_all();
  }
}

TEST_F(TweenTest, CompletionRunsOnceAfterTheLastLoopThenTheKillCallback) {
  std::vector<std::string> calls;
  Value x;
  tw::to(nullptr, x.get(), x.set(), 1, 0.2)
      ->set_loops(3)
      ->on_complete([&] { calls.push_back("complete"); })
      ->on_kill([&] { calls.push_back("kill"); });
  // Three loops of 0.2 s last 0.6 s, so this is inside the last one: the ends of the first two
  // loops must not have called on_complete.
  seconds(0.5);
  EXPECT_TRUE(calls.empty());
  seconds(0.1);
  EXPECT_EQ(calls, (std::vector<std::string>{"complete", "kill"}));
  seconds(1);
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(TweenTest, PausedGameClockFreezesGameTweensButNotRealTimeOnes) {
  Value game, real;
  bool game_call = false, real_call = false;
  tw::to(nullptr, game.get(), game.set(), 1, 1)->set_ease(tw::Ease::Linear);
  tw::to(nullptr, real.get(), real.set(), 1, 1)->set_ease(tw::Ease::Linear)->set_real_time();
  tw::delayed_call(0.5, [&] { game_call = true; });
  tw::delayed_call(
      0.5, [&] { real_call = true; }, true);
  // By the end of the pause the game tween has had 0.25 s and the real-time one 0.25 + 0.5 = 0.75
  // s. The delayed calls are due at 0.5 s, so only the real-time one has run. The last 0.25 s at
  // double speed brings the game tween to 0.25 + 0.5 = 0.75.
  seconds(0.25);
  engine.time().set_time_scale(0);
  seconds(0.5);
  EXPECT_NEAR(game.v, 0.25f, 1e-4f);
  EXPECT_NEAR(real.v, 0.75f, 1e-4f);
  EXPECT_FALSE(game_call);
  EXPECT_TRUE(real_call);
  engine.time().set_time_scale(2);  // fast-forward: game time runs at double speed
  seconds(0.25);
  EXPECT_NEAR(game.v, 0.75f, 1e-4f);
  EXPECT_TRUE(game_call);
}

TEST_F(TweenTest, PauseHoldsTheValueAndPlayResumesWhereItStopped) {
  Value x;
  auto t = tw::to(nullptr, x.get(), x.set(), 1, 1)->set_ease(tw::Ease::Linear);
  seconds(0.5);
  t->pause();
  EXPECT_FALSE(t->is_playing());
  // A paused tween drops out of the playing count although it can still be resumed.
  EXPECT_EQ(tw::playing_count(), 0);
  // Compares setter calls as well as the value, because a paused tween must not write at all;
  // otherwise it would overwrite changes made by other code.
  const int writes = x.writes;
  seconds(2);
  EXPECT_EQ(x.writes, writes);
  EXPECT_NEAR(x.v, 0.5f, 1e-4f);
  t->play();
  EXPECT_EQ(tw::playing_count(), 1);
  seconds(0.25);
  EXPECT_NEAR(x.v, 0.75f, 1e-4f);
  seconds(0.25);
  EXPECT_EQ(x.v, 1);
  EXPECT_FALSE(t->is_active());
}

TEST_F(TweenTest, RestartReplaysFromTheFirstStartValue) {
  Value x{2};
  int completed = 0;
  auto t =
      tw::to(nullptr, x.get(), x.set(), 4, 1)->set_ease(tw::Ease::Linear)->on_complete([&] { ++completed; });
  seconds(0.5);
  t->restart();
  // restart() writes the start value at once, without waiting for a frame.
  EXPECT_EQ(x.v, 2);
  seconds(0.5);
  EXPECT_NEAR(x.v, 3, 1e-4f);
  // A full second has passed since the restart. The first run was cut short at its half, so it
  // adds no completion and the count ends at 1.
  seconds(0.5);
  EXPECT_EQ(x.v, 4);
  EXPECT_EQ(completed, 1);
  t->restart();  // a finished tween is gone for good
  seconds(0.5);
  EXPECT_EQ(x.v, 4);
}

TEST_F(TweenTest, RestartWaitsOutTheDelayAgainAtTheStartValue) {
  Value x{2};
  int started = 0, updates = 0;
  auto t = tw::to(nullptr, x.get(), x.set(), 4, 1)
               ->set_ease(tw::Ease::Linear)
               ->set_delay(0.5)
               ->on_start([&] { ++started; })
               ->on_update([&] { ++updates; });
  // Half a second of delay and half of the tween: halfway from 2 to 4.
  seconds(1);
  EXPECT_NEAR(x.v, 3, 1e-4f);
  t->restart();
  // Read after restart(), so the comparison below covers only the frames spent in the repeated
  // delay.
  const int updates_before = updates;
  seconds(0.25);
  EXPECT_EQ(x.v, 2);  // held at the start while the delay runs again
  EXPECT_EQ(t->elapsed(), 0);
  EXPECT_EQ(updates, updates_before);  // nothing changes, so nothing is reported
  seconds(0.75);
  EXPECT_NEAR(x.v, 3, 1e-4f);
  EXPECT_EQ(started, 1);  // the start callback belongs to the first start only
}

// A tween made during a frame's updates starts in that frame without the frame's time, exactly as a
// routine's wait does: both end on the same frame.
TEST_F(TweenTest, TweenMadeDuringUpdatesKeepsTimeWithRoutines) {
  // Starts a delayed call and a routine of equal length in the same on_frame() and notes the frame
  // on which each ends. The `begun` flag keeps later frames from starting them again.
  struct Starter : Component {
    std::int64_t tween_done = -1, routine_done = -1;
    bool begun = false;
    void on_frame() override {
      if (begun) return;
      begun = true;
      tw::delayed_call(0.5, [this] { tween_done = engine().time().frame_count(); });
      // The lambda takes the component as a parameter and captures nothing. A coroutine keeps its
      // parameters in its own frame, but captures stay in the closure, which is a temporary gone
      // by the time the wait ends.
      start_routine([](Starter& s) -> Routine {
        co_await wait_seconds(0.5);
        s.routine_done = s.engine().time().frame_count();
      }(*this));
    }
  };
  auto* s = box->add_component<Starter>();
  seconds(1, 1.0 / 64);  // frame times that add up exactly, so neither side needs rounding slack
  // Both fields begin at -1, so the equality below would also hold if neither had ever run.
  EXPECT_GT(s->tween_done, 0);
  EXPECT_EQ(s->tween_done, s->routine_done);
}
