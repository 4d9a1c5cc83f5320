/*
 * Runs the consent flow around status_, which leaves Unknown when an information update succeeds
 * and becomes Obtained once a form is answered. Obtained says only that an answer exists; whether
 * it was yes or no is read from the kept "granted" setting. The update has to be answered before a
 * form can be requested, and the callbacks passed in run from the main-thread queue, not inside
 * the caller's own call.
 */
#include "sdk/consent/consent_service.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/device/device_profile.hpp"
#include "sdk/core/main_thread_queue.hpp"

namespace sdk {

namespace {
constexpr const char* consent_section = "consent";
}

std::optional<ConsentAnswer> consent_answer_named(const std::string& name) {
  if (name == "accept") return ConsentAnswer::Accept;
  if (name == "decline") return ConsentAnswer::Decline;
  if (name == "never") return ConsentAnswer::Never;
  return std::nullopt;
}

ConsentService::ConsentService(engine::Engine& engine) : engine_(engine), profile_(engine, consent_section) {}

std::optional<ConsentAnswer> ConsentService::simulated_answer() const {
  // A missing setting or an unknown word gives nothing, and the form then waits for answer_form().
  const nlohmann::json& answer = profile_.setting("answer");
  return answer.is_string() ? consent_answer_named(answer.get<std::string>()) : std::nullopt;
}

std::optional<bool> ConsentService::granted() const {
  const nlohmann::json& kept = profile_.setting("granted");
  // Three results are kept apart: accepted, declined, and no answer yet.
  return kept.is_boolean() ? std::optional<bool>(kept.get<bool>()) : std::nullopt;
}

void ConsentService::request_consent_info_update(const ConsentRequest& request, Done done) {
  under_age_ = request.under_age_of_consent;
  // The callback is dropped and status_ stays as it was, so on a first run a form requested
  // afterwards is still refused as too early.
  if (simulated_answer() == ConsentAnswer::Never) return;
  const bool online = profile_.network_reachable();
  // Being offline counts as a failure; `online` is passed along only to pick the error text. Both
  // are fixed at the call, while "granted" and "required" are read when the answer is delivered.
  const bool fails = profile_.flag("fail") || !online;
  engine_.service<MainThreadQueue>().post_after(profile_.answer_latency(), [this, fails, online, done] {
    if (fails) {
      if (done) done(online ? "Consent information update failed" : "No network");
      return;
    }
    // This tests that an answer is kept, not that it was yes: a kept refusal also gives Obtained,
    // and can_request_ads() then says no.
    if (granted())
      status_ = ConsentStatus::Obtained;
    else
      status_ = profile_.flag("required") ? ConsentStatus::Required : ConsentStatus::NotRequired;
    if (done) done("");
  });
}

void ConsentService::load_and_show_consent_form_if_required(Done dismissed) {
  auto& queue = engine_.service<MainThreadQueue>();
  if (status_ == ConsentStatus::Unknown) {
    // Even with no delay the queue delivers on a later frame, so `dismissed` does not run before
    // this call has returned.
    queue.post_after(0, [dismissed] {
      if (dismissed) dismissed("Consent form requested before the information update");
    });
    return;
  }
  if (status_ != ConsentStatus::Required) {
    queue.post_after(0, [dismissed] {
      if (dismissed) dismissed("");
    });
    return;
  }
  if (form_showing()) {
    queue.post_after(0, [dismissed] {
      if (dismissed) dismissed("Consent form is already showing");
    });
    return;
  }
  // The form takes the service's latency to load before it shows.
  queue.post_after(profile_.answer_latency(), [this, dismissed] { show_form(dismissed); });
}

void ConsentService::show_form(Done dismissed) {
  // open_form_ also serves as the "form is showing" flag, so an empty callback is replaced by one
  // that does nothing. Left empty, form_showing() would be false and answer_form() would ignore
  // the answer.
  open_form_ = dismissed ? std::move(dismissed) : Done([](const std::string&) {});
  // The serial is taken before listeners hear of the form, so an answer given from inside
  // form_changed already makes the simulated one stale.
  const int serial = ++form_serial_;
  engine::log::info("Consent service: form shown");
  form_changed.invoke(true);
  const auto answer = simulated_answer();
  if (!answer || *answer == ConsentAnswer::Never) return;
  const bool accept = *answer == ConsentAnswer::Accept;
  engine_.service<MainThreadQueue>().post_after(profile_.answer_latency(), [this, serial, accept] {
    // A form shown with serial 1 and answered by hand moves the serial to 2; the simulated answer
    // queued for 1 then does nothing.
    if (serial == form_serial_) answer_form(accept);
  });
}

void ConsentService::answer_form(bool accept) {
  if (!open_form_) return;
  // The callback is taken out and the member cleared before anyone is told. Listeners of
  // form_changed(false) then see no form showing, and a second answer stops at the guard above.
  Done dismissed = std::move(open_form_);
  open_form_ = nullptr;
  ++form_serial_;
  engine_.service<engine::DeviceProfile>().set_service_state(consent_section, "granted", accept);
  status_ = ConsentStatus::Obtained;
  engine::log::info(std::string("Consent service: form answered, ") + (accept ? "accepted" : "declined"));
  form_changed.invoke(false);
  engine_.service<MainThreadQueue>().post_after(0, [dismissed] { dismissed(""); });
}

bool ConsentService::can_request_ads() const {
  if (status_ == ConsentStatus::NotRequired) return true;
  // A kept answer that has since been erased counts as a refusal.
  if (status_ == ConsentStatus::Obtained) return granted().value_or(false);
  return false;
}

void ConsentService::set_required(bool required) {
  auto& profile = engine_.service<engine::DeviceProfile>();
  // status_ is not touched here; the new rule takes effect with the next information update.
  profile.set_service_state(consent_section, "required", required);
  // A region that starts to ask does so afresh: an earlier answer no longer counts.
  if (required) profile.set_service_state(consent_section, "granted", nullptr);
}

void ConsentService::set_simulated_answer(ConsentAnswer answer) {
  const char* word = answer == ConsentAnswer::Accept ? "accept" : answer == ConsentAnswer::Decline ? "decline" : "never";
  engine_.service<engine::DeviceProfile>().set_service_state(consent_section, "answer", word);
}

}  // namespace sdk
