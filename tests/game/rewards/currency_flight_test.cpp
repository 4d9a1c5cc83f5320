// Reward images flying to their counters: how many fly, when the payment runs, and the coin
// burst of a completed level.
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/store/settings_store.hpp"
#include "game/rewards/currency_animation_handler.hpp"
#include "game/rewards/reward_panel_handler.hpp"

namespace {

// Flies pooled images from a start point to a counter and checks when the payment callback runs.
// The constructor builds a canvas with a flight layer and two counters and gives the handler its
// templates, from which the pools are filled. A flight shows as many images as the amount asks for
// and the pool allows, and calls back once the last has left, before it lands. Everything moves by
// stepping the engine in fixed frames, so expected times are good to about a frame. The pools are
// reused from flight to flight, so images must have landed before the next count is taken.
constexpr double frame = 1.0 / 60;

class CurrencyFlightTest : public ::testing::Test {
 protected:
  CurrencyFlightTest() {
    engine.screen().set_size(1080, 1920);
    // The handler's layer, targets and templates are all set before the batch closes at the end of
    // the constructor. The pools are expected to exist right after that, without a step.
    engine::Engine::Batch batch(engine);
    canvas = engine::ui::create_canvas(engine, "Canvas");
    auto* layer = engine::ui::create_element(canvas->game_object(), "Flights");
    layer->stretch_to_parent();
    target = engine::ui::create_element(canvas->game_object(), "CoinCounter");
    target->anchored_position = {300, 800};
    ticket_target = engine::ui::create_element(canvas->game_object(), "TicketCounter");
    flights = layer->game_object().add_component<CurrencyAnimationHandler>();
    flights->CoinParent = layer;
    flights->CoinTarget = target;
    flights->TicketTargetPos = ticket_target;
    auto image = engine::Prefab([](engine::Engine&, engine::GameObject* parent) {
      auto* rect = engine::ui::create_element(*parent, "Image");
      rect->game_object().add_component<engine::ui::Image>();
      return &rect->game_object();
    });
    // Magnifier gets no template here, which gives the case of a pool that stays empty.
    flights->CoinImage = flights->TicketImage = flights->CompasImage = image;
  }
  void run(double seconds) {
    // The small margin absorbs rounding: summed sixtieths can end a hair below the wanted time and
    // would otherwise cost an extra frame.
    for (double t = 0; t < seconds - 1e-9; t += frame) engine.step(frame);
  }
  // Counts by each image's own flag, so an image under a hidden parent still counts as shown.
  static int shown(const CurrencyAnimationHandler::Pool& pool) {
    int n = 0;
    for (const auto& image : pool)
      if (image && image->game_object().active_self()) ++n;
    return n;
  }
  // Seconds from the start until `paid` turns true.
  double time_to_payment(CurrencyAnimationHandler::Pool& pool, int amount, int& flown) {
    bool paid = false;
    flights->start_routine(
        flights->playAnimation({540, 500}, target->world_position(), pool, amount, [&] { paid = true; }));
    double t = 0;
    flown = 0;
    // The five second limit ends the loop if the payment never comes, and the time check in the
    // caller then fails.
    while (!paid && t < 5) {
      engine.step(frame);
      t += frame;
      // Keeps the highest number visible in one frame, since images appear one after another and
      // vanish as they land.
      flown = std::max(flown, shown(pool));
    }
    return t;
  }

  engine::Engine engine;
  engine::ui::Canvas* canvas = nullptr;
  engine::ui::RectTransform* target = nullptr;
  engine::ui::RectTransform* ticket_target = nullptr;
  CurrencyAnimationHandler* flights = nullptr;
};

TEST_F(CurrencyFlightTest, PoolsAreMadeHiddenAtTheirFixedSizes) {
  EXPECT_EQ(flights->Coins.size(), 30u);
  EXPECT_EQ(flights->Tickets.size(), 10u);
  EXPECT_EQ(flights->Compas.size(), 5u);
  EXPECT_TRUE(flights->Magnifier.empty());  // no template, no pool
  EXPECT_EQ(shown(flights->Coins), 0);
}

TEST_F(CurrencyFlightTest, AFlightNeverUsesMoreImagesThanItsPoolAndPaysAfterTheLastHasLeft) {
  struct Case {
    CurrencyAnimationHandler::Pool* pool;
    int amount, flown;
    double pays_after;
  };
  // The payment comes half a second plus 0.04 seconds per image after the start: 30 images give
  // 0.5 + 1.2 = 1.7 and 3 give 0.62. An amount of 500 is cut to the 30 coins of the pool, and an
  // amount of 0 still pays, after 0.5.
  const Case cases[] = {
      {&flights->Coins, 30, 30, 1.7},
      {&flights->Coins, 500, 30, 1.7},
      {&flights->Compas, 3, 3, 0.62},
      {&flights->Tickets, 0, 0, 0.5},
  };
  for (const auto& c : cases) {
    int flown = 0;
    // One frame of waiting before the flight starts, and one frame of stepping resolution.
    EXPECT_NEAR(time_to_payment(*c.pool, c.amount, flown), c.pays_after + frame, 1.5 * frame) << c.amount;
    EXPECT_EQ(flown, c.flown) << c.amount;
    // Lets the last images land and hide, so the next case finds the whole pool free.
    run(1.2);
    EXPECT_EQ(shown(*c.pool), 0);
  }
}

TEST_F(CurrencyFlightTest, ImagesEndAtTheirCounter) {
  int flown = 0;
  // The helper aims at the coin counter whatever pool it is given, so that is where the tickets
  // are looked for.
  time_to_payment(flights->Tickets, 2, flown);
  ASSERT_EQ(flown, 2);
  run(1);
  for (const auto& image : {flights->Tickets[0], flights->Tickets[1]}) {
    EXPECT_FALSE(image->game_object().active_self());
    // A landed image is hidden but stays where it ended, so its position can still be read.
    EXPECT_NEAR(image->world_position().x, target->world_position().x, 0.5);
    EXPECT_NEAR(image->world_position().y, target->world_position().y, 0.5);
  }
}

TEST_F(CurrencyFlightTest, TheBurstShowsEveryCoinInTurnAndHidesThemAsTheyArrive) {
  flights->RunGemAnimation({0, 0}, {0, 0}, 1, 1);
  EXPECT_EQ(shown(flights->Coins), 30);
  // The burst moves the coins under the counter itself, which matters to the flight that follows
  // one.
  for (const auto& coin : flights->Coins) EXPECT_EQ(coin->game_object().parent(), &target->game_object());
  run(1.02);
  // By now the first coins have arrived and the later ones are still on their way.
  EXPECT_LT(shown(flights->Coins), 30);
  EXPECT_GT(shown(flights->Coins), 0);
  run(0.04 * 30 + 0.1);
  EXPECT_EQ(shown(flights->Coins), 0);
}

TEST_F(CurrencyFlightTest, AFlightAfterABurstIsSeenThoughTheBurstsScreenIsHidden) {
  flights->RunGemAnimation({0, 0}, {0, 0}, 1, 1);
  run(0.04 * 30 + 1.1);
  // The coins were left under this counter, so hiding it hides them too. The next flight has to
  // move them out from under it.
  target->game_object().set_active(false);  // the level-complete screen holding the pile closes
  flights->RunGemAnimation({540, 500}, "Coins", {});
  run(2 * frame);
  int seen = 0;
  for (const auto& coin : flights->Coins)
    if (coin->game_object().active_in_hierarchy()) ++seen;
  EXPECT_EQ(seen, 8);
}

TEST_F(CurrencyFlightTest, NamedCurrencyFlightsPickTheirPoolAndCount) {
  bool paid = false;
  flights->RunGemAnimation({540, 500}, "Tickets", [&] { paid = true; });
  run(2 * frame);
  EXPECT_EQ(shown(flights->Tickets), 2);
  // Two tickets pay after 0.5 + 2 * 0.04 = 0.58 seconds, which this wait covers.
  run(0.6);
  EXPECT_TRUE(paid);
  // The callback is empty: a flight without a payment must run as well.
  flights->RunGemAnimation({540, 500}, "Coins", {});
  run(2 * frame);
  EXPECT_EQ(shown(flights->Coins), 8);
}

TEST_F(CurrencyFlightTest, APrizeFliesFromThePanelToItsCounterAndIsPaidOnceTheImagesHaveLeft) {
  auto* panel = canvas->game_object().add_component<RewardPanelHandler>();
  panel->rewardIcon = engine::ui::create_element(canvas->game_object(), "Icon")->game_object().add_component<engine::ui::Image>();
  auto* coin_label = engine::ui::create_element(canvas->game_object(), "CoinLabel");
  // Placed away from the handler's own coin target, at another height, so that landing here shows
  // the panel's label was used as the end point.
  coin_label->anchored_position = {-200, 700};
  panel->coinAmountText = coin_label->game_object().add_component<engine::ui::Text>();
  panel->compassAmountText = target->game_object().add_component<engine::ui::Text>();
  auto& store = engine.service<engine::store::SettingsStore>();
  struct Case {
    int amount;
    RewardType type;
    CurrencyAnimationHandler::Pool* pool;
    engine::ui::RectTransform* counter;
    int flown;
    double pays_after;
    const char* key;
  };
  // The prize is paid in full although the images are capped: 500 coins fly as 30 images.
  const Case cases[] = {{500, RewardType::Coins, &flights->Coins, coin_label, 30, 1.7, "Coins"},
                        {3, RewardType::Compas, &flights->Compas, target, 3, 0.62, "COMPASS"}};
  for (const auto& c : cases) {
    panel->SetRewardPanel("emoji_coin", c.amount, c.type, "SpinWheelCoin", true);
    panel->Button_Claim();
    run(2 * frame);
    EXPECT_EQ(shown(*c.pool), c.flown) << c.key;
    // One frame before the flight starts and one of stepping: just before, then just after.
    run(c.pays_after - 3 * frame);
    EXPECT_EQ(store.get_int(c.key), 0) << c.key;
    run(4 * frame);
    EXPECT_EQ(store.get_int(c.key), c.amount) << c.key;
    run(1);
    for (int i = 0; i < c.flown; ++i)
      EXPECT_NEAR((*c.pool)[static_cast<std::size_t>(i)]->world_position().y, c.counter->world_position().y, 0.5) << c.key;
  }
}

}  // namespace
