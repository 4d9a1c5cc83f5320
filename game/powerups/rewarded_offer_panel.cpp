/*
 * Fills one shared panel for either the compass or the magnifier, shows it, and stops the clock
 * until it is closed. The flag given to open_page picks button, picture, texts and count together,
 * so nothing of the other page stays behind.
 */
#include "game/powerups/rewarded_offer_panel.hpp"

#include "engine/core/engine.hpp"
#include "game/play/ui_manager_trove.hpp"
#include "game/powerups/power_up_counts.hpp"

void RewardedOfferPanel::SetForCompass() { open_page(true); }
void RewardedOfferPanel::SetForMagnif() { open_page(false); }

void RewardedOfferPanel::open_page(bool compass) {
  set_shown(CompRewBtn, compass);
  set_shown(MagnifRewBtn, !compass);
  if (auto* icon = IconImg.get()) icon->set_sprite(compass ? CompassSprite : magnifSprite);
  if (auto* t = HeadingTxt.get()) t->text = compass ? CompassHeading : MagnifHeading;
  if (auto* t = DetailTxt.get()) t->text = compass ? CompDetail : magnifDetail;
  const int count = power_ups::owned(compass ? power_ups::compass_key : power_ups::magnifier_key);
  if (auto* t = NotifText.get()) t->text = power_ups::badge_text(count);
  // At a count of 0 the badge background is hidden.
  set_shown(NotifBg, count > 0);
  engine().time().set_time_scale(0);
  set_shown(OfferPanel, true);
}

void RewardedOfferPanel::CloseOfferPanel() {
  engine().time().set_time_scale(1);
  set_shown(OfferPanel, false);
}
