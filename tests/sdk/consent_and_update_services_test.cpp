// The consent and in-app update stand-ins: answers on later frames, the form and the prompt the
// player answers, and what they keep on the device for the next run.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/device/application.hpp"
#include "engine/device/device_profile.hpp"
#include "sdk/app_update/app_update_service.hpp"
#include "sdk/consent/consent_service.hpp"

namespace {

constexpr double stand_in_frame = 1.0 / 60;

class ServiceStandInTest : public ::testing::Test {
 protected:
  // Runs whole frames to cover the given time; the small margin stops rounding from adding one, so
  // run(stand_in_frame) is exactly one step.
  void run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += stand_in_frame) engine.step(stand_in_frame);
  }
  engine::DeviceProfile& profile() { return engine.service<engine::DeviceProfile>(); }
  engine::Engine engine;
};

TEST_F(ServiceStandInTest, AnAnsweredConsentFormIsKeptSoTheNextRunAsksNothing) {
  auto& consent = engine.service<sdk::ConsentService>();
  consent.set_required(true);
  // An empty optional means no answer yet, which differs from an answer that carries no error
  // text.
  std::optional<std::string> updated, dismissed;
  consent.request_consent_info_update({}, [&](const std::string& e) { updated = e; });
  EXPECT_FALSE(updated) << "never inside the caller's own call";
  run(0.3);
  ASSERT_EQ(updated, "");
  EXPECT_TRUE(consent.is_consent_form_available());
  EXPECT_FALSE(consent.can_request_ads());
  consent.load_and_show_consent_form_if_required([&](const std::string& e) { dismissed = e; });
  run(0.3);
  ASSERT_TRUE(consent.form_showing());
  EXPECT_FALSE(dismissed) << "the form waits for the player";
  consent.answer_form(true);
  consent.answer_form(false);  // a second press on a closed form changes nothing
  run(stand_in_frame);
  EXPECT_EQ(dismissed, "");
  EXPECT_TRUE(consent.can_request_ads());

  // A second service on the same engine stands for the next run. It shares only the device's kept
  // data with the first, so Obtained can come from nowhere else.
  sdk::ConsentService next_run(engine);
  updated.reset();
  next_run.request_consent_info_update({}, [&](const std::string& e) { updated = e; });
  run(0.3);
  EXPECT_EQ(next_run.status(), sdk::ConsentStatus::Obtained);
  EXPECT_TRUE(next_run.can_request_ads());
}

TEST_F(ServiceStandInTest, AConsentUpdateOfflineOrMadeToFailAnswersWithAnError) {
  auto& consent = engine.service<sdk::ConsentService>();
  for (const bool offline : {true, false}) {
    // One cause at a time: the first pass cuts the network with the failure switch off, the second
    // restores the network and turns the switch on.
    profile().set_network(!offline);
    profile().set_service_state("consent", "fail", !offline);
    std::string error;
    consent.request_consent_info_update({}, [&](const std::string& e) { error = e; });
    // The callback holds a reference to this pass's error string, so the answer has to arrive
    // before the loop body ends.
    run(0.3);
    EXPECT_EQ(error, offline ? "No network" : "Consent information update failed");
  }
}

TEST_F(ServiceStandInTest, ATakenUpdateDownloadsWithProgressThenInstallsAndRestarts) {
  auto& updates = engine.service<sdk::AppUpdateService>();
  updates.set_available(true);
  std::optional<sdk::AppUpdateInfo> info;
  updates.request_app_update_info([&](std::optional<sdk::AppUpdateInfo> i, const std::string&) { info = i; });
  run(0.3);
  // Checks that an answer came before looking inside it; start_update below dereferences the same
  // optional.
  ASSERT_TRUE(info && info->update_available);
  updates.start_update(*info, {});
  EXPECT_TRUE(updates.prompt_showing());
  EXPECT_FALSE(updates.start_done());
  updates.answer_prompt(true);
  // The download is under way after 2 s and finished by 4.6 s; the wide progress bounds avoid
  // tying the test to an exact rate.
  run(2);
  EXPECT_EQ(updates.phase(), sdk::UpdatePhase::Downloading);
  EXPECT_GT(updates.download_progress(), 0.3);
  EXPECT_LT(updates.download_progress(), 0.7);
  run(2.6);
  ASSERT_TRUE(updates.start_done());
  updates.complete_update({});
  EXPECT_TRUE(engine.service<engine::Application>().quit_requested());
  // Completing the update is recorded on the device: one update installed and none left to offer.
  const nlohmann::json& kept = profile().section("remote_config")["update"];
  EXPECT_EQ(kept["installed"], 1);
  EXPECT_EQ(kept["available"], false);
}

TEST_F(ServiceStandInTest, ADeclinedOrUnavailableUpdateCannotBeCompleted) {
  auto& updates = engine.service<sdk::AppUpdateService>();
  std::string error;
  updates.start_update({.update_available = false}, {});
  // Done means that the start has ended, not that it succeeded: without an available update it
  // ends at once, and the reason comes from complete_update.
  EXPECT_TRUE(updates.start_done());
  updates.complete_update([&](const std::string& e) { error = e; });
  run(stand_in_frame);
  EXPECT_EQ(error, "ErrorUpdateUnavailable");

  updates.set_available(true);
  updates.start_update({.update_available = true}, {});
  // Declining ends this attempt with a different error. The variable still holds the earlier text,
  // so the new value proves that the second callback ran.
  updates.answer_prompt(false);
  updates.complete_update([&](const std::string& e) { error = e; });
  run(stand_in_frame);
  EXPECT_EQ(error, "ErrorUserCanceled");
  EXPECT_FALSE(engine.service<engine::Application>().quit_requested());
}

}  // namespace
