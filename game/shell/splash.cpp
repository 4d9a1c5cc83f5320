/*
 * Runs the boot screen: the first frame resets the stored preferences if needed, starts the
 * delayed scene load and fills in the version text. LoadLevelCor holds the one pending load, and
 * each call to LoadLevel cancels it and begins the wait again. CheckConsent either starts that
 * load or shows the panel, whose two answers save the choice and start the load through
 * close_consent_panel.
 */
#include "game/shell/splash.hpp"

#include <exception>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/device/application.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/text.hpp"
#include "game/core/prefs.hpp"
#include "game/shell/my_loading.hpp"

namespace {
constexpr double panel_seconds = 0.25;
constexpr const char* consent_key = "Consents";
constexpr const char* consent_grant_key = "ConsentGrantValue";
}  // namespace

void Splash::FirstOpenReset() {
  // The wipe has to come before the writes below, or it would take FT and FirstAppOpen with it. It
  // also removes the consent keys.
  if (prefs::get_int("TutorialPlayed") != 1) {
    prefs::store().delete_all();
    prefs::set_int("FT", 1);
  }
  if (!prefs::has("FirstAppOpen")) prefs::set_int("FirstAppOpen", 0);
  prefs::save();
}

void Splash::on_first_frame() {
  // The reset goes first so that the scene loaded later reads the cleaned preferences.
  FirstOpenReset();
  LoadLevel();
  if (engine::ui::Text* text = versionText.get())
    text->text = engine().service<engine::Application>().version;
}

void Splash::LoadLevel() {
  StopLoadLevelCor();
  LoadLevelCor = start_routine(load_after_delay());
}

void Splash::StopLoadLevelCor() {
  if (LoadLevelCor) stop_routine(LoadLevelCor);
  LoadLevelCor = {};
}

engine::Routine Splash::load_after_delay() {
  co_await engine::next_frame();
  co_await engine::wait_seconds(load_delay_seconds);
  // The id is dropped before LoadScene runs, so a StopLoadLevelCor called from then on does not
  // try to stop the routine that is doing the loading.
  LoadLevelCor = {};
  if (MyLoading* loader = myLoading.get()) loader->LoadScene();
}

void Splash::CheckConsent() {
  try {
    if (prefs::has(consent_key)) {
      if (engine::GameObject* panel = consentPanel.get()) panel->set_active(false);
      if (engine::GameObject* indicator = loading.get()) indicator->set_active(true);
      // The earlier answer is read but changes nothing: the panel never shows twice.
      (void)prefs::get_int(consent_grant_key);
      LoadLevel();
      return;
    }
    // Only the presence of this key is tested, so 0 still marks the panel as shown. This path
    // leaves LoadLevel to the player's answer.
    prefs::set_int(consent_key, 0);
    prefs::save();
    if (engine::GameObject* panel = consentPanel.get()) {
      panel->set_active(true);
      // Starts from zero width and height so that the tween makes the panel grow into view.
      panel->transform().local_scale = {0, 0, 1};
      engine::tween::scale(panel->transform(), 1.f, panel_seconds)->set_ease(engine::tween::Ease::InOutQuad);
    }
    if (engine::GameObject* indicator = loading.get()) indicator->set_active(false);
  } catch (const std::exception& e) {
    engine::log::error(std::string("CheckConsent failed: ") + e.what());
  }
}

void Splash::close_consent_panel(int grant) {
  try {
    if (engine::GameObject* panel = consentPanel.get()) {
      // The shrink ends a quarter of a second later, when the panel may no longer exist, so the
      // callback holds a Ref and tests it.
      engine::Ref<engine::GameObject> closing(panel);
      engine::tween::scale(panel->transform(), 0.f, panel_seconds)
          ->set_ease(engine::tween::Ease::InOutQuad)
          ->on_complete([closing] {
            if (closing) closing->set_active(false);
          });
    }
    if (engine::GameObject* indicator = loading.get()) indicator->set_active(true);
    prefs::set_int(consent_grant_key, grant);
    prefs::save();
    // The wait of 1.5 seconds before loading leaves the 0.25 second shrink time to finish.
    LoadLevel();
  } catch (const std::exception& e) {
    engine::log::error(std::string("Consent answer failed: ") + e.what());
  }
}

void Splash::Accept() { close_consent_panel(1); }
void Splash::NoThanks() { close_consent_panel(0); }

void Splash::PrivacyPolicy() {
  try {
    engine().service<engine::Application>().open_url(privacyPolicyUrl);
  } catch (const std::exception& e) {
    engine::log::error(std::string("PrivacyPolicy failed: ") + e.what());
  }
}

// Stores the same two keys as the panel, so a later CheckConsent takes its already answered path.
// It starts no load itself.
void Splash::AcceptIosATT() {
  prefs::set_int(consent_grant_key, 1);
  prefs::set_int(consent_key, 0);
  prefs::save();
}

void Splash::RejectIosATT() {
  prefs::set_int(consent_grant_key, 0);
  prefs::set_int(consent_key, 0);
  prefs::save();
}
