#pragma once
// The consent-management service that accompanies the ad networks, as the game uses it: a
// consent-information update first (answered on a later frame, or with an error), then a form
// that is loaded and shown when the player's region requires one, and finally the answer whether
// ads may be requested. The form is shown over the game until the player answers it; the answer
// is kept on the device, so a later run finds consent obtained and shows no form.
//
//   "remote_config": { "consent": { "latency_seconds": 0.2, "fail": false, "required": false,
//                                   "answer": "accept" | "decline" | "never",
//                                   "granted": true | false } }
//
// "required" says the region asks for consent (the scenario command `consent required|not-required`).
// "answer" is the simulated player (`consent answer …`): "accept" / "decline" answer the form as
// soon as it shows, "never" leaves the information update unanswered for good; without it the form
// waits for the player's press. "granted" is what the service keeps of the player's answer.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/event.hpp"
#include "sdk/core/service_profile.hpp"

namespace engine {
class Engine;
}

namespace sdk {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class ConsentAnswer { Accept, Decline, Never };

struct ConsentRequest {
  // The request is made for a user under the age of consent.
  bool under_age_of_consent = false;
};

class ConsentService {
 public:
  // An empty error means success.
  using Done = std::function<void(const std::string& error)>;

  explicit ConsentService(engine::Engine& engine);

  void request_consent_info_update(const ConsentRequest& request, Done done);
  ConsentStatus status() const { return status_; }
  bool is_consent_form_available() const { return status_ == ConsentStatus::Required; }
  // `dismissed` runs once the player has answered the form, or on the next frame when no form is
  // required; a form requested before the information update answered fails.
  void load_and_show_consent_form_if_required(Done dismissed);
  // Ads may be requested once consent is not required or was given.
  bool can_request_ads() const;
  bool last_request_under_age() const { return under_age_; }

  // The form on screen and the player's answer to it.
  bool form_showing() const { return static_cast<bool>(open_form_); }
  void answer_form(bool accept);
  engine::Event<bool> form_changed;

  // The scenario's switches; both are kept with the device across restarts.
  void set_required(bool required);
  void set_simulated_answer(ConsentAnswer answer);

 private:
  std::optional<ConsentAnswer> simulated_answer() const;
  std::optional<bool> granted() const;
  void show_form(Done dismissed);

  engine::Engine& engine_;
  ServiceProfile profile_;
  ConsentStatus status_ = ConsentStatus::Unknown;
  bool under_age_ = false;
  Done open_form_;
  int form_serial_ = 0;
};

// "accept", "decline", "never"; nothing for any other word.
std::optional<ConsentAnswer> consent_answer_named(const std::string& name);

}  // namespace sdk
