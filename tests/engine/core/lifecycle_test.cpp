/*
 * Drives an engine one step at a time and compares the ordered log of component callbacks with an
 * exact expected list. Each Recorder appends its label and the callback's name to the vector
 * behind a file-wide pointer, so the relative order of several objects shows up in one trace. The
 * fixture points that at its own vector before the test body runs. Scenarios cover activation,
 * spawning, hiding and destroying, both between steps and from inside a callback, and finally
 * engine teardown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.hpp"

using namespace engine;

namespace {

// Every Recorder callback dereferences this without a null check, so it must be set before the
// first Recorder is added.
std::vector<std::string>* g_calls = nullptr;

class Recorder : public Component {
 public:
  std::string label = "r";
  // Runs after the ".frame" entry is logged, so whatever it triggers appears later in the trace.
  // Empty means no action.
  std::function<void(Recorder&)> on_frame_do;

 protected:
  void on_created() override { g_calls->push_back(label + ".created"); }
  void on_shown() override { g_calls->push_back(label + ".shown"); }
  void on_first_frame() override { g_calls->push_back(label + ".first"); }
  void on_frame() override {
    g_calls->push_back(label + ".frame");
    if (on_frame_do) on_frame_do(*this);
  }
  void on_late_frame() override { g_calls->push_back(label + ".late"); }
  void on_hidden() override { g_calls->push_back(label + ".hidden"); }
  void on_destroyed() override { g_calls->push_back(label + ".destroyed"); }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls = &calls; }
  // The label is assigned only after add_component returns. Callers that need it in the ".created"
  // entry hold an Engine::Batch around the call; otherwise that entry carries the default "r".
  Recorder* make(const std::string& label, GameObject* parent = nullptr) {
    auto* r = engine.create(label, parent)->add_component<Recorder>();
    r->label = label;
    return r;
  }
  std::vector<std::string> calls;  // declared first: outlives the engine's teardown callbacks
  Engine engine;
};

TEST_F(LifecycleTest, CallbacksRunInTheDocumentedOrder) {
  Recorder* r;
  {
    Engine::Batch batch(engine);  // label is wired before created runs, as a scene builder does
    r = make("a");
  }
  engine.step(1.0 / 60);
  r->game_object().set_active(false);
  r->game_object().set_active(true);
  engine.step(1.0 / 60);
  engine.destroy(&r->game_object());
  engine.step(1.0 / 60);
  // Destruction asked for between frames happens before the next frame runs.
  const std::vector<std::string> expected{"a.created", "a.shown",  "a.first",    "a.frame",
                                          "a.late",    "a.hidden", "a.shown",    "a.frame",
                                          "a.late",    "a.hidden", "a.destroyed"};
  EXPECT_EQ(calls, expected);
}

TEST_F(LifecycleTest, InactiveObjectIsCreatedOnFirstActivation) {
  GameObject* parent = engine.create("parent");
  // Switched off before the child exists, so the child is never active in the hierarchy until the
  // parent is switched on.
  parent->set_active(false);
  Recorder* r;
  {
    Engine::Batch batch(engine);
    r = make("child", parent);
  }
  engine.step(0.016);
  EXPECT_TRUE(calls.empty());
  // Both callbacks run inside this call; the trace is checked without another step.
  parent->set_active(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"child.created", "child.shown"}));
  EXPECT_TRUE(r->game_object().active_in_hierarchy());
}

TEST_F(LifecycleTest, ObjectsCreatedDuringAFrameStartOnTheNextFrame) {
  Recorder* a;
  {
    Engine::Batch batch(engine);
    a = make("a");
  }
  bool spawned = false;
  a->on_frame_do = [&](Recorder&) {
    // Without this guard the second step would spawn another "b" and the trace would not match.
    if (spawned) return;
    spawned = true;
    Engine::Batch batch(engine);
    make("b");
  };
  engine.step(0.016);
  engine.step(0.016);
  // b is created and shown inside a's frame callback, yet gets no frame or late call in that step.
  // Its first-frame call opens the second step, ahead of a.frame.
  const std::vector<std::string> expected{"a.created", "a.shown", "a.first", "a.frame",
                                          "b.created", "b.shown", "a.late",  "b.first",
                                          "a.frame",   "b.frame", "a.late",  "b.late"};
  EXPECT_EQ(calls, expected);
}

TEST_F(LifecycleTest, DestructionIsDeferredAndHandlesGoMissing) {
  GameObject* o = engine.create("o");
  GameObject* child = engine.create("child", o);
  // The child has its own handle because only the parent is passed to destroy; both handles must
  // go empty.
  Ref<GameObject> ref(o), child_ref(child);
  engine.destroy(o);
  EXPECT_TRUE(ref) << "still there until the frame ends";
  engine.step(0.016);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(child_ref);
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_EQ(engine.object_count(), 0u);
}

TEST_F(LifecycleTest, HidingFromInsideACallbackStopsLaterCallbacks) {
  Recorder* a;
  Recorder* b;
  {
    Engine::Batch batch(engine);
    a = make("a");
    b = make("b");
  }
  // a runs before b, so b is hidden before its turn comes. b.first is still logged, because
  // first-frame calls for both objects precede any frame call.
  a->on_frame_do = [&](Recorder&) { b->game_object().set_active(false); };
  engine.step(0.016);
  const std::vector<std::string> expected{"a.created", "a.shown", "b.created", "b.shown", "a.first",
                                          "b.first",   "a.frame", "b.hidden",  "a.late"};
  EXPECT_EQ(calls, expected);
}

TEST_F(LifecycleTest, DisabledComponentIsHiddenButObjectStaysActive) {
  Recorder* r = make("r");
  engine.step(0.016);
  calls.clear();
  r->set_enabled(false);
  // Stepped while disabled: no frame or late entry may appear between hidden and shown.
  engine.step(0.016);
  r->set_enabled(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"r.hidden", "r.shown"}));
}

TEST_F(LifecycleTest, ExceptionInACallbackIsLoggedNotThrown) {
  Recorder* r = make("r");
  r->on_frame_do = [](Recorder&) { throw std::runtime_error("boom"); };
  EXPECT_NO_THROW(engine.step(0.016));
  // A second step checks that the engine still runs after the first exception.
  EXPECT_NO_THROW(engine.step(0.016));
}

}  // namespace

namespace {

// Uses no fixture, because the engine has to be destroyed inside the body while the vector is
// still there to inspect.
TEST(EngineTeardownTest, AbandonedEngineRunsNoCallbacks) {
  std::vector<std::string> calls;
  g_calls = &calls;
  {
    Engine engine;
    engine.create("r")->add_component<Recorder>();
    engine.step(0.016);
    calls.clear();
    engine.abandon();
  }
  EXPECT_TRUE(calls.empty());
  {
    Engine engine;
    engine.create("r")->add_component<Recorder>();
    // The contrasting case: without abandon, the destructor itself delivers hidden and destroyed,
    // even though this engine was never stepped.
    calls.clear();
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"r.hidden", "r.destroyed"}));
  g_calls = nullptr;
}

}  // namespace
