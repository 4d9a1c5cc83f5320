/*
 * Shows the variant of the tracking pre-prompt that fits the screen's orientation at the first
 * frame, and passes the player's tracking status on to the ad framework.
 */
#include "game/shell/att_dialogs.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "game/ads/orvanta.hpp"

namespace {
// Only switches on: the other variant is not hidden, so both should start inactive.
void show(const engine::Ref<engine::GameObject>& variant) {
  if (engine::GameObject* o = variant.get()) o->set_active(true);
}
}  // namespace

void ATTDialog::on_first_frame() {
  show(engine().screen().orientation() == engine::Orientation::Portrait ? portrait : landscape);
}

void ATTDialog::OKClicked() { Orvanta::Instance().log("Showing ATT Dialog."); }

void ATTDialog::AuthorizationTrackingReceived(int status) { Orvanta::Instance().ATTStatusRecieved(status); }

void CustomATT::on_first_frame() {
  show(engine().screen().orientation() == engine::Orientation::LandscapeLeft ? landscape : portait);
}
