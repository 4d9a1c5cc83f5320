#pragma once
// The panel the framework shows when an ad is asked for offline and its no-internet switch is on:
// the game runs at a tenth of its speed behind it until the player retries with the network back
// or quits. Two layouts; the one for the screen's orientation shows.

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class GameObject;
}

class NoInternetDialog : public engine::Component {
 public:
  engine::Ref<engine::GameObject> landscape, portrait;

  // The quit button.
  void quite();
  // The retry button: with the network back the dialog closes and the clock runs again.
  void retry();

 protected:
  void on_shown() override;

 private:
  engine::GameObject* current_layout() const;
};
