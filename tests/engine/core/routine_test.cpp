/*
 * Starts coroutines on a host component, advances the engine in fixed steps and checks how far
 * each body got by what it wrote to a trace or flag. A body runs at once up to its first wait, and
 * later steps resume it when that wait is over. The tests cover game and real time, nesting, the
 * ways an owner ends its routines, exceptions and delayed calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "tests/engine/core/frame_step.hpp"

using namespace engine;

namespace {

class Host : public Component {};

class RoutineTest : public ::testing::Test {
 protected:
  void run_for(double seconds) {
    // The small margin absorbs rounding in the summed steps. For 0.45 seconds, 27 steps are due;
    // if their sum landed just under 0.45, a plain comparison would run a 28th.
    for (double t = 0; t < seconds - 1e-9; t += kFrame) engine.step(kFrame);
  }
  // Declared before the engine so that it is destroyed after it; routines hold references to this
  // vector.
  std::vector<std::string> trace;
  Engine engine;
  Host* host = engine.create("host")->add_component<Host>();
};

Routine timed(std::vector<std::string>& trace) {
  trace.push_back("start");
  co_await wait_seconds(0.5);
  trace.push_back("game");
  co_await wait_real_seconds(0.5);
  trace.push_back("real");
}

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceThenWaitsGameAndRealTime) {
  host->start_routine(timed(trace));
  EXPECT_EQ(trace, (std::vector<std::string>{"start"}));
  run_for(0.45);
  EXPECT_EQ(trace.size(), 1u);
  // Brings the total to 33 steps, about 0.55 seconds, which is past the 0.5 second game wait.
  run_for(0.1);
  EXPECT_EQ(trace.back(), "game");
  run_for(0.55);
  EXPECT_EQ(trace.back(), "real");
  EXPECT_EQ(engine.routine_count(), 0u);
}

TEST_F(RoutineTest, PausedGameClockHoldsGameWaitsButNotRealWaits) {
  // State is passed as parameters, not captured. Captures live in the lambda object, a temporary
  // that is gone after this statement, while parameters are kept in the coroutine's own frame.
  host->start_routine([](std::vector<std::string>& t) -> Routine {
    co_await wait_seconds(0.2);
    t.push_back("game");
  }(trace));
  host->start_routine([](std::vector<std::string>& t) -> Routine {
    co_await wait_real_seconds(0.2);
    t.push_back("real");
  }(trace));
  // Set after both routines have begun waiting: one second of steps then adds no game time but
  // outlasts the 0.2 second real wait.
  engine.time().set_time_scale(0);
  run_for(1.0);
  EXPECT_EQ(trace, (std::vector<std::string>{"real"}));
  engine.time().set_time_scale(1);
  run_for(0.3);
  EXPECT_EQ(trace, (std::vector<std::string>{"real", "game"}));
}

Routine child(std::vector<std::string>& trace) {
  trace.push_back("child-start");
  co_await next_frame();
  trace.push_back("child-end");
}

TEST_F(RoutineTest, AwaitingAnotherRoutineRunsItToTheEndFirst) {
  host->start_routine([](std::vector<std::string>& t) -> Routine {
    t.push_back("parent-start");
    co_await child(t);
    t.push_back("parent-end");
  }(trace));
  EXPECT_EQ(trace, (std::vector<std::string>{"parent-start", "child-start"}));
  // One step is enough for both endings: when the child finishes, the parent continues in the same
  // step.
  engine.step(kFrame);
  EXPECT_EQ(trace, (std::vector<std::string>{"parent-start", "child-start", "child-end", "parent-end"}));
}

// Each way of ending the owner must end the routine before it resumes.
TEST_F(RoutineTest, EndsWhenItsOwnerIsStoppedHiddenOrDestroyed) {
  const std::vector<std::pair<const char*, std::function<void(Host&, RoutineId)>>> endings{
      {"stopped", [](Host& h, RoutineId id) { h.stop_routine(id); }},
      {"stop all", [](Host& h, RoutineId) { h.stop_all_routines(); }},
      {"hidden", [](Host& h, RoutineId) { h.game_object().set_active(false); }},
      {"parent hidden", [](Host& h, RoutineId) { h.game_object().parent()->set_active(false); }},
      {"destroyed", [](Host& h, RoutineId) { h.engine().destroy(&h.game_object()); }},
  };
  for (const auto& [label, end] : endings) {
    // A fresh pair for each case, since the previous ending left its owner hidden or destroyed.
    GameObject* parent = engine.create("parent");
    Host* owner = engine.create("owner", parent)->add_component<Host>();
    bool resumed = false;
    RoutineId id = owner->start_routine([](bool& r) -> Routine {
      co_await next_frame();
      r = true;
    }(resumed));
    // Confirms that the routine was alive, otherwise the checks below would pass without proving
    // anything.
    ASSERT_TRUE(engine.routine_running(id)) << label;
    end(*owner, id);
    engine.step(kFrame);
    engine.step(kFrame);
    EXPECT_FALSE(resumed) << label;
    // Asks the engine by id, because in the destroyed case the owner pointer is no longer valid
    // here.
    EXPECT_FALSE(engine.routine_running(id)) << label;
    engine.destroy(parent);
    engine.step(kFrame);
  }
}

TEST_F(RoutineTest, DisablingTheComponentKeepsItsRoutines) {
  bool resumed = false;
  host->start_routine([](bool& r) -> Routine {
    co_await next_frame();
    r = true;
  }(resumed));
  // Unlike deactivating the game object, disabling only the component leaves its routines running.
  host->set_enabled(false);
  engine.step(kFrame);
  EXPECT_TRUE(resumed);
}

TEST_F(RoutineTest, RoutineCanStopItselfAndHideItsOwner) {
  host->start_routine([](Host& h, std::vector<std::string>& t) -> Routine {
    co_await next_frame();
    t.push_back("before");
    // Ends the routine only at its next suspension, so the following line still executes and the
    // trace gets exactly two entries.
    h.game_object().set_active(false);
    t.push_back("after hide runs to the next suspension");
    co_await next_frame();
    t.push_back("never");
  }(*host, trace));
  engine.step(kFrame);
  engine.step(kFrame);
  EXPECT_EQ(trace.size(), 2u);
  EXPECT_EQ(engine.routine_count(), 0u);
}

TEST_F(RoutineTest, InactiveOwnerCannotStartARoutine) {
  host->game_object().set_active(false);
  // The child's body would log before its first wait, so the empty trace shows that no part of it
  // ran.
  EXPECT_FALSE(host->start_routine(child(trace)));
  EXPECT_TRUE(trace.empty());
}

TEST_F(RoutineTest, ThrowingRoutineIsLoggedAndEnds) {
  host->start_routine([]() -> Routine {
    // Moves the throw out of start_routine and into the step under test.
    co_await next_frame();
    throw std::runtime_error("boom");
  }());
  EXPECT_NO_THROW(engine.step(kFrame));
  EXPECT_EQ(engine.routine_count(), 0u);
}

TEST_F(RoutineTest, WaitUntilAndEndOfFrame) {
  bool flag = false;
  host->start_routine([](bool& f, std::vector<std::string>& t) -> Routine {
    co_await wait_until([&f] { return f; });
    t.push_back("until");
    co_await end_of_frame();
    t.push_back("eof");
  }(flag, trace));
  engine.step(kFrame);
  EXPECT_TRUE(trace.empty());
  flag = true;
  engine.step(kFrame);
  // Both entries come from one step: the end-of-frame wait begun after the condition held is met
  // in that same frame.
  EXPECT_EQ(trace, (std::vector<std::string>{"until", "eof"}));
}

TEST_F(RoutineTest, InvokeAfterWaitsGameTime) {
  int calls = 0;
  host->invoke_after(0.25, [&] { ++calls; });
  run_for(0.2);
  EXPECT_EQ(calls, 0);
  // 12 steps make 0.2 seconds and 6 more make 0.3, so the 0.25 second delay expires in this
  // stretch.
  run_for(0.1);
  EXPECT_EQ(calls, 1);
}

}  // namespace
