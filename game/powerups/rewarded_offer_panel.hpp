#pragma once
// The small offer panel of the "+" markers: one page per pointing power-up, each with a picture,
// a heading, a detail line, the owned count and a watch-video button. The game clock stops while
// it shows.

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

class RewardedOfferPanel : public engine::Component {
 public:
  engine::Ref<engine::GameObject> OfferPanel;
  engine::Ref<engine::ui::Image> IconImg;
  engine::Ref<engine::ui::Text> NotifText;
  engine::Ref<engine::ui::Text> HeadingTxt, DetailTxt;
  std::string magnifSprite = "emoji_magnifier";
  std::string CompassSprite = "emoji_compass";
  std::string MagnifHeading = "Magnifier";
  std::string CompassHeading = "Compass";
  std::string CompDetail = "An arrow points at a hidden item for 30 seconds.";
  std::string magnifDetail = "A magnifying glass shows you where a hidden item is.";
  engine::Ref<engine::GameObject> NotifBg;
  engine::Ref<engine::GameObject> CompRewBtn, MagnifRewBtn;

  void SetForCompass();
  void SetForMagnif();
  void CloseOfferPanel();

 private:
  void open_page(bool compass);
};
