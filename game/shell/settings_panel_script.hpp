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
  void soundManagerFunction();
  void vibrationManagerFunction();
  void rateUS();
  // Leaves the panel through the main menu, which shows the home screen again.
  void backBtn();

 protected:
  void on_created() override;

 private:
  void show_switches();
};
