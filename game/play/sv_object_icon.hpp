#pragma once
// One icon of the hidden-item bar: the item kind it stands for (the icon object's own name), its
// picture and its found/total counters. An icon whose items are all found shows a tick and moves
// to the end of the bar. In a word level the icon shows the item's name instead of its picture.

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/sprite.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

class SV_ObjectIcon : public engine::Component {
 public:
  // How long a refreshed counter stays in place before a complete icon moves to the end.
  static constexpr double settle_seconds = 3;

  int TotalObjects = 0;
  engine::SpritePtr sprite;
  engine::Ref<engine::ui::Image> childImg;
  engine::Ref<engine::ui::Text> CollectedObjectsText;
  engine::Ref<engine::ui::Text> TotalObjectsText;
  engine::Ref<engine::GameObject> tickmark;
  engine::Ref<engine::ui::Text> nameText;
  // A word level lists its items by name: this label stands where the picture would.
  engine::Ref<engine::ui::Text> wordText;
  engine::Ref<engine::ui::Image> textBG;
  engine::Ref<engine::ui::RectTransform> objRectTransform;
  engine::Ref<engine::GameObject> textParent;
  engine::Ref<engine::GameObject> allParent;

  const std::string& icon_name() const;
  // The stored found count of this icon's item name in the current level (absent reads 0).
  int collected() const;
  bool is_complete() const { return TotalObjects != 0 && collected() >= TotalObjects; }

  void setIconProperties(const std::string& IconName, engine::SpritePtr IconSpr);
  void updateCollectedText();
  void updateSibling();
  void objTapped();
  void setBgTextAndPanel();
  void setBackFalse();
  // Back in the pool: the icon stands for nothing until the bar hands it out again. Hiding does
  // this too, but an icon handed out while the strip was hidden was never shown to be hidden.
  void ReturnToPool();

 protected:
  void on_first_frame() override;
  void on_frame() override;
  void on_hidden() override;

 private:
  // When the refreshed counter has settled, in game time; negative while nothing is pending. A
  // time checked each frame rather than a routine per refresh keeps a rebuild, which refreshes
  // every icon once per item, linear in the number of items.
  double settle_at_ = -1;
};
