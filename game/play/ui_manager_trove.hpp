#pragma once
// The in-level interface: the hidden-item bar with its counter, the find feedback objects, the
// panels and buttons the level controller shows and hides, and the ways out of a level.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/animator.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/core/run_scoped.hpp"

class AnimatdImage;
class ChallengeTabs;
class CoinFlyAnimation;
class InfoImage;
class LevelListTabs;
class SV_ObjectIcon;
namespace engine::ui {
class Button;
class ScrollRect;
}  // namespace engine::ui

// The compass tutorial's screen: its backdrop, the pretend compass button, the hand and the text.
class UIManagerTrove : public engine::Component {
 public:
  static inline RunScoped<UIManagerTrove*> instance;

  // Home screen.
  engine::Ref<engine::GameObject> HomeUIPanels;
  engine::Ref<engine::GameObject> lowerBar_Buttons;
  engine::Ref<engine::GameObject> loadingPanel;
  engine::Ref<engine::GameObject> Ch_HardPanel, Ch_SpecialPanel, Ch_HardParent, Ch_SpParent;
  // The level page's regular and word tabs.
  engine::Ref<LevelListTabs> levelListTabs;
  // The challenge screen's special and hard tabs.
  engine::Ref<ChallengeTabs> challengeTabs;
  // The bar.
  engine::Ref<engine::ui::Animator> SvAnim;
  engine::Ref<engine::ui::RectTransform> _container;
  engine::Ref<engine::GameObject> hiddenObjectIconHolder;
  std::vector<engine::Ref<SV_ObjectIcon>> SV_IconList;
  engine::Ref<engine::ui::Image> Sv_FillBar;
  engine::Ref<engine::ui::Text> Sv_fillText;
  engine::Ref<engine::GameObject> treasureBoxImage;
  engine::Ref<engine::ui::ScrollRect> scrollRect;
  engine::Ref<engine::GameObject> SVUpBtn, SVDownBtn;
  float scrollSpeed = 5;
  // Find feedback, used round-robin by the level controller's indices.
  std::vector<engine::Ref<AnimatdImage>> AnimatedImage;
  std::vector<engine::Ref<CoinFlyAnimation>> coinCollectionAnimation;
  std::vector<engine::Ref<InfoImage>> infoImg;
  int infoImageCount = 0;
  engine::Ref<engine::GameObject> crossImg;
  engine::Ref<engine::GameObject> FlyingGem, GemCounter;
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
  engine::Ref<engine::GameObject> notEnoughCoins;
  engine::Ref<engine::GameObject> noInternetPanel;
  engine::Ref<engine::GameObject> dailyMissionBtn;
  // The in-level home button; its click actions lead home.
  engine::Ref<engine::ui::Button> HomeBtnInGP;
  // The level-complete screen's buttons.
  engine::Ref<engine::GameObject> HomeBtnLC, NextBtnLC;
  // The challenge modes: the countdown bars and texts of the special (main) and hard (side)
  // levels, and the info panel shown before a challenge level.
  engine::Ref<engine::ui::Image> Ch_TimerFillbarMain, Ch_TimerFillbarSide;
  engine::Ref<engine::ui::Text> Ch_TimerTextmain, Ch_TimerTextSide;
  engine::Ref<engine::GameObject> Ch_SpInfoPanel;
  engine::Ref<engine::ui::Button> infoPanelStartButton;
  // The parent of the level on screen, destroyed on the way home; the scene connects it to the
  // running level starter. Nothing is destroyed while it is not connected.
  std::function<engine::GameObject*()> loadedLevel;

  // The home screen as the game opens: a returning player gets the lower buttons; a first run,
  // which goes straight into the first level, hides the home screen and lowers the item bar.
  void OpenHome(bool tutorialPlayed);
  // The word tab: the level page shows the word list.
  void Ch_SwitchToWordMode();
  // The challenge screen's tabs: its special or its hard levels.
  void Ch_SwitchToSpecial();
  void Ch_SwitchToHard();
  // Rebuilds the bar: one icon per item name, in order of first appearance.
  void PopulateHiddenObjectIcons(const std::vector<engine::Ref<engine::GameObject>>& AreaObjects);
  void DropDownTheSV();
  void UpTheSV();
  // Glides the bar's content towards `targetPosition` (a local position) each frame until it
  // is there; a missing scroll view or target does nothing.
  void ScrollToTarget(engine::ui::RectTransform* targetPosition);
  void CloseAppericiation();
  void CloseOutOfCashPanel();
  void NoInternetPanelBackBtton();
  // Offers a rewarded video; a completed one counts for the daily missions.
  void TimeOfferMethod();
  void OnrewardedCompleted();
  void SetDailyDaskButtonWithFirebase();
  // The appreciation popup's ticket meter shows the stored fill; a full meter was paid out, so
  // it shows empty.
  void SetAppericiatePanel();
  // The game's page in the store.
  void rateUs();
  // Level exits: home from the level, home from the level-complete screen, the next run.
  void BackToHome();
  void BackToHomeForNext();
  void NextButton();
  static float Remap(float value, float from1, float to1, float from2, float to2);
  void SetCoins() {}
  void HomeNextButtonReg() {}
  // The counter: finds over the threshold; an empty bar when the threshold is 0.
  void ShowCounter(int found, int threshold);
  // Places the bar's content at a horizontal local position.
  void SetContentX(float x);
  void MoveContentX(float x, double seconds);

 protected:
  void on_created() override;
  void on_first_frame() override;
  void on_frame() override;
  void on_destroyed() override;

 private:
  // Without an icon pool the bar builds its own icons (a bare level screen still counts finds).
  SV_ObjectIcon* make_icon(const std::string& name);
  SV_ObjectIcon* take_icon(const std::string& name);
  void return_icons();
  void leave_level();
  engine::GameObject* level_on_screen() const;

  engine::Ref<engine::ui::RectTransform> scroll_target_;
};

// Shows or hides a referenced object; a missing one is left alone.
void set_shown(const engine::Ref<engine::GameObject>& object, bool shown);
