/*
 * Stamps the facade's last-ad time from the wall clock and keeps its showing mark, so the
 * cool-down counts from whichever of the paid and closed events came last.
 */
#include "game/ads/full_screen_state.hpp"

#include "engine/core/engine.hpp"
#include "engine/device/wall_clock.hpp"
#include "game/ads/orvanta.hpp"

namespace full_screen_state {

namespace {
void restart_cool_down(Orvanta& framework) {
  framework.lastAdShownTime = framework.engine().service<engine::WallClock>().now_utc();
}
}  // namespace

void paid() {
  Orvanta& framework = Orvanta::Instance();
  restart_cool_down(framework);
  framework.AdShowingAtTheMoment = true;
}

void closed() {
  Orvanta& framework = Orvanta::Instance();
  restart_cool_down(framework);
  framework.AdShowingAtTheMoment = false;
}

}  // namespace full_screen_state
