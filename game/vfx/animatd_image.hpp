#pragma once
// The copy of a found item's picture that flies from the tap into the item's icon (or, in
// special levels, into the found counter and on as a gem). Its landing refreshes the icon and
// pays the find's coin, so a flight is never dropped: reusing an image that is still flying
// lands the earlier flight first.

#include <functional>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/sprite.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"

class AnimatdImage : public engine::Component {
 public:
  static constexpr double flight_seconds = 1;
  static constexpr float flight_scale = 1.5f;
  static constexpr float rest_scale = 0.75f;
  static constexpr float settled_elasticity = 0.2f;

  engine::Ref<engine::ui::Image> myImg;

  void AnimateFlyingImage(engine::Vec3 startPos, int iconNum);
  void AnimateFlyingImage_SpecialLevels(engine::Vec3 startPos, engine::SpritePtr itemSprite);
  void changeElasticity();

  bool is_flying() const { return flight_ && flight_->is_active(); }
  // Lands a flight still in the air at once, running everything its arrival does.
  void land_now();

 private:
  engine::ui::RectTransform* start_flight(engine::Vec3 startPos, engine::SpritePtr picture);
  void rest();
  // A flight that cannot set off (its icon left the bar, or there is nothing to fly) still pays
  // the find's coin.
  void stay_grounded();

  engine::tween::TweenPtr flight_;
};
