#pragma once
// Shows the store's rating sheet while the review service has it up. The sheet is the store's,
// not the game's: closing it (either of its buttons) ends the review flow, and the game learns
// nothing of what the player chose there.

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class GameObject;
}

class ReviewSheetPanel : public engine::Component {
 public:
  engine::Ref<engine::GameObject> sheet;

  void Close();

 protected:
  void on_created() override;
  void on_destroyed() override;

 private:
  engine::Event<bool>::Id listener_ = 0;
};
