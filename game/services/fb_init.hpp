#pragma once
// Tells the social SDK that the app became active: before the first frame and at every return
// from pause. An SDK not yet initialised is initialised first and told once that completes.

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"

class FBInit : public engine::Component {
 protected:
  void on_created() override;
  void on_first_frame() override;
  void on_destroyed() override;

 private:
  void report_activation();
  engine::Event<bool>::Id pause_listener_ = 0;
};
