#pragma once
// The in-level interface: the hidden-item bar with its counter, and the panels and buttons the
// level controller shows and hides.

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/animator.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

class SV_ObjectIcon;

class UIManagerTrove : public engine::Component {
 public:
  static inline UIManagerTrove* instance = nullptr;

  // Home screen.
  engine::Ref<engine::GameObject> HomeUIPanels;
  engine::Ref<engine::GameObject> lowerBar_Buttons;
  engine::Ref<engine::GameObject> loadingPanel;
  engine::Ref<engine::GameObject> Ch_HardPanel, Ch_SpecialPanel, Ch_HardParent, Ch_SpParent;
  // The bar.
  engine::Ref<engine::ui::Animator> SvAnim;
  engine::Ref<engine::ui::RectTransform> _container;
  engine::Ref<engine::GameObject> hiddenObjectIconHolder;
  std::vector<engine::Ref<SV_ObjectIcon>> SV_IconList;
  engine::Ref<engine::ui::Image> Sv_FillBar;
  engine::Ref<engine::ui::Text> Sv_fillText;
  engine::Ref<engine::GameObject> treasureBoxImage;
  // In-level buttons and panels.
  engine::Ref<engine::GameObject> CompasBtn, MagnifyBtn;
  engine::Ref<engine::GameObject> NewAreaPanle;
  engine::Ref<engine::GameObject> TutorialPanel;
  engine::Ref<engine::GameObject> LowerBarButton;
  engine::Ref<engine::GameObject> SpinWheelBtn, SpinWheelTutorial;
  engine::Ref<engine::GameObject> Appericiatepanel;
  engine::Ref<engine::ui::Text> ApperText;
  engine::Ref<engine::ui::Image> ticketFill;
  engine::Ref<engine::ui::Text> ticketFillAmount;

  // Rebuilds the bar: one icon per item name, in order of first appearance.
  void PopulateHiddenObjectIcons(const std::vector<engine::Ref<engine::GameObject>>& AreaObjects);
  void CloseAppericiation();
  // The counter: finds over the threshold; an empty bar when the threshold is 0.
  void ShowCounter(int found, int threshold);
  // Places the bar's content at a horizontal local position.
  void SetContentX(float x);
  void MoveContentX(float x, double seconds);

 protected:
  void on_created() override;
  void on_destroyed() override;

 private:
  engine::GameObject* make_icon(const std::string& name);
};

// Shows or hides a referenced object; a missing one is left alone.
void set_shown(const engine::Ref<engine::GameObject>& object, bool shown);
