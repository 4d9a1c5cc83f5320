#pragma once
// Reward images that fly from where a reward appears to the counter that receives it, and the
// coin burst of a completed level. The flights change no balances: callers pass the payment.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/routine.hpp"
#include "engine/prefab/prefab.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/run_scoped.hpp"

class CurrencyAnimationHandler : public engine::Component {
 public:
  using Pool = std::vector<engine::Ref<engine::ui::RectTransform>>;

  static inline RunScoped<CurrencyAnimationHandler*> instance;

  static constexpr int coin_pool_size = 30, ticket_pool_size = 10, power_up_pool_size = 5;
  static constexpr double image_stagger = 0.04;
  static constexpr double flight_seconds = 1;

  engine::Prefab CoinImage, TicketImage, MagnifierImage, CompasImage, TimerImage;
  // Not used by the flights; kept for scene data that sets it.
  int CoinTotalCreation = 0;
  engine::Ref<engine::ui::RectTransform> CoinParent, CoinTarget, CoinInitialPos, TicketTargetPos,
      MagnifierTargetPos, TimerTargetPos, CompasTargetPos, RewardPosition;
  Pool Coins, Tickets, Magnifier, Compas, Timer;

  // Flies `CoinsAmound` images of `coins` (never more than it holds) from `InitialPosition` to
  // `TargetPosition` (screen pixels) and runs `action` once the last one has left.
  engine::Routine playAnimation(engine::Vec2 InitialPosition, engine::Vec2 TargetPosition, Pool& coins,
                                int CoinsAmound, std::function<void()> action);
  // The coin burst: every coin image, one after another, into the coin target.
  void RunGemAnimation(engine::Vec2 InitialPosition, engine::Vec2 TargetPos, float InitialScale,
                       float FinalScale);
  // 2 tickets to the ticket counter for "Tickets", else 8 coins to the coin counter.
  void RunGemAnimation(engine::Vec2 InitialPosition, const std::string& CurrencyType,
                       std::function<void()> action);

  // Seconds from a flight's start until its payment runs.
  static double payment_delay(int images);

 protected:
  void on_created() override;
  void on_destroyed() override;

 private:
  engine::GameObject* pool_parent() const;
  void make_pool(const engine::Prefab& image, int count, Pool& into);
};
