// The daily shop: what a draw offers, prices and the coins they need, one purchase per slot and
// draw, the free slot, a redraw making taken slots available again, and stored offers that
// cannot be read.
#include <limits>
#include <set>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/modes/dot_system.hpp"
#include "game/play/ui_manager_trove.hpp"
#include "game/rewards/shop_manager.hpp"
#include "tests/game/rewards/timed_fixture.hpp"

namespace {

// Slot 0 is the free one and slots 1 to 3 carry prices, so loops over priced offers start at 1.
constexpr int slots = 4;

// Builds by hand the scene around a shop: the panel shown when coins run short, the marker for a
// free offer, and four slots with picture, price, amount and button. Tests then draw with
// ResetShop(), refresh the slots from stored offers with AssignValues() and buy with
// PressForReward(), and compare the labels with the store.
class DailyShopTest : public timed_test::TimedTest {
 protected:
  DailyShopTest() {
    auto* ui_object = engine.create("Canvas");
    ui_object->set_active(false);  // only its panel is needed, not its start-up
    ui = ui_object->add_component<UIManagerTrove>();
    // Set by hand, since the canvas is inactive and its start-up does not run.
    UIManagerTrove::instance = ui;
    ui->notEnoughCoins = engine.create("NotEnoughCoins");
    // Hidden at first, so that finding it active later shows that a purchase was refused for lack
    // of coins.
    ui->notEnoughCoins->set_active(false);
    auto* dots_object = engine.create("Dots");
    dots = dots_object->add_component<DotSystem>();
    dots->Dotfor_ShopManager = engine.create("ShopMarker");
    shop = make_shop();
  }

  // Can be called again within a test: a second shop has fresh objects and fresh data but shares
  // the store, which stands for a restart of the game.
  Shop_Manager* make_shop() {
    auto* object = engine.create("Shop");
    auto* made = object->add_component<Shop_Manager>();
    made->PowerupSprites = standard_shop_sprites();
    made->ClaimedButtonSprite = {"ui_button_rounded", engine::Color::rgba8(150, 146, 170)};
    // Index p has to mean the same slot in all four lists, so one pass adds one entry to each.
    for (int p = 0; p < slots; ++p) {
      auto* slot = engine.create("Slot" + std::to_string(p), object);
      made->PowerupImages.emplace_back(engine.create("Picture", slot)->add_component<engine::ui::Image>());
      made->PriceText.emplace_back(engine.create("Price", slot)->add_component<engine::ui::Text>());
      // The count sits in a group of its own so that the whole amount can be hidden;
      // amount_shown() looks at this parent and not at the text.
      auto* group = engine.create("Amount", slot);
      made->ItemCountText.emplace_back(engine.create("Count", group)->add_component<engine::ui::Text>());
      auto* button_object = engine.create("Button", slot);
      made->shopButtons.push_back({button_object->add_component<engine::ui::Button>(),
                                   button_object->add_component<engine::ui::Image>(), engine.create("Buy", button_object),
                                   engine.create("Taken", button_object)});
    }
    return made;
  }

  // Each draw starts from the clock: a later moment draws afresh.
  void next_moment() { clock().advance(std::chrono::seconds{1}); }
  // Draws until the free slot holds coins, the kind with the coin shower.
  bool draw_until_free_coins() {
    // The limit turns a shop that never draws free coins into a failed ASSERT in the caller
    // instead of an endless loop.
    for (int draw = 0; draw < 100; ++draw) {
      next_moment();
      shop->ResetShop();
      if (kind(0) == static_cast<int>(ShopKind::Coins)) return true;
    }
    return false;
  }
  // Order maps a slot to a kind, while _rewardData is indexed by kind. Mixing the two reads
  // another offer's price.
  int kind(int slot) const { return shop->Order[static_cast<std::size_t>(slot)]; }
  // The first priced slot holding `wanted`.
  int slot_of(ShopKind wanted) const {
    // Slot 0 is skipped because the free offer may be of the same kind as a priced one. Callers
    // use the result as an index without checking for -1, relying on each draw to place every
    // priced kind.
    for (int p = 1; p < slots; ++p)
      if (kind(p) == static_cast<int>(wanted)) return p;
    return -1;
  }
  std::string price(int slot) const { return shop->PriceText[static_cast<std::size_t>(slot)]->text; }
  std::string amount(int slot) const { return shop->ItemCountText[static_cast<std::size_t>(slot)]->text; }
  bool pressable(int slot) const { return shop->shopButtons[static_cast<std::size_t>(slot)].button->interactable; }
  bool amount_shown(int slot) const {
    return shop->ItemCountText[static_cast<std::size_t>(slot)]->game_object().parent()->active_self();
  }

  UIManagerTrove* ui = nullptr;
  DotSystem* dots = nullptr;
  Shop_Manager* shop = nullptr;
};

TEST_F(DailyShopTest, EveryDrawOffersEachPricedKindOnceWithQuantitiesBelowTheirUpperNumber) {
  std::set<int> free_kinds, compass_quantities;
  for (int draw = 0; draw < 300; ++draw) {
    next_moment();
    shop->ResetShop();
    // A multiset keeps repeats, so a kind offered twice would be seen as such and not merged.
    std::multiset<int> priced;
    for (int p = 1; p < slots; ++p) {
      priced.insert(kind(p));
      // The draw must reach the store as well as memory, with the claimed flags cleared, because
      // AssignValues() works from what is stored.
      EXPECT_EQ(store().get_int("Order" + std::to_string(p)), kind(p));
      EXPECT_EQ(store().get_int("Claimed" + std::to_string(p)), 0);
    }
    // Kind 0, coins, is never for sale; it can only turn up in the free slot.
    EXPECT_EQ(priced, (std::multiset<int>{1, 2, 3}));
    free_kinds.insert(kind(0));
    const RewardData& compass = shop->_rewardData[static_cast<std::size_t>(ShopKind::Compass)];
    compass_quantities.insert(compass.Rewards->quantity);
    const int compass_slot = slot_of(ShopKind::Compass);
    // The price covers the whole quantity: 3 pieces at a multiplier of 50 cost 150.
    EXPECT_EQ(price(compass_slot), std::to_string(compass.Rewards->quantity * compass.CostMultipliar));
    EXPECT_EQ(amount(compass_slot), "X" + std::to_string(compass.Rewards->quantity));
    EXPECT_EQ(price(0), "Claim");
  }
  // Over 300 draws the free slot must have held all four kinds, coins included.
  EXPECT_EQ(free_kinds, (std::set<int>{0, 1, 2, 3}));
  // The compass sells 1 to 3 at a time: 4, its upper number, is never drawn.
  EXPECT_EQ(compass_quantities, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(store().get_int("CanInitializeDatafor_Shop_Manager"), 1);
}

TEST_F(DailyShopTest, APriceNeedsEveryCoinAndASlotIsBoughtOncePerDraw) {
  shop->ResetShop();
  const int slot = slot_of(ShopKind::Magnifier);
  RewardData& magnifier = shop->_rewardData[static_cast<std::size_t>(ShopKind::Magnifier)];
  // Fixed numbers replace the drawn ones, and AssignValues() then rewrites the labels without a
  // new draw, so `slot` still points at the magnifier.
  magnifier.Rewards->quantity = 3;
  magnifier.CostMultipliar = 50;
  shop->AssignValues();
  ASSERT_EQ(price(slot), "150");

  // One coin short: nothing is paid or delivered, and the slot stays open for another try.
  store().set_int("Coins", 149);
  shop->PressForReward(slot);
  EXPECT_TRUE(ui->notEnoughCoins->active_self());
  EXPECT_EQ(log_count("Pasy Muk Gye"), 1);
  EXPECT_EQ(store().get_int("Coins"), 149);
  EXPECT_EQ(store().get_int("MAGNIFIER"), 0);
  EXPECT_TRUE(pressable(slot));

  // Exactly the price is enough and leaves 0.
  store().set_int("Coins", 150);
  shop->PressForReward(slot);
  EXPECT_EQ(store().get_int("Coins"), 0);
  EXPECT_EQ(store().get_int("MAGNIFIER"), 3);
  EXPECT_EQ(store().get_int("Claimed" + std::to_string(slot)), 1);
  EXPECT_FALSE(pressable(slot));
  EXPECT_FALSE(amount_shown(slot));
  EXPECT_TRUE(shop->shopButtons[static_cast<std::size_t>(slot)].takenFace->active_self());
  EXPECT_EQ(shop->shopButtons[static_cast<std::size_t>(slot)].face->color, shop->ClaimedButtonSprite.color);

  // With 1000 coins in the purse, only the claimed flag can be what stops this second purchase.
  store().set_int("Coins", 1000);
  shop->PressForReward(slot);
  EXPECT_EQ(store().get_int("Coins"), 1000);
  EXPECT_EQ(store().get_int("MAGNIFIER"), 3);
}

TEST_F(DailyShopTest, FreeCoinsOnAFullPurseStopAtTheLargestBalance) {
  ASSERT_TRUE(draw_until_free_coins());
  // Ten below the largest int: a plain addition of more than ten coins would overflow, so the
  // payment has to stop at 2,147,483,647.
  store().set_int("Coins", std::numeric_limits<int>::max() - 10);
  shop->PressForReward(0);
  EXPECT_EQ(store().get_int("Coins"), std::numeric_limits<int>::max());
}

TEST_F(DailyShopTest, NegativeStoredCoinsBuyNothing) {
  shop->ResetShop();
  store().set_int("Coins", -500);
  const int slot = slot_of(ShopKind::Timer);
  shop->PressForReward(slot);
  // A refused purchase leaves the balance as it was; it is not raised to zero.
  EXPECT_EQ(store().get_int("Coins"), -500);
  EXPECT_EQ(store().get_int("TIMER"), 0);
  EXPECT_TRUE(ui->notEnoughCoins->active_self());
}

TEST_F(DailyShopTest, TheFreeSlotPaysOnceAndItsMarkerGoesWithIt) {
  ASSERT_TRUE(draw_until_free_coins());
  // The free slot has its own quantity, apart from the one that priced offers use. Index 0 is
  // right here because the free kind was drawn until it was coins.
  const int coins = shop->_rewardData[0].Rewards_for_1st_slot->quantity;
  EXPECT_TRUE(dots->Dotfor_ShopManager->active_self());
  shop->PressForReward(0);
  shop->PressForReward(0);
  EXPECT_EQ(store().get_int("Coins"), coins);
  EXPECT_EQ(log_count("coins collected"), 1);
  EXPECT_FALSE(dots->Dotfor_ShopManager->active_self());
  EXPECT_FALSE(pressable(0));
  // A new draw makes every slot available again, the free one included.
  shop->ResetShop();
  EXPECT_TRUE(pressable(0));
  EXPECT_TRUE(amount_shown(0));
  EXPECT_TRUE(dots->Dotfor_ShopManager->active_self());
}

TEST_F(DailyShopTest, AfterARestartTheStoredOffersShowTheirConfiguredQuantities) {
  shop->ResetShop();
  const std::vector<int> order = shop->Order;
  // Claiming the free slot first leaves a claimed flag in the store for the next shop to find.
  shop->PressForReward(0);
  Shop_Manager* next_run = make_shop();
  next_run->AssignValues();
  EXPECT_EQ(next_run->Order, order);
  // Kinds and claimed flags come back from the store, but the amounts come from the new shop's own
  // data, which has 2 for each priced kind.
  for (int p = 1; p < slots; ++p) EXPECT_EQ(next_run->ItemCountText[static_cast<std::size_t>(p)]->text, "X2");
  EXPECT_FALSE(next_run->shopButtons[0].button->interactable);
}

TEST_F(DailyShopTest, StoredOffersThatCannotBeReadAreDrawnAnewWithOneLine) {
  struct Damage {
    const char* key;
    int value;
  };
  // 9 and -1 lie outside the kinds 0 to 3. 0 is a real kind but not one a priced slot may hold.
  for (const Damage damage : {Damage{"Order2", 9}, Damage{"Order0", -1}, Damage{"Order3", 0}}) {
    shop->ResetShop();
    store().set_int(damage.key, damage.value);
    // A priced kind stored twice is as unreadable as one out of range.
    const int before = log_count("cannot be read");
    // The log keeps growing over the rounds, so the count is compared with the one taken just
    // before. AssignValues() itself makes the new draw.
    shop->AssignValues();
    EXPECT_EQ(log_count("cannot be read"), before + 1) << damage.key;
    std::multiset<int> priced{kind(1), kind(2), kind(3)};
    EXPECT_EQ(priced, (std::multiset<int>{1, 2, 3})) << damage.key;
  }
  shop->ResetShop();
  // Copying slot 1's kind into slot 2 gives two equal priced offers, each valid alone. This adds a
  // fourth line to the three from the loop.
  store().set_int("Order2", store().get_int("Order1"));
  shop->AssignValues();
  EXPECT_EQ(log_count("cannot be read"), 4);
}

}  // namespace
