#pragma once
// A pressable element: a press that is released over the same button clicks it.
//
// "Pressable" means active in the hierarchy, enabled, interactable, and allowed by every canvas
// group above. The pressed look (a colour tint on the target graphic by default) shows while a
// pointer holds the button down and is over it; the renderer can also read is_pressed_visual().

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/button_listeners.hpp"

namespace engine::ui {

class Graphic;

class Button : public Component {
 public:
  enum class Transition { None, ColorTint };

  // Keyboard and controller focus moves are not part of this game; the setting is kept for
  // scene data that states it.
  enum class Navigation { None, Automatic };

  // The "pressable" switch the game flips.
  bool interactable = true;
  ButtonListeners on_click;
  // A pointer went down on the button, and that pointer's press ended (released anywhere, or
  // taken over by a scroll view); only while pressable.
  ButtonListeners on_pointer_down;
  ButtonListeners on_pointer_up;
  Navigation navigation = Navigation::None;

  Transition transition = Transition::ColorTint;
  // The graphic that shows the state; the first graphic on this object when not set.
  Ref<Graphic> target_graphic;
  Color normal_color = Color::white();
  Color pressed_color = Color::rgba8(200, 200, 200);
  Color disabled_color = Color::rgba8(200, 200, 200, 128);

  bool is_pressable() const;
  // Raises the click at once, as game code invoking the button does (the event system and the
  // automation driver add the pointer events around it). Returns false (and does nothing) when
  // not pressable.
  bool press();

  bool is_pressed_visual() const { return held_ > 0 && is_pressable(); }
  Color current_tint() const;
  Graphic* tinted_graphic() const;

  // Pointer routing: a pointer holding this button moved onto it or off it.
  void pointer_over(bool over);

 protected:
  void on_shown() override { apply_look(); }
  void on_hidden() override;
  void on_late_frame() override { apply_look(); }

 private:
  void apply_look();
  int held_ = 0;
};

}  // namespace engine::ui
