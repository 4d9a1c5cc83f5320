// The small interface animations: the rising coin, an image flown to a target, the relaxing
// levels' celebration, the mission row's claim, and the map pieces' pictures.
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/world/sprite_renderer.hpp"
#include "game/play/relaxing_level_obj_bounce_script.hpp"
#include "game/rewards/coins_animation_for_store.hpp"
#include "game/vfx/coin_fly_animation.hpp"
#include "game/vfx/image_move_toward_target_script.hpp"
#include "game/vfx/map_pieces_assign.hpp"

namespace {

// Fixed step in seconds, so the timings below do not depend on the speed of the machine.
constexpr double frame = 1.0 / 60;

class SmallAnimationsTest : public ::testing::Test {
 protected:
  // The screen gets its size before the canvas is created on it, as the tests compare world
  // positions.
  SmallAnimationsTest() {
    engine.screen().set_size(1080, 1920);
    canvas = engine::ui::create_canvas(engine, "Canvas");
  }
  // Steps whole frames until the time is covered: 0.5 s is 30 frames. The 1e-9 keeps rounding in
  // the running sum from adding a frame when the time is an exact multiple.
  void run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += frame) engine.step(frame);
  }
  engine::ui::RectTransform* element(const std::string& name) {
    auto* rect = engine::ui::create_element(canvas->game_object(), name);
    rect->game_object().add_component<engine::ui::Image>();
    return rect;
  }

  engine::Engine engine;
  engine::ui::Canvas* canvas = nullptr;
};

TEST_F(SmallAnimationsTest, TheCoinRisesFromTheTapAndFadesAway) {
  auto* rect = element("Coin");
  auto* coin = rect->game_object().add_component<CoinFlyAnimation>();
  auto* image = rect->game_object().get_component<engine::ui::Image>();
  // Starting from a clear image proves that AnimateCoins itself makes the coin visible, at once
  // and before a frame runs.
  image->color = engine::Color::clear();
  coin->AnimateCoins({200, 300, 0});
  EXPECT_EQ(image->color, engine::Color::white());
  EXPECT_NEAR(rect->world_position().y, 300, 0.5);
  // The extra 0.02 s lets the rise finish although time moves in whole frames. The coin must still
  // be visible at the top, since the fade ends later.
  run(CoinFlyAnimation::rise_seconds + 0.02);
  EXPECT_NEAR(rect->world_position().y, 300 + CoinFlyAnimation::rise, 1);
  EXPECT_GT(image->color.a, 0.f);
  run(CoinFlyAnimation::fade_delay + CoinFlyAnimation::fade_seconds);
  EXPECT_FLOAT_EQ(image->color.a, 0.f);
}

TEST_F(SmallAnimationsTest, AnImageFliesToItsTargetRunsItsArrivalAndHides) {
  auto* rect = element("Flying");
  auto* target = element("Target");
  target->anchored_position = {300, -400};
  auto* mover = rect->game_object().add_component<ImageMoveTowardTargetScript>();
  int arrivals = 0;
  mover->SetData(
      *target, [&] { ++arrivals; }, 0, engine::tween::Ease::InQuad, false, 1);
  // MoveSpeed serves as a duration in seconds here: just before it nothing has arrived, and 0.05 s
  // after it the arrival has run. Counting arrivals, not just noting one, shows that the callback
  // runs a single time.
  run(mover->MoveSpeed - 0.05);
  EXPECT_EQ(arrivals, 0);
  EXPECT_TRUE(rect->game_object().active_self());
  run(0.1);
  EXPECT_EQ(arrivals, 1);
  EXPECT_FALSE(rect->game_object().active_self());
  EXPECT_NEAR(rect->world_position().x, target->world_position().x, 0.5);
}

TEST_F(SmallAnimationsTest, TheCelebrationHopsItsObjectsInTurnThenShowsTheHomeButton) {
  auto* screen = engine.create("Celebration");
  // The screen is inactive while the script is added and filled in; activating it further down is
  // what hides the backdrop and the home button.
  screen->set_active(false);
  auto* bounce = screen->add_component<relaxingLevelObjBounceScript>();
  bounce->delayInBetween = 0.2f;
  bounce->durationOfEach = 0.3f;
  bounce->animationEase = engine::tween::Ease::Linear;
  auto* first = engine.create("A");
  auto* second = engine.create("B");
  bounce->objects = {first, nullptr, second};  // a missing object keeps its place in the rhythm
  bounce->backGroundPanel = engine.create("Backdrop");
  bounce->HomeBtn = engine.create("Home");

  screen->set_active(true);
  EXPECT_FALSE(bounce->backGroundPanel->active_self());
  EXPECT_FALSE(bounce->HomeBtn->active_self());
  bounce->closeMe(1);
  run(0.5);
  // The first object is at its top at 0.5 s and the second at 0.9 s. The gap of 0.4 s is two
  // delays of 0.2, because the null entry between them uses one as well.
  EXPECT_NEAR(first->transform().local_position.y, relaxingLevelObjBounceScript::hop_height, 0.6);
  EXPECT_NEAR(second->transform().local_position.y, 0, 0.01);
  run(0.4);
  EXPECT_NEAR(first->transform().local_position.y, 0, 0.6);
  EXPECT_NEAR(second->transform().local_position.y, relaxingLevelObjBounceScript::hop_height, 0.6);
  EXPECT_TRUE(screen->active_self());
  // At 1.55 s in total both hops are over: the screen has closed itself and given back the
  // backdrop and the home button.
  run(0.65);
  EXPECT_FALSE(screen->active_self());
  EXPECT_TRUE(bounce->backGroundPanel->active_self());
  EXPECT_TRUE(bounce->HomeBtn->active_self());
}

TEST_F(SmallAnimationsTest, AMissionRowsClaimFliesEveryCoinAndHidesItself) {
  auto* row = element("Row");
  // The row stays inactive until its target and coins are set, because activating it starts the
  // claim.
  row->game_object().set_active(false);
  auto* claim = row->game_object().add_component<CoinsAnimationForStore>();
  auto* counter = element("CoinCounter");
  counter->anchored_position = {400, 800};
  claim->FinalPos = counter;
  std::vector<ImageMoveTowardTargetScript*> movers;
  for (int i = 0; i < 3; ++i) {
    auto* coin = engine::ui::create_element(row->game_object(), "Coin");
    coin->game_object().set_active(false);
    movers.push_back(coin->game_object().add_component<ImageMoveTowardTargetScript>());
    claim->tempimagemove.emplace_back(movers.back());
  }
  row->game_object().set_active(true);
  // This covers 0.05 s for each of the three coins and 0.3 s more. By then the coins are hidden
  // but the row must still be there; it goes within the next 1.3 s.
  run(0.05 * 3 + 0.3);
  for (auto* m : movers) EXPECT_FALSE(m->game_object().active_self());
  EXPECT_TRUE(row->game_object().active_self());
  run(1.3);
  EXPECT_FALSE(row->game_object().active_self());
}

TEST_F(SmallAnimationsTest, MapPiecesTakeThePictureAtTheirPlace) {
  auto* holder = engine.create("Map");
  auto* pieces = holder->add_component<MapPiecesAssign>();
  std::vector<engine::world::SpriteRenderer*> renderers;
  for (int i = 0; i < 2; ++i) {
    renderers.push_back(engine.create("Piece")->add_component<engine::world::SpriteRenderer>());
    pieces->allSpritesRenders.emplace_back(renderers.back());
  }
  // Pictures are added after the component exists and are handed out by index during the first
  // frame: piece 0 takes emoji_map, piece 1 takes emoji_compass.
  for (const char* name : {"emoji_map", "emoji_compass", "emoji_star"})
    pieces->allSprites.push_back(std::make_shared<engine::Sprite>(engine::Sprite{name}));
  run(frame);  // more pictures than pieces: the extra one is left unused
  EXPECT_EQ(renderers[0]->sprite->name, "emoji_map");
  EXPECT_EQ(renderers[1]->sprite->name, "emoji_compass");
}

}  // namespace
