#pragma once
// A level's treasure box: shown once the first level has taught the power-ups and while remote
// configuration allows in-level rewarded items; a tap on it offers a random power-up for a
// rewarded video. The box is never used up.

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

// On the level's treasure holder: decides, once per holder, whether its chest shows.
class TreasureBox_Pickable : public engine::Component {
 public:
  engine::Ref<engine::GameObject> treasureboxObjToEnable;
  bool once = false;

  void TreasureBoxEnabled();

 protected:
  void on_shown() override;
  void on_hidden() override;

 private:
  engine::Event<>::Id listener_ = 0;
};

// On the tappable chest.
class TreasureBox_OnClick : public engine::Component {
 public:
  // A press on the chest's collider.
  void OnMouseDown();
};
