/*
 * Shows one of three power-up pages with the game clock stopped, and turns a watched rewarded
 * video into one more of that power-up. The three open calls share one routine. A video request
 * hands a static callback to the ad code, so the grant does not depend on a live panel. The
 * callback stores the grant first, then refreshes the badges and closes the panel.
 */
#include "game/powerups/in_app_panel_manager.hpp"

#include "engine/core/engine.hpp"
#include "game/core/service_calls.hpp"
#include "game/play/ui_manager_trove.hpp"
#include "game/powerups/power_up_ads.hpp"
#include "game/powerups/power_up_counts.hpp"
#include "game/powerups/timer_compass.hpp"
#include "game/powerups/timer_manager.hpp"

void inAppPanelManager::openCompass() { open(Page::Compass); }
void inAppPanelManager::openMagnifier() { open(Page::Magnifier); }
void inAppPanelManager::openTimer() { open(Page::Timer); }

void inAppPanelManager::open(Page page) {
  // Puts the content back at zero offset, so a page does not open at the height an earlier scroll
  // left.
  if (auto* c = content.get()) c->anchored_position.y = 0;
  engine().time().set_time_scale(0);
  set_shown(MainCanvasGO, true);
  set_shown(mainPanelGO, true);
  // Both objects of every page are set on each call, so going from Compass to Timer hides the
  // compass pair without a close in between.
  set_shown(CompassMain, page == Page::Compass);
  set_shown(CompassSubPanel, page == Page::Compass);
  set_shown(MagnifierMain, page == Page::Magnifier);
  set_shown(MagnifierSubPanel, page == Page::Magnifier);
  set_shown(TimerMain, page == Page::Timer);
  set_shown(TimerSubPanel, page == Page::Timer);
}

void inAppPanelManager::closeMainPanel() {
  // Hiding the canvas is enough, as open sets the panel and its pages again.
  set_shown(MainCanvasGO, false);
  engine().time().set_time_scale(1);
}

void inAppPanelManager::showRewardedVideoCompass() {
  power_up_ads::request("Compass", &inAppPanelManager::onVideoSucceedCallBackCompass);
}
void inAppPanelManager::showRewardedVideoMagnifier() {
  power_up_ads::request("Magnifier", &inAppPanelManager::onVideoSucceedCallBackMagnifier);
}
void inAppPanelManager::showRewardedVideoTimer() {
  power_up_ads::request("Timer", &inAppPanelManager::onVideoSucceedCallBackTimer);
}

namespace {
// The video may end after the level or the scene was left; the panel is reached through its
// live instance, if any.
void after_panel_grant(const char* key, const char* event) {
  power_ups::grant_one(key);
  service_calls::log_event(event);
  inAppPanelManager::updateUIAfterPurchase();
  if (auto* panel = inAppPanelManager::instance.get()) panel->closeMainPanel();
  power_ups::report_watched_video();
}
}  // namespace

void inAppPanelManager::onVideoSucceedCallBackCompass() {
  after_panel_grant(power_ups::compass_key, "Rewarded_Compass");
}
void inAppPanelManager::onVideoSucceedCallBackMagnifier() {
  after_panel_grant(power_ups::magnifier_key, "Rewarded_Magnifier");
}
void inAppPanelManager::onVideoSucceedCallBackTimer() {
  after_panel_grant(power_ups::timer_key, "Rewarded_Timer");
}

void inAppPanelManager::updateUIAfterPurchase() {
  if (auto* compass = TimerCompass::instance.get()) compass->SetGPPowerNotifs();
  if (auto* timer = TimerManager::instance.get()) timer->SetGPPowerNotifs();
}
