// The consent step of the framework's start. Whatever the consent service does — answers,
// fails, never answers, or answers after the fail-safe — the start goes on exactly once.

#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "game/ads/orvanta.hpp"
#include "sdk/consent/consent_service.hpp"

namespace {
constexpr double consent_fail_safe_seconds = 5;
}

void Orvanta::startConsenting() {
  log("Consent Started.");
  engine::Ref<Orvanta> self(this);
  engine().service<sdk::ConsentService>().request_consent_info_update(
      {.under_age_of_consent = isChildDirected}, [self](const std::string& error) {
        if (self) self->OnConsentInfoUpdated(error);
      });
  CR_FailSafeForConsent = start_routine(FailSafeForConsent());
}

engine::Routine Orvanta::FailSafeForConsent() {
  co_await engine::wait_seconds(consent_fail_safe_seconds);
  CR_FailSafeForConsent = {};
  StartFirebaseInitializations();
  ConsentFailSafeApplied = true;
  log("Consent Fail Safe Applied.");
}

void Orvanta::OnConsentInfoUpdated(const std::string& error) {
  log("OnConsentInfoUpdated");
  if (ConsentFailSafeApplied) {
    log("Consent answer came after the fail-safe; ignored.");
    return;
  }
  if (CR_FailSafeForConsent) stop_routine(CR_FailSafeForConsent);
  CR_FailSafeForConsent = {};
  if (!error.empty()) {
    log("Error in OnConsentInfoUpdated " + error);
    StartFirebaseInitializations();
    return;
  }
  engine::Ref<Orvanta> self(this);
  engine().service<sdk::ConsentService>().load_and_show_consent_form_if_required([self](const std::string& e) {
    if (self) self->OnConsentFormDismissed(e);
  });
}

void Orvanta::OnConsentFormDismissed(const std::string& error) {
  log("LoadAndShowConsentFormIfRequired");
  if (!error.empty()) {
    engine::log::error("Consent form error: " + error);
    StartFirebaseInitializations();
    return;
  }
  if (engine().service<sdk::ConsentService>().can_request_ads()) {
    StartFirebaseInitializations();
    return;
  }
  // The player said no to ads: the game still starts, with remote configuration and without any
  // ad network, so nothing is ever requested from one.
  adRequestsForbidden = true;
  log("Consent does not allow ad requests. Continuing without ad networks.");
  StartFirebaseInitializations();
}
