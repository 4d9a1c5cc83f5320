#pragma once
// The settings panel of the home screen: the sound and vibration switches, both stored, and a
// button to the game's page in the store. The script is made with the home screen, whether or not
// the panel shows: it reads the switches afresh each time, and on a first start it is what
// switches sound on and starts the music.

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class GameObject;
}

class settingsPanelScript : public engine::Component {
 public:
  // The store page is this address with the app's identifier after it.
  std::string storePageAddress = "https://play.google.com/store/apps/details?id=";

  bool sound = false;
  bool vibration = false;
  engine::Ref<engine::GameObject> soundOnGO, soundOffGO, vibrationOnGO, vibrationOffGO;
  // The panel itself, shown over the screen it opens from and hidden again when left.
  engine::Ref<engine::GameObject> panel;
  // The screen the panel opens over, shown again when the player leaves it.
  engine::Ref<engine::GameObject> mainMenuObject;

  void open();

  void soundManagerFunction();
  void vibrationManagerFunction();
  void rateUS();
  void backBtn();

 protected:
  void on_created() override;

 private:
  void show_switches();
};
