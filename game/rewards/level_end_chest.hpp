#pragma once
// The chest a completed level gives. When the level-complete screen shows, a chest kind is drawn
// into "NewChest" and shown on the screen; the home screen's slot row puts it into the first
// free slot. With all four slots taken there is no draw, and the screen says why.
//
// A chest that still waits in "NewChest" (won, not yet placed) is kept rather than replaced by
// the next draw: the player was shown it, so it must not vanish.

#include <array>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/rewards/chests.hpp"

class LevelEndChest : public engine::Component {
 public:
  // What the screen shows for a chest of each kind (0 copper, 1 silver, 2 gold).
  struct Look {
    std::string name;
    engine::Color tint;
  };

  RandomizeChest randomizeChest;
  std::array<Look, 3> looks{};
  engine::Color fullTint = engine::Color::white();
  engine::Ref<engine::ui::Image> chestPicture;
  engine::Ref<engine::ui::Text> chestName;
  engine::Ref<engine::ui::Text> caption;
  // Over the greyed chest while the slots are full.
  engine::Ref<engine::GameObject> fullMark;

  // Draws (or keeps) the level's chest and shows it; returns the kind, or -1 when the slots are full.
  int Present();

 private:
  void show_kind(int kind);
  void show_full();
};
