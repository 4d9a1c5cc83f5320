#pragma once
// The level page's two tabs: the regular list and the word list share one scroll view, and each
// tab is a pressable button with a non-pressable twin that gives it its selected look.

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"

class LevelListTabs : public engine::Component {
 public:
  engine::Ref<engine::ui::ScrollRect> levelScroll;
  engine::Ref<engine::ui::RectTransform> normalLevelsContent, wordLevelsContent;
  engine::Ref<engine::GameObject> WordLevelsBtn, WordLevelsBtnDummy, NormalLevelsBtn, NormalLevelsBtnDummy;

  void Ch_SwitchToWordMode();
  // Back to the regular list.
  void openLevelSelection();

 private:
  void show_list(bool words);
};
