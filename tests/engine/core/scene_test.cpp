/*
 * Registers three small scene builders and checks what loading, replacing, adding and unloading
 * scenes does to the object tree, mostly by looking objects up by path. Load and unload requests
 * are followed by a step before their result is checked. The last two tests use a bare engine to
 * check sibling order, reparenting and how transforms combine.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "tests/engine/core/frame_step.hpp"

using namespace engine;

namespace {

// Copies the wired value when created runs, so a test can tell whether the builder had set it by
// then or only later.
class Marker : public Component {
 public:
  int created = 0;
  std::string wired;
  std::string wired_at_creation;

 protected:
  void on_created() override {
    ++created;
    wired_at_creation = wired;
  }
};

class SceneTest : public ::testing::Test {
 protected:
  SceneTest() {
    for (const char* name : {"Splash", "Game", "Overlay"}) {
      engine.scenes().register_builder(name, [name, this](Scene&) {
        GameObject* root = engine.create(std::string(name) + "Root");
        // The name is assigned after add_component returns, so wired_at_creation matches it only
        // if created is held back until the builder has done its wiring.
        engine.create("Child", root)->add_component<Marker>()->wired = name;
      });
    }
  }
  Engine engine;
};

TEST_F(SceneTest, LoadReplacesScenesButKeepsKeptObjects) {
  engine.scenes().load("Splash");
  engine.step(kFrame);
  GameObject* kept = engine.create("Services");
  engine.keep_across_loads(kept);
  // A handle, not a raw pointer, because loading the next scene destroys this object and the test
  // must still be able to ask about it.
  Ref<GameObject> splash_root(engine.find_path("Splash/SplashRoot"));
  ASSERT_TRUE(splash_root);
  engine.scenes().load("Game");
  engine.step(kFrame);
  EXPECT_FALSE(splash_root);
  EXPECT_NE(engine.find_path("Game/GameRoot/Child"), nullptr);
  EXPECT_EQ(engine.find_path("Kept/Services"), kept);
  // The wildcard spans both the scene and its root, as Child sits two levels down.
  EXPECT_EQ(engine.find_path("*/Child"), engine.find_path("Game/GameRoot/Child"));
}

TEST_F(SceneTest, BuilderWiresFieldsBeforeCreatedRuns) {
  int loaded_events = 0;
  engine.scenes().scene_loaded.add([&](Scene& s) {
    ++loaded_events;
    EXPECT_EQ(s.name(), "Game");
  });
  engine.scenes().load("Game");
  engine.step(kFrame);
  auto* marker = engine.find_path("Game/GameRoot/Child")->get_component<Marker>();
  EXPECT_EQ(marker->created, 1);
  EXPECT_EQ(marker->wired_at_creation, "Game");
  EXPECT_EQ(loaded_events, 1);
}

TEST_F(SceneTest, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
  engine.scenes().load("Splash");
  engine.step(kFrame);
  auto op = engine.scenes().load_async("Game");
  // Cleared before any step runs, so the load cannot activate first.
  op->allow_scene_activation = false;
  // Two seconds of frames: progress stays at 0.9 and the old scene remains in place for as long as
  // activation is withheld.
  for (int i = 0; i < 120; ++i) engine.step(kFrame);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->is_done());
  EXPECT_NE(engine.find_path("Splash/SplashRoot"), nullptr);
  op->allow_scene_activation = true;
  engine.step(kFrame);
  EXPECT_TRUE(op->is_done());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(engine.find_path("Splash/SplashRoot"), nullptr);
  EXPECT_NE(engine.find_path("Game/GameRoot"), nullptr);
}

TEST_F(SceneTest, AdditiveSceneLoadsBesideAndUnloads) {
  engine.scenes().load("Game");
  engine.step(kFrame);
  engine.scenes().load("Overlay", LoadMode::Additive);
  engine.step(kFrame);
  EXPECT_NE(engine.find_path("Game/GameRoot"), nullptr);
  EXPECT_NE(engine.find_path("Overlay/OverlayRoot"), nullptr);
  // An additive load does not change which scene is active.
  EXPECT_EQ(engine.scenes().active()->name(), "Game");
  engine.scenes().unload("Overlay");
  engine.step(kFrame);
  EXPECT_EQ(engine.find_path("Overlay/OverlayRoot"), nullptr);
  EXPECT_NE(engine.find_path("Game/GameRoot"), nullptr);
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndNothingChanges) {
  engine.scenes().load("Game");
  engine.step(kFrame);
  engine.scenes().load("Nowhere");
  EXPECT_NO_THROW(engine.step(kFrame));
  // The current scene survives, so an unknown name must not unload anything.
  EXPECT_NE(engine.find_path("Game/GameRoot"), nullptr);
}

TEST(HierarchyTest, SiblingOrderPathsAndReparenting) {
  Engine engine;
  GameObject* a = engine.create("a");
  GameObject* b = engine.create("b", a);
  GameObject* c = engine.create("c", a);
  // The order becomes c, b, which puts b at index 1.
  c->set_as_first_sibling();
  EXPECT_EQ(a->child(0), c);
  EXPECT_EQ(b->sibling_index(), 1);
  b->transform().local_position = {1, 0, 0};
  a->transform().local_position = {10, 5, 0};
  EXPECT_EQ(b->transform().position(), Vec3(11, 5, 0));
  GameObject* d = engine.create("d");
  // Passing true keeps the world position. The new parent sits at the origin, so b's local
  // position has to change from (1, 0, 0) to (11, 5, 0).
  b->set_parent(d, true);
  EXPECT_EQ(b->transform().position(), Vec3(11, 5, 0));
  EXPECT_EQ(b->path(), "Kept/d/b");
  EXPECT_EQ(a->find("c"), c);
  a->set_active(false);
  EXPECT_FALSE(c->active_in_hierarchy());
  // b now hangs under d, so deactivating its former parent does not affect it.
  EXPECT_TRUE(b->active_in_hierarchy());
}

TEST(HierarchyTest, ParentRotationAndScaleCompose) {
  Engine engine;
  GameObject* p = engine.create("p");
  p->transform().local_euler.z = 90;
  p->transform().local_scale = {2, 2, 1};
  GameObject* ch = engine.create("ch", p);
  ch->transform().local_position = {1, 0, 0};
  // Scale applies first, then rotation: (1, 0, 0) becomes (2, 0, 0), and 90 degrees about z turns
  // it into (0, 2, 0). The tolerance allows for rounding in the trigonometry.
  const Vec3 w = ch->transform().position();
  EXPECT_NEAR(w.x, 0, 1e-5);
  EXPECT_NEAR(w.y, 2, 1e-5);
  // Setting a world position has to undo the parent's rotation and scale: (3, 3, 0) turns back to
  // (3, -3, 0) and halves to a local (1.5, -1.5, 0).
  ch->transform().set_position({3, 3, 0});
  EXPECT_NEAR(ch->transform().position().x, 3, 1e-5);
  EXPECT_NEAR(ch->transform().position().y, 3, 1e-5);
}

}  // namespace
