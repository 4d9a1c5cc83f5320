#pragma once
// Connects the scenes to the ad framework with fixed arguments. It lives for the whole run and
// makes the game's one initialisation call before its first frame.

#include "engine/core/component.hpp"

class AdsBridgeScript : public engine::Component {
 public:
  static AdsBridgeScript* Instance();

  void initialize();

 protected:
  void on_created() override;
  void on_first_frame() override;
  void on_destroyed() override;
};
