#pragma once
// The splash screen of the boot scene: the first-open reset, the version text, the delayed start
// of the game-scene load and the custom consent panel.

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

class MyLoading;

class Splash : public engine::Component {
 public:
  static constexpr double load_delay_seconds = 1.5;

  void LoadLevel();
  void StopLoadLevelCor();
  void CheckConsent();
  void Accept();
  void NoThanks();
  void PrivacyPolicy();
  static void AcceptIosATT();
  static void RejectIosATT();

  // Clears the store while the first-level tutorial is unfinished: such a player starts clean.
  static void FirstOpenReset();

  engine::Ref<engine::GameObject> consentPanel;
  engine::Ref<engine::GameObject> loading;
  engine::Ref<engine::ui::Text> versionText;
  engine::Ref<MyLoading> myLoading;
  engine::RoutineId LoadLevelCor;
  std::string privacyPolicyUrl = "https://findables.example/privacy";

 protected:
  void on_first_frame() override;

 private:
  engine::Routine load_after_delay();
  void close_consent_panel(int grant);
};
