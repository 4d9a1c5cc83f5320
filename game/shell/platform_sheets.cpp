/*
 * Mirrors the consent and app-update services on screen. Each panel subscribes when created, draws
 * the current state at once and unsubscribes when destroyed. Button presses only send an answer to
 * the service; the panels change when the service reports back, so the service stays the one owner
 * of the state.
 */
#include "game/shell/platform_sheets.hpp"

#include <cmath>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/shell/show_optional.hpp"
#include "sdk/app_update/app_update_service.hpp"
#include "sdk/consent/consent_service.hpp"

void ConsentFormPanel::on_created() {
  auto& consent = engine().service<sdk::ConsentService>();
  listener_ = consent.form_changed.add([this](bool showing) { show_optional(form, showing); });
  // The event tells of changes only, so a form that was already showing before this panel existed
  // has to be picked up here.
  show_optional(form, consent.form_showing());
}

void ConsentFormPanel::on_destroyed() {
  // At the end of a run the services may already be gone.
  if (auto* consent = engine().find_service<sdk::ConsentService>()) consent->form_changed.remove(listener_);
}

void ConsentFormPanel::Consent() { engine().service<sdk::ConsentService>().answer_form(true); }
void ConsentFormPanel::DoNotConsent() { engine().service<sdk::ConsentService>().answer_form(false); }

void UpdatePromptPanel::on_created() {
  listener_ = engine().service<sdk::AppUpdateService>().changed.add([this] { follow_service(); });
  // Draws the state the service is in now, without waiting for its first change.
  follow_service();
}

void UpdatePromptPanel::on_destroyed() {
  if (auto* updates = engine().find_service<sdk::AppUpdateService>()) updates->changed.remove(listener_);
}

// Redraws everything from the service on each change, so no earlier state has to be remembered.
// Image and label are optional. Progress is a fraction: 0.426 fills the bar to that point and
// reads 43%.
void UpdatePromptPanel::follow_service() {
  const auto& updates = engine().service<sdk::AppUpdateService>();
  show_optional(prompt, updates.prompt_showing());
  show_optional(download, updates.phase() == sdk::UpdatePhase::Downloading);
  const auto progress = static_cast<float>(updates.download_progress());
  if (auto* fill = downloadFill.get()) fill->set_fill_amount(progress);
  if (auto* text = downloadText.get())
    text->text = "Downloading update " + std::to_string(static_cast<int>(std::lround(progress * 100))) + "%";
}

void UpdatePromptPanel::Update() { engine().service<sdk::AppUpdateService>().answer_prompt(true); }
void UpdatePromptPanel::NoThanks() { engine().service<sdk::AppUpdateService>().answer_prompt(false); }
