#pragma once
// Simple delayed scene switches that scene data places where a screen should move on by itself.

#include <string>

#include "engine/core/component.hpp"

class SplashScript : public engine::Component {
 public:
  static constexpr const char* boot_scene = "SplashScene";

  void NextSceneLoad();
  // Restarts the whole boot.
  void RetryScene();

  std::string SceneName = "GamePlay";
  double DelayTime = 2;

 protected:
  void on_first_frame() override;
};

class LoadScene : public engine::Component {
 public:
  std::string MainMenuSceneName = "GamePlay";
  double waitTime = 2;

 protected:
  void on_first_frame() override;
};
