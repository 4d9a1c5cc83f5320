#pragma once
// Keeps an interface panel inside the screen's safe area (clear of notches, rounded corners and
// system bars) and follows rotation and size changes.

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/screen.hpp"

namespace engine::ui {
class RectTransform;
}

class SafeAreaScript : public engine::Component {
 public:
  void Refresh();
  engine::Rect GetSafeArea() const;
  void ApplySafeArea(engine::Rect r);

  engine::Ref<engine::ui::RectTransform> Panel;
  bool ConformX = true;
  bool ConformY = true;
  bool Logging = false;

  // The starting values never match a real screen, so the first check always applies.
  engine::Rect LastSafeArea{0, 0, 0, 0};
  int LastScreenWidth = 0;
  int LastScreenHeight = 0;
  // No real orientation reads as auto-rotation, so the first check applies.
  bool HasLastOrientation = false;
  engine::Orientation LastOrientation = engine::Orientation::Portrait;

 protected:
  void on_created() override;
  void on_frame() override;
};
