/*
 * Reads the ads setting once and applies the same result to the bar, the panels above it and the
 * strip under it, so that all three agree on one lift.
 */
#include "game/modes/lower_bar_handler.hpp"

#include "engine/core/game_object.hpp"
#include "game/core/service_calls.hpp"
#include "game/play/ui_manager_trove.hpp"

void LowerBarHandler::on_created() {
  const bool banner = service_calls::tuning::ForcedAds();
  const float lift = banner ? requiredHeight : 0;
  if (isPanelPositionReset) {
    if (auto* bar = PanelWithBanner.get()) bar->anchored_position.y = lift;
  } else if (auto* ui = UIManagerTrove::instance.get()) {
    auto* used = banner ? PanelWithBanner.get() : PanelWithoutBanner.get();
    auto* unused = banner ? PanelWithoutBanner.get() : PanelWithBanner.get();
    if (unused) unused->game_object().set_active(false);
    // When the chosen reference is empty the manager's bar is cleared, so it does not keep one set
    // earlier.
    ui->lowerBar_Buttons = used ? &used->game_object() : nullptr;
  }
  if (auto* above = panelsAbove.get()) above->set_offset_min({above->offset_min().x, lift});
  if (auto* room = bannerRoom.get()) room->set_active(banner);
}
