#pragma once
// An image that flies to a target, runs what its arrival should do, and hides.

#include <functional>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/tween/ease.hpp"
#include "engine/ui/rect_transform.hpp"

class ImageMoveTowardTargetScript : public engine::Component {
 public:
  float MoveSpeed = 0.25f;

  // `audioclip`, `coincheck` and `scalesize` are kept for the callers that pass them; the move
  // itself uses none of them.
  void SetData(engine::ui::RectTransform& target, std::function<void()> afterreacheventrun, int audioclip,
               engine::tween::Ease easetype, bool coincheck, float scalesize);
};
