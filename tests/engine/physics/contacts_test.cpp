/*
 * Box2D contacts are driven through whole engine steps here, and the calls that game handlers
 * receive are checked. Each test places bodies with the fixture, steps the world, then compares
 * the lines the ContactLog components wrote into the shared contacts list. That list keeps growing
 * until it is cleared, so a test clears it between phases to see only the calls of the next one.
 * Both sides of a pair write a line, and comparisons sort them first.
 */
#include <algorithm>

#include "physics_fixture.hpp"

namespace physics_test {
namespace {

using Strings = std::vector<std::string>;

// Box2D hands out the two sides of a contact in either order.
Strings sorted(Strings lines) {
  std::sort(lines.begin(), lines.end());
  return lines;
}

TEST_F(PhysicsTest, ATriggerReportsEnterAndExitToBothSides) {
  engine::GameObject* marker = body("marker", {0, 0, 0});
  marker->get_component<Collider2D>()->set_trigger(true);
  engine::GameObject* pointer = body<engine::physics::CircleCollider2D>("pointer", {-2.5f, 0, 0});
  auto* rb = make_dynamic(pointer);
  rb->set_velocity({10, 0});  // crosses the marker in about half a second

  // At 0.02 s a step the pointer moves 0.2 per step, so after 10 steps it is at x = -0.5, inside
  // the marker. After 30 more it is at 5.5, well past it.
  steps(10);
  EXPECT_EQ(sorted(contacts), sorted(Strings{"marker enter pointer", "pointer enter marker"}));
  contacts.clear();
  steps(30);
  EXPECT_EQ(sorted(contacts), sorted(Strings{"marker exit pointer", "pointer exit marker"}));
  EXPECT_GT(pointer->transform().position().x, 3);  // a trigger does not stop it
}

TEST_F(PhysicsTest, SolidsCollideAndPart) {
  body("ground", {0, -2, 0})->get_component<engine::physics::BoxCollider2D>()->set_size({10, 1});
  engine::GameObject* ball = body<engine::physics::CircleCollider2D>("ball", {0, 2, 0});
  auto* rb = make_dynamic(ball);
  rb->set_velocity({0, -10});
  // The ball needs 15 steps at 0.2 each to come from y = 2 to y = -1, where its radius of 0.5
  // meets the ground's top at -1.5. The other five steps give a ball that was not stopped time to
  // sink below -1.6.
  steps(20);
  ASSERT_GE(contacts.size(), 2u);
  // Only the first two lines are compared, as the ball may touch the ground again within the same
  // 20 steps. The clear below drops such extra lines.
  EXPECT_EQ(sorted(Strings(contacts.begin(), contacts.begin() + 2)),
            sorted(Strings{"ground hit ball", "ball hit ground"}));
  EXPECT_GT(ball->transform().position().y, -1.6f);  // stopped on top of the ground
  contacts.clear();
  rb->set_velocity({0, 20});
  steps(10);
  EXPECT_EQ(sorted(contacts), sorted(Strings{"ground part ball", "ball part ground"}));
}

TEST_F(PhysicsTest, OnlyADynamicBodyMakesContacts) {
  using engine::physics::BodyType;
  // a_type counts only when a_has_body is set. The second object never gets a body, so it is
  // static in each row.
  struct Case {
    const char* bodies;
    bool a_has_body;
    BodyType a_type;
    bool meet;
  };
  const Case cases[] = {
      {"both static", false, BodyType::Static, false},
      {"kinematic and static", true, BodyType::Kinematic, false},
      {"dynamic and static", true, BodyType::Dynamic, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bodies);
    contacts.clear();
    engine::GameObject* a = body("a", {0, 0, 0});
    a->get_component<Collider2D>()->set_trigger(true);
    // make_dynamic adds the body and turns its gravity off; the row's type then replaces the
    // dynamic one.
    if (c.a_has_body) make_dynamic(a)->set_body_type(c.a_type);
    engine::GameObject* b = body("b", {0.2f, 0, 0});
    b->get_component<Collider2D>()->set_trigger(true);
    steps(3);
    EXPECT_EQ(!contacts.empty(), c.meet);
    engine.destroy(a);
    engine.destroy(b);
    // One more step lets the destroyed pair leave the world before the next row builds its own at
    // the same place. Exit lines written meanwhile go with the clear at the top of the loop.
    steps();
  }
}

TEST_F(PhysicsTest, HidingOrDestroyingAColliderEndsItsContacts) {
  struct Case {
    const char* how;
    void (*end)(engine::Engine&, engine::GameObject&);
    Strings expected;
  };
  const Case cases[] = {
      {"collider disabled",
       [](engine::Engine&, engine::GameObject& o) { o.get_component<Collider2D>()->set_enabled(false); },
       {"zone exit mover", "mover exit zone"}},
      {"object hidden",
       [](engine::Engine&, engine::GameObject& o) { o.set_active(false); },
       {"zone exit mover"}},  // the hidden object's own handler is hidden too
      {"object destroyed",
       [](engine::Engine& e, engine::GameObject& o) { e.destroy(&o); },
       {"zone exit mover", "mover exit zone"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    contacts.clear();
    engine::GameObject* zone = body("zone", {0, 0, 0});
    zone->get_component<Collider2D>()->set_trigger(true);
    engine::GameObject* mover = body("mover", {0, 0, 0});
    make_dynamic(mover);
    steps(2);
    ASSERT_EQ(sorted(contacts), sorted(Strings{"zone enter mover", "mover enter zone"}));
    contacts.clear();
    // The reference turns false once the mover is gone, so the cleanup below does not destroy it a
    // second time in the "object destroyed" row.
    const engine::Ref<engine::GameObject> still_there(mover);
    c.end(engine, *mover);
    steps(2);
    EXPECT_EQ(sorted(contacts), sorted(c.expected));
    engine.destroy(zone);
    if (still_there) engine.destroy(mover);
    steps();
  }
}

TEST_F(PhysicsTest, HandlersMayDestroyAndCreateDuringContacts) {
  // A find-me trigger that removes whatever touches it and drops a new trigger in its place.
  class Eater : public engine::Component, public engine::physics::ContactHandler2D {
   public:
    int eaten = 0;
    void on_trigger_enter_2d(Collider2D& other) override {
      ++eaten;
      // After this call other is a dead reference, so the handler must not use it again.
      engine().destroy_immediate(&other.game_object());
      engine::GameObject* crumb = engine().create("crumb");
      crumb->add_component<engine::physics::CircleCollider2D>()->set_trigger(true);
    }
  };
  engine::GameObject* mouth = body("mouth", {0, 0, 0}, false);
  mouth->get_component<Collider2D>()->set_trigger(true);
  auto* eater = mouth->add_component<Eater>();
  for (int i = 0; i < 3; ++i) make_dynamic(body("snack", {0.1f * i, 0, 0}, false));
  steps(3);
  // The count stays at three because the crumbs have no body and neither has the mouth: with every
  // snack eaten, nothing dynamic is left to start a contact.
  EXPECT_EQ(eater->eaten, 3);
  EXPECT_EQ(physics().overlap_point({0, 0}).size(), 4u);  // the mouth and three crumbs
}

// The wheel has the body but no collider, and its child tooth has the collider but no log. The
// segment is told of the collider it met, the tooth, while the call for the other side goes up to
// the wheel, whose log writes its own name.
TEST_F(PhysicsTest, ABodysHandlersHearItsChildColliders) {
  engine::GameObject* wheel = engine.create("wheel");
  wheel->add_component<ContactLog>()->lines = &contacts;
  make_dynamic(wheel);
  engine::GameObject* tooth = engine.create("tooth", wheel);
  tooth->transform().local_position = {2, 0, 0};
  tooth->add_component<engine::physics::BoxCollider2D>()->set_trigger(true);
  body("segment", {2, 0, 0});
  steps(2);
  EXPECT_EQ(sorted(contacts), sorted(Strings{"segment enter tooth", "wheel enter segment"}));
}

}  // namespace
}  // namespace physics_test
