#pragma once
// The game's own rating dialog, asked once at a configured level: four panel layouts (portrait
// and landscape of two designs), the star panel and the plain panel. Happy players are handed on
// to the store's rating sheet; the panels record a rating only when the player gives one.

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/button_listeners.hpp"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

// Picks the one panel that fits the screen's orientation and the configured design.
class RateUsOrientationManager : public engine::Component {
 public:
  static RateUsOrientationManager* instance_or_null();

  engine::Ref<engine::GameObject> PortraitDialogType1, LandscapeDialogType1, PortraitDialogType2, LandscapeDialogType2;
  // The dialog root that holds the four panels.
  engine::Ref<engine::GameObject> dialogRoot;

  void Show();
  engine::GameObject* chosen_panel() const;

 protected:
  void on_created() override;
};

// Button listeners held while a panel shows and dropped when it hides.
class PanelListeners {
 public:
  void listen(engine::ui::Button* button, engine::ui::ButtonListeners::Listener fn);
  void drop_all();

 private:
  struct Held {
    engine::Ref<engine::ui::Button> button;
    engine::ui::ButtonListeners::Id id;
  };
  std::vector<Held> held_;
};

class RateUSManager : public engine::Component {
 public:
  static constexpr const char* not_now = "Not Now";
  static constexpr const char* submit = "Submit";

  std::vector<engine::Ref<engine::GameObject>> filledStars;
  engine::Ref<engine::ui::Button> NotNowBtn, CloseBtn;
  engine::Ref<engine::ui::Text> NotNowButtonTxt;
  engine::Ref<engine::GameObject> parentObj;
  int mIndex = 0;

  void onRateClicked(int index);
  void closePanel();
  void closeButtonPressed();

 protected:
  void on_shown() override;
  void on_hidden() override;

 private:
  void hide();
  PanelListeners listeners_;
};

// One empty star of the star panel: the number of stars it stands for.
class EmptyStarModel : public engine::Component {
 public:
  engine::Ref<RateUSManager> manager;
  engine::Ref<engine::ui::Button> button;
  int currentIndex = 1;

  void onRateClicked();

 protected:
  void on_shown() override;
  void on_hidden() override;

 private:
  PanelListeners listeners_;
};

class RateUSManagerType2 : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> NotNowBtn, ReviewButton, CloseBtn;
  engine::Ref<engine::GameObject> parentObj;

  void onReviewClicked();
  void closePanel();

 protected:
  void on_shown() override;
  void on_hidden() override;

 private:
  void hide();
  PanelListeners listeners_;
};
