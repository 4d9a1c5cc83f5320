#pragma once
// One level button of a challenge mode: its title comes from its info asset, its pictures are
// tinted by lock state, and its press fills the pre-level info panel from the asset and the
// button's own picture.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

// The words a level's info panel shows before play.
struct InfoHandlerScriptable {
  std::string Titile;
  std::string discription;
};

class SpecialLevelInfoPanel;

class Ch_Button : public engine::Component {
 public:
  InfoHandlerScriptable ButtonInfoScriptable;
  engine::Ref<engine::ui::Image> buttonImage;
  engine::Ref<engine::ui::Text> TitleText;
  std::vector<engine::Ref<engine::ui::Image>> allSprites;
  engine::Color lockedColor = engine::Color::rgba8(120, 118, 150);
  engine::Color UnlockedColor = engine::Color::white();
  // The panel this button fills when pressed.
  engine::Ref<SpecialLevelInfoPanel> infoPanel;
  // The lock shown over a locked button, when the scene gives one.
  engine::Ref<engine::GameObject> lockBadge;

  void OnButtonClicked();
  void LockLevel();
  void UnLockLevel();
  bool unlocked() const;

 protected:
  void on_shown() override;

 private:
  void set_look(bool unlocked);
};
