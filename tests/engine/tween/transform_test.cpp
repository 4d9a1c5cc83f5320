// The transform shortcuts: rotations, punches, shakes, and the typed overloads of to().

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "tests/engine/tween/tween_fixture.hpp"

using namespace engine;
using namespace tween_test;
namespace tw = engine::tween;

namespace {

float turn_between(float from, float to) {  // the step from one angle to the next, in [0, 360)
  // fmod keeps the sign of its first argument, so 350 to 10 gives -340 first; adding 360 makes it
  // 20. The outer fmod brings a sum of exactly 360, which equal angles give, back to 0.
  return static_cast<float>(std::fmod(std::fmod(to - from, 360.0) + 360.0, 360.0));
}

}  // namespace

TEST_F(TweenTest, RotateModesPickTheWayRound) {
  Transform& tr = box->transform();
  struct Case {
    const char* name;
    float start, end;
    tw::RotateMode mode;
    float halfway, final_angle;
  };
  // From 350 to 10 the short way is +20, so Fast ends at 370 and not at 10. From 10 to 300 it is
  // -70, which ends at -60 and passes -25 halfway. LocalAxisAdd treats the end as an amount: 30 +
  // 90 = 120.
  const Case cases[] = {
      {"fast goes the short way", 350, 10, tw::RotateMode::Fast, 360, 370},
      {"fast backwards", 10, 300, tw::RotateMode::Fast, -25, -60},
      {"beyond 360 goes literally", 0, 720, tw::RotateMode::FastBeyond360, 360, 720},
      {"add turns by the amount", 30, 90, tw::RotateMode::LocalAxisAdd, 75, 120},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tr.local_euler.z = c.start;
    tw::rotate(tr, c.end, 1, c.mode)->set_ease(tw::Ease::Linear);
    seconds(0.5);
    EXPECT_NEAR(tr.rotation_z(), c.halfway, 1e-3f);
    seconds(0.5);
    // The angle is left unwrapped at the end, so 370 stays 370.
    EXPECT_EQ(tr.rotation_z(), c.final_angle);
  }
}

TEST_F(TweenTest, EndlessIncrementalSpinNeverResetsOrLosesPrecision) {
  GameObject* wheel = engine.create("wheel", box);
  box->transform().local_euler.z = 15;  // the spin is in world space under a turned parent
  Transform& tr = wheel->transform();
  tr.local_euler.z = 10;
  auto spin = tw::rotate(tr, 360, 1, tw::RotateMode::LocalAxisAdd)
                  ->set_ease(tw::Ease::Linear)
                  ->set_loops(-1, tw::LoopType::Incremental);
  // 3.25 turns from 10 degrees leave 10 + 90 = 100 once whole turns are dropped.
  seconds(3.25);
  EXPECT_NEAR(turn_between(0, tr.local_euler.z), 100, 1e-3f);
  // A quarter turn per frame for ten thousand turns: every frame moves on by the same amount.
  float before = tr.local_euler.z;
  for (int i = 0; i < 40000; ++i) {
    engine.step(0.25);
    const float now = tr.local_euler.z;
    // ASSERT stops at the first bad frame; EXPECT could report the same fault forty thousand
    // times.
    ASSERT_NEAR(turn_between(before, now), 90, 1e-3f) << "frame " << i;
    // The stored angle has to be kept small. Left to add up, 40000 quarter turns would reach 3.6
    // million degrees, where neighbouring floats are 0.25 apart and the steps could no longer be
    // even.
    ASSERT_LT(std::abs(now), 1000);
    before = now;
  }
  EXPECT_TRUE(spin->is_playing());
  spin->kill(true);  // ends at the end of the turn it was in
  EXPECT_NEAR(turn_between(0, tr.local_euler.z), 10, 1e-3f);
}

TEST_F(TweenTest, PunchesAndShakesMoveThenSettleExactlyOnTheStart) {
  Transform& tr = box->transform();
  tr.local_position = {1.25f, -3.5f, 0.75f};
  tr.local_scale = {0.8f, 0.8f, 1};
  tr.local_euler = {0, 0, 33.3f};
  struct Case {
    const char* name;
    // A function and not a finished tween, so each effect is created when its round comes and the
    // effects don't run on top of one another.
    std::function<tw::TweenPtr()> start;
    // Pointer to the member that the effect moves, so one loop can watch position, scale or
    // angles.
    Vec3 Transform::*field;
    float largest_allowed;
  };
  // The limit for a punch is the length of its vector, rounded up: (0.5, 1, 0) is about 1.118 long
  // and (0.3, 0.3, 0) about 0.424. For a shake it is the strength passed in.
  const Case cases[] = {
      {"punch position",
       [&] {
         return tw::punch_position(tr, {0.5f, 1, 0}, 0.6);
       },
       &Transform::local_position, 1.12f},
      {"punch scale",
       [&] {
         return tw::punch_scale(tr, {0.3f, 0.3f, 0}, 0.4, 6, 0.5f);
       },
       &Transform::local_scale, 0.43f},
      {"punch rotation",
       [&] {
         return tw::punch_rotation(tr, {0, 0, 20}, 0.5);
       },
       &Transform::local_euler, 20},
      {"shake position", [&] { return tw::shake_position(tr, 0.7, 0.4f); }, &Transform::local_position, 0.4f},
      {"shake rotation", [&] { return tw::shake_rotation(tr, 0.5, 15, 20, 45); }, &Transform::local_euler,
       15},
      {"shake scale", [&] { return tw::shake_scale(tr, 0.3, 0.2f); }, &Transform::local_scale, 0.2f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Vec3 start = tr.*c.field;
    auto t = c.start();
    float largest = 0;
    int frames_moved = 0;
    // The cap of 600 frames, ten seconds, ends the loop even if a tween fails to finish.
    for (int i = 0; i < 600 && t->is_active(); ++i) {
      frames(1);
      const float away = distance(tr.*c.field, start);
      largest = std::max(largest, away);
      if (away > 1e-4f) ++frames_moved;
    }
    EXPECT_EQ(tr.*c.field, start);  // exactly: no drift left behind
    // The lower bound and the frame count below catch an effect that ends on its start only
    // because it hardly moved.
    EXPECT_GT(largest, 0.25f * c.largest_allowed);
    EXPECT_LE(largest, c.largest_allowed + 1e-4f);
    EXPECT_GT(frames_moved, 5);
  }
}

TEST_F(TweenTest, ShakesDrawFromTheRandomSourceAndRepeatWithTheSameSeed) {
  Transform& tr = box->transform();
  auto record = [&](Engine& e, Transform& t) {
    std::vector<Vec3> path;
    auto s = tw::shake_position(t, 0.5, 1);
    for (int i = 0; i < 600 && s->is_active(); ++i) {
      e.step(frame);
      path.push_back(t.local_position);
    }
    return path;
  };
  // Has to be the first shake in this engine. An earlier one would already have drawn from the
  // random source, and the fresh engine below could not match it.
  const auto first = record(engine, tr);
  {
    Engine other;  // a fresh run: its own manager with the same default seed
    GameObject* twin = other.create("twin");
    EXPECT_EQ(record(other, twin->transform()), first);
  }

  // With the source pinned at 0 the first shake heads along +x, the next turns back by 180 − 90.
  manager().set_random_source([] { return 0.f; });
  tw::shake_position(tr, 1, 2, 10)->set_ease(tw::Ease::Linear);  // ten waypoints, 0.1 s apart
  seconds(0.1);
  // The strength fades by a tenth per waypoint: 2 * 0.9 = 1.8 along +x, then 2 * 0.8 = 1.6 at 90
  // degrees, which is +y.
  EXPECT_NEAR(tr.local_position.x, 1.8f, 1e-4f);
  EXPECT_NEAR(tr.local_position.y, 0, 1e-4f);
  seconds(0.1);
  EXPECT_NEAR(tr.local_position.x, 0, 1e-4f);
  EXPECT_NEAR(tr.local_position.y, 1.6f, 1e-4f);
}

TEST_F(TweenTest, ShakesWithAbsurdSettingsStayBoundedAndStillSettle) {
  Transform& tr = box->transform();
  const double durations[] = {1e3, 1e12, std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN(), -1};
  for (double d : durations) {
    SCOPED_TRACE(d);
    // The last argument is the one that asks for ten waypoints in the test above, so here very
    // long durations meet a very large count.
    auto t = tw::shake_position(tr, d, 1, 1'000'000);
    frames(3);
    EXPECT_LE(distance(tr.local_position, {}), 1.f);
    // The longest shakes would not end by themselves within a test. Completing puts the position
    // back exactly at the origin, where the next round expects to begin.
    t->kill(true);
    EXPECT_EQ(tr.local_position, Vec3{});
  }
}

TEST_F(TweenTest, TypedOverloadsAnimateVectorsAndColours) {
  Vec2 anchor{0, 0};
  Color tint = Color::white();
  // Passing `box` as the target is what lets is_tweening(box) find these tweens, even though they
  // animate plain local variables.
  tw::to(
      box, [&] { return anchor; }, [&](Vec2 v) { anchor = v; }, Vec2{100, -50}, 0.5)
      ->set_ease(tw::Ease::Linear);
  tw::to(
      box, [&] { return tint; }, [&](Color c) { tint = c; }, Color::clear(), 0.5)
      ->set_ease(tw::Ease::Linear);
  seconds(0.25);
  EXPECT_NEAR(anchor.x, 50, 1e-3f);
  EXPECT_NEAR(tint.a, 0.5f, 1e-4f);
  EXPECT_TRUE(tw::is_tweening(box));
  seconds(0.25);
  EXPECT_EQ(anchor, (Vec2{100, -50}));
  EXPECT_EQ(tint, Color::clear());

  // -1 lies outside the range 2 to 4, so the check cannot pass unless the setter has run.
  // tw::value() is given its start and needs no getter.
  float v = -1;
  tw::value(2, 4, 1, [&](float x) { v = x; })->set_ease(tw::Ease::Linear);
  seconds(0.5);
  EXPECT_NEAR(v, 3, 1e-4f);
}

TEST_F(TweenTest, FadeChangesOnlyTheAlphaAndKeepsATintChangedMeanwhile) {
  Color tint{1, 0.5f, 0.25f, 1};
  // The fade has to read the colour again for each write and replace only the alpha. Interpolating
  // whole colours from the start would bring the green back to 0.5 on the next frame.
  auto t = tw::fade(
               box, [&] { return tint; }, [&](Color c) { tint = c; }, 0, 1)
               ->set_ease(tw::Ease::Linear);
  seconds(0.5);
  EXPECT_EQ(tint.r, 1);
  EXPECT_NEAR(tint.a, 0.5f, 1e-4f);
  tint.g = 0;  // a button press tints the image half-way through the fade
  seconds(0.5);
  EXPECT_EQ(tint, (Color{1, 0, 0.25f, 0}));
  EXPECT_FALSE(t->is_active());
}
