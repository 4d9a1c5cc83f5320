#pragma once
// Tween shortcuts for interface elements, alongside the Transform ones in engine/tween. Each
// targets the element's GameObject, so tween::kill_target(&object) stops them all, and each stops
// silently once its component is destroyed.
//
//   ui::anchor_move(panel, {0, 0}, 0.4)->set_ease(tween::Ease::OutBack);
//   ui::fade(overlay_group, 0, 0.25)->on_complete([&] { overlay.set_active(false); });
//   ui::fill_amount(timer_bar, 0, 30)->set_ease(tween::Ease::Linear);

#include "engine/core/math.hpp"
#include "engine/tween/tween.hpp"

namespace engine::ui {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

tween::TweenPtr anchor_move(RectTransform& element, Vec2 end, double duration);
tween::TweenPtr anchor_move_x(RectTransform& element, float end, double duration);
tween::TweenPtr anchor_move_y(RectTransform& element, float end, double duration);
tween::TweenPtr size_delta(RectTransform& element, Vec2 end, double duration);

// The alpha of an image's or a text's colour; the other channels stay free for other changes.
tween::TweenPtr fade(Graphic& graphic, float end_alpha, double duration);
tween::TweenPtr fade(CanvasGroup& group, float end_alpha, double duration);
tween::TweenPtr color(Graphic& graphic, Color end, double duration);
tween::TweenPtr fill_amount(Image& image, float end, double duration);

}  // namespace engine::ui
