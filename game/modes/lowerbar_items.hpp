#pragma once
// The lower bar's four tabs (shop, home, challenge, events) and their two looks: the selected
// tab stands taller in the main colour, the others sit low and dark.

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/image.hpp"

class LowerbarItems : public engine::Component {
 public:
  enum class Tab { Shop, Home, Challenge, Events };

  // A tab's look: its face picture and tint, and the size the face takes with it.
  struct TabSprite {
    std::string sprite;
    engine::Color color;
    engine::Vec2 native_size;
  };

  engine::Ref<engine::ui::Image> shopButton, homeButton, challengeModeButton, eventsButton;
  TabSprite shopButtonSelected, shopButtonUnSelected, homeButtonSelected, homeButtonUnSelected,
      challengeModeButtonSelected, challengeModeButtonUnSelected, eventsButtonSelected, eventsButtonUnSelected;

  // Gives `selected` its selected look and the other three their plain one.
  void Select(Tab selected);
  Tab selected() const { return selected_; }

 private:
  Tab selected_ = Tab::Home;
};
