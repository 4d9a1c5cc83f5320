/*
 * Switches between the dialog's two layouts and handles its buttons. Both buttons go through
 * Orvanta, which checks the connection, logs and closes the dialog.
 */
#include "game/ads/no_internet_dialog.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/screen.hpp"
#include "engine/device/application.hpp"
#include "game/ads/orvanta.hpp"

engine::GameObject* NoInternetDialog::current_layout() const {
  const bool landscape_left = engine().screen().orientation() == engine::Orientation::LandscapeLeft;
  return (landscape_left ? landscape : portrait).get();
}

void NoInternetDialog::on_shown() {
  engine::GameObject* shown = current_layout();
  // Either reference may be unset and is then skipped; comparing with the chosen layout turns the
  // other one off in the same pass.
  for (auto* layout : {landscape.get(), portrait.get()})
    if (layout) layout->set_active(layout == shown);
}

void NoInternetDialog::quite() {
  Orvanta& framework = Orvanta::Instance();
  framework.logEvent("AppQuitNoInternet");
  engine().service<engine::Application>().quit();
}

void NoInternetDialog::retry() {
  Orvanta& framework = Orvanta::Instance();
  if (framework.checkForInternetOnly()) {
    // Only the visible layout is switched off here; the framework does the rest of the closing. A
    // failed check leaves the dialog open.
    if (auto* layout = current_layout()) layout->set_active(false);
    framework.disableNoInternetDialog();
    return;
  }
  framework.logEvent("RetryInternetCheck");
  framework.log("There is No Network Connection.");
  framework._ShowAndroidToastMessage("Please Check Your Internet Connection Before Retrying.");
}
