/*
 * Draws the shop's offers, shows them and sells them. A draw writes the kind of each slot to prefs
 * and the quantities into the reward definitions, then reads the kinds back into Order and fills
 * in labels, pictures and prices. A press relies on that state: it finds the kind through Order
 * and charges the total cost worked out when the offers were shown, so the offers must have been
 * assigned before a slot can be bought. Button faces follow the stored claimed flags, which a new
 * draw clears.
 */
#include "game/rewards/shop_manager.hpp"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/device/random.hpp"
#include "game/ads/orvanta.hpp"
#include "game/core/game_currency_handler.hpp"
#include "game/core/game_data.hpp"
#include "game/core/prefs.hpp"
#include "game/modes/dot_system.hpp"
#include "game/play/ui_manager_trove.hpp"
#include "game/rewards/currency_animation_handler.hpp"
#include "game/rewards/daily_reward_manager.hpp"
#include "game/rewards/stored_time.hpp"
#include "game/vfx/sparkle_burst.hpp"

namespace {

constexpr const char* drawn_key = "CanInitializeDatafor_Shop_Manager";
// The free coins fall as a full shower; power-ups fly one image per unit.
constexpr int coin_shower_images = 30;

std::string order_key(int slot) { return "Order" + std::to_string(slot); }
std::string claimed_key(int slot) { return "Claimed" + std::to_string(slot); }

bool taken(int slot) { return prefs::get_int(claimed_key(slot)) == 1; }

// Draws from [min, max), as the ranges are written; a range with nothing in it gives its minimum.
int draw(engine::Random& random, int min, int max) { return random.range(min, std::max(min + 1, max)); }

// Multiplies in 64 bits and clamps, so a huge product stops at the largest int instead of
// overflowing and a negative one costs nothing. Three units at 60 coins give 180.
int price(int quantity, int cost_per_unit) {
  const long long total = static_cast<long long>(quantity) * cost_per_unit;
  return static_cast<int>(std::clamp<long long>(total, 0, std::numeric_limits<int>::max()));
}

// The view lists may be shorter than the number of slots, so a slot beyond the end gives null just
// like an empty reference, and callers need only one check.
template <class T>
T* at(const std::vector<engine::Ref<T>>& list, int slot) {
  return slot >= 0 && slot < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(slot)].get() : nullptr;
}

}  // namespace

void Shop_Manager::on_created() { instance = this; }

// Clears the instance only while it is still this shop; one created later has already replaced it
// and must stay registered.
void Shop_Manager::on_destroyed() {
  if (instance == this) instance = nullptr;
}

// Before the first draw there is no stored order to show, so only the marker is refreshed.
void Shop_Manager::on_shown() {
  if (prefs::get_int(drawn_key) == 1) AssignValues();
  refresh_marker();
}

// The shortest of the three lists decides, because the result bounds both slots and kinds: with 4
// pictures, 4 kinds and 3 sprites there are 3 slots, offering kinds 0 to 2.
int Shop_Manager::slot_count() const {
  const std::size_t slots = std::min({PowerupImages.size(), _rewardData.size(), PowerupSprites.size()});
  return static_cast<int>(slots);
}

void Shop_Manager::refresh_marker() { DotSystem::refresh_live<&DotSystem::DotSystemfor_ShopManager>(); }

void Shop_Manager::ResetShop() {
  const int slots = slot_count();
  // The shop draws from a stream of its own, started from the device clock at each draw: its
  // offers then leave the game's one stream (wheel prizes, chest kinds) where it was, and a run
  // replayed on the same clock still draws the same offers.
  const auto millis = std::chrono::floor<std::chrono::milliseconds>(stored_time::now()).time_since_epoch().count();
  engine::Random random(static_cast<std::uint64_t>(millis));
  prefs::set_int(drawn_key, 1);
  Order.clear();
  for (int p = 0; p < slots; ++p) {
    prefs::set_int(order_key(p), 0);
    // A new draw puts each slot back on sale, including those taken in the last one.
    prefs::set_int(claimed_key(p), 0);
  }
  if (slots == 0) return;
  // Holds the free slot's place so that an index into Order is the slot number; the real kind
  // replaces it below. The duplicate search starts after it.
  Order.push_back(0);
  // Every priced slot offers a different kind: each of 1 .. slots - 1 exactly once.
  for (int slot = 1; slot < slots; ++slot) {
    int kind = draw(random, 1, slots);
    // Redraws until the kind is unused. This ends because there are as many kinds from 1 up as
    // priced slots: with 4 slots, once kinds 3 and 1 are placed, the last slot draws until it gets
    // 2.
    while (std::find(Order.begin() + 1, Order.end(), kind) != Order.end()) {
      engine::log::info("Loop working");
      kind = draw(random, 1, slots);
    }
    engine::log::info("Value Added");
    Order.push_back(kind);
    prefs::set_int(order_key(slot), kind);
    RewardData& offer = _rewardData[static_cast<std::size_t>(kind)];
    // The upper bound is left out, so a range of 1 to 4 offers 1, 2 or 3 units.
    offer.Rewards->quantity = draw(random, offer.MinNumbers, offer.MaxNumbers);
  }
  // The free slot may repeat a priced kind.
  const int free_kind = draw(random, 0, slots);
  Order[0] = free_kind;
  prefs::set_int(order_key(0), free_kind);
  RewardData& free_offer = _rewardData[static_cast<std::size_t>(free_kind)];
  // The free slot has a reward object of its own, so repeating a priced kind here does not change
  // the quantity that the priced slot sells.
  free_offer.Rewards_for_1st_slot->quantity =
      draw(random, free_offer.MinNumbers_For_1st_slot, free_offer.MaxNumbers_For_1st_slot);
  prefs::save();
  AssignValues();
  refresh_marker();
}

// The video's callback may come after the shop is gone, so it holds a checked reference instead of
// a bare this. The mission is counted after the new draw.
void Shop_Manager::WatchAdtoResetShop() {
  engine::Ref<Shop_Manager> self(this);
  Orvanta::Instance().showRewardedVideoAds(Orvanta::Placeholders::Default, "Shopreset", [self] {
    if (!self) return;
    self->ResetShop();
    if (auto* missions = DailyRewardManager::instance.get()) missions->Watch_RewardedAds();
  });
}

// Accepts only an order that a draw could have written. A missing entry reads as -1 and fails;
// slot 0 may hold any kind, while priced slots need distinct kinds other than 0. With 4 slots, 2,
// 1, 3, 2 passes, but 0, 1, 1, 3 fails at the second 1.
bool Shop_Manager::stored_offers_readable() const {
  const int slots = slot_count();
  std::vector<bool> offered(static_cast<std::size_t>(slots), false);
  for (int p = 0; p < slots; ++p) {
    const int kind = prefs::get_int(order_key(p), -1);
    if (kind < 0 || kind >= slots) return false;
    if (p == 0) continue;
    if (kind == 0 || offered[static_cast<std::size_t>(kind)]) return false;
    offered[static_cast<std::size_t>(kind)] = true;
  }
  return true;
}

// Rebuilds Order from prefs and works out what each priced slot costs, so it has to run after a
// restart as well as after a draw.
void Shop_Manager::AssignValues() {
  engine::log::info("Value Assigned");
  if (!stored_offers_readable()) {
    engine::log::warning("The shop's stored offers cannot be read; the shop draws new ones");
    // ResetShop calls back into this method once its order is stored. That order has distinct
    // kinds in range and passes the check, so the two do not keep calling each other.
    ResetShop();
    return;
  }
  const int slots = slot_count();
  Order.clear();
  for (int p = 0; p < slots; ++p) Order.push_back(prefs::get_int(order_key(p)));
  for (int p = 0; p < slots; ++p) {
    const int kind = Order[static_cast<std::size_t>(p)];
    RewardData& offer = _rewardData[static_cast<std::size_t>(kind)];
    auto* price_label = at(PriceText, p);
    auto* amount_label = at(ItemCountText, p);
    // Only priced slots set the total cost. The free slot can share its kind, and so its
    // definition, with a priced one, whose price must not be touched.
    if (p > 0) {
      offer.totalcost = price(offer.Rewards->quantity, offer.CostMultipliar);
      if (price_label) price_label->text = std::to_string(offer.totalcost);
      if (amount_label) amount_label->text = "X" + std::to_string(offer.Rewards->quantity);
    } else {
      if (price_label) price_label->text = "Claim";
      if (amount_label) amount_label->text = "X" + std::to_string(offer.Rewards_for_1st_slot->quantity);
    }
    if (auto* picture = at(PowerupImages, p)) picture->set_sprite(PowerupSprites[static_cast<std::size_t>(kind)]);
  }
  Check_Claimed();
}

// The taken look comes before the free look, so slot 0 also changes once claimed. The button list
// has its own bounds check because it does not count towards the number of slots.
void Shop_Manager::set_slot_taken(int slot, bool is_taken) {
  if (slot < 0 || slot >= static_cast<int>(shopButtons.size())) return;
  ShopButton& view = shopButtons[static_cast<std::size_t>(slot)];
  const ButtonLook& look = is_taken ? ClaimedButtonSprite : slot == 0 ? FreeButtonSprite : NormalButtonSprite;
  if (auto* button = view.button.get()) button->interactable = !is_taken;
  if (auto* face = view.face.get()) {
    face->set_sprite(look.sprite);
    face->color = look.color;
  }
  if (auto* buy = view.buyFace.get()) buy->set_active(!is_taken);
  if (auto* done = view.takenFace.get()) done->set_active(is_taken);
}

// Brings every slot's view in line with its stored flag, in both directions: a group hidden in the
// last draw has to be shown again when its slot is back on sale.
void Shop_Manager::Check_Claimed() {
  for (int p = 0; p < slot_count(); ++p) {
    const bool is_taken = taken(p);
    set_slot_taken(p, is_taken);
    if (is_taken) {
      DeActiveCountText(p);
    } else if (auto* amount = at(ItemCountText, p)) {
      if (auto* group = amount->game_object().parent()) group->set_active(true);
    }
  }
  refresh_marker();
}

void Shop_Manager::DeActiveCountText(int slot) {
  if (auto* amount = at(ItemCountText, slot))
    if (auto* group = amount->game_object().parent()) group->set_active(false);
}

// Checks first, then charges, marks the slot and pays. Order is empty until offers have been
// assigned, so a press before that ends in the warning instead of reading past its end.
void Shop_Manager::PressForReward(int slot) {
  if (slot < 0 || slot >= slot_count() || slot >= static_cast<int>(Order.size())) {
    engine::log::warning("The shop has no offer in slot " + std::to_string(slot));
    return;
  }
  // One purchase per slot and draw, however often the press arrives.
  if (taken(slot)) return;
  const int kind = Order[static_cast<std::size_t>(slot)];
  RewardData& offer = _rewardData[static_cast<std::size_t>(kind)];
  const Reward& reward = slot > 0 ? *offer.Rewards : *offer.Rewards_for_1st_slot;
  if (slot > 0) {
    const int coins = GameData::GetCoins();
    // Having exactly the price is enough: 180 coins buy an offer of 180 and leave 0. A refused
    // purchase returns before the claimed flag is written, so the slot stays on sale.
    if (coins < offer.totalcost) {
      if (auto* ui = UIManagerTrove::instance.get()) set_shown(ui->notEnoughCoins, true);
      engine::log::info("Pasy Muk Gye");
      refresh_marker();
      return;
    }
    GameData::SetCoins(coins - offer.totalcost);
    GameCurrencyHandler::RefreshHeader();
  } else if (kind == static_cast<int>(ShopKind::Coins)) {
    engine::log::info("coins collected");
  }
  prefs::set_int(claimed_key(slot), 1);
  set_slot_taken(slot, true);
  if (auto* sparkles = at(Particles, slot)) sparkles->Play();
  // The slot, the price and the reward go to disk in one save, so a stop at any moment neither
  // charges for nothing nor pays twice; the flight only shows what was paid.
  reward.GiveReward();
  prefs::save();
  fly_reward(slot, kind, kind == static_cast<int>(ShopKind::Coins) ? coin_shower_images : reward.quantity);
  Check_Claimed();
  refresh_marker();
}

// Only shows a payment already made. If the animation handler, the picture or the target is
// missing, the landing callback runs at once, so the displayed counts still catch up.
void Shop_Manager::fly_reward(int slot, int kind, int images) {
  auto* flights = CurrencyAnimationHandler::instance.get();
  auto* from = at(PowerupImages, slot);
  auto* target = at(rewardTargets, kind);
  if (!flights || !from || !target) {
    if (rewardsLanded) rewardsLanded();
    return;
  }
  // The order must match ShopKind, since the kind is used as the index.
  CurrencyAnimationHandler::Pool* pools[] = {&flights->Coins, &flights->Compas, &flights->Magnifier, &flights->Timer};
  if (kind < 0 || kind >= static_cast<int>(std::size(pools))) return;
  flights->start_routine(flights->playAnimation(from->rect_transform()->world_position(),
                                                target->world_position(), *pools[kind], images, rewardsLanded));
}
