/*
 * Builds tweens that drive a property of an interface component through a getter and a setter,
 * handed to the tween library with the end value and duration. target_of ties them to the
 * component's game object and lifetime. The functions return the tween for the caller to configure
 * further.
 */
#include "engine/ui/ui_tweens.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {
namespace {

// Grouped under the object, alive as long as the component.
tween::Target target_of(const Component& c) {
  // The id is the object's but the alive flag is the component's: tweens on two components of one
  // object share a group, yet each ends with its own component.
  tween::Target t;
  t.id = &c.game_object();
  t.alive = c.alive_flag();
  return t;
}

}  // namespace

tween::TweenPtr anchor_move(RectTransform& element, Vec2 end, double duration) {
  RectTransform* rt = &element;
  // The lambdas hold a plain pointer, which does not keep the element alive; the alive flag in the
  // target tells when it may no longer be used.
  return tween::to(target_of(element), std::function<Vec2()>([rt] { return rt->anchored_position; }),
                   std::function<void(Vec2)>([rt](Vec2 v) { rt->anchored_position = v; }), end, duration);
}

tween::TweenPtr anchor_move_x(RectTransform& element, float end, double duration) {
  RectTransform* rt = &element;
  // Writes x alone, so it can run beside anchor_move_y; beside anchor_move both would write x.
  return tween::to(target_of(element), std::function<float()>([rt] { return rt->anchored_position.x; }),
                   std::function<void(float)>([rt](float v) { rt->anchored_position.x = v; }), end, duration);
}

tween::TweenPtr anchor_move_y(RectTransform& element, float end, double duration) {
  RectTransform* rt = &element;
  return tween::to(target_of(element), std::function<float()>([rt] { return rt->anchored_position.y; }),
                   std::function<void(float)>([rt](float v) { rt->anchored_position.y = v; }), end, duration);
}

tween::TweenPtr size_delta(RectTransform& element, Vec2 end, double duration) {
  RectTransform* rt = &element;
  // Writes both axes, so a change made to one of them while this runs is overwritten at the next
  // step.
  return tween::to(target_of(element), std::function<Vec2()>([rt] { return rt->size_delta; }),
                   std::function<void(Vec2)>([rt](Vec2 v) { rt->size_delta = v; }), end, duration);
}

tween::TweenPtr fade(Graphic& graphic, float end_alpha, double duration) {
  Graphic* g = &graphic;
  // The accessors carry the whole colour; picking out the alpha is left to tween::fade.
  return tween::fade(
      target_of(graphic), [g] { return g->color; }, [g](Color c) { g->color = c; }, end_alpha, duration);
}

tween::TweenPtr fade(CanvasGroup& group, float end_alpha, double duration) {
  CanvasGroup* g = &group;
  return tween::to(target_of(group), std::function<float()>([g] { return g->alpha; }),
                   std::function<void(float)>([g](float a) { g->alpha = a; }), end_alpha, duration);
}

tween::TweenPtr color(Graphic& graphic, Color end, double duration) {
  Graphic* g = &graphic;
  // Writes the alpha as well, so this and a fade on the same graphic compete, and whichever steps
  // last wins.
  return tween::to(target_of(graphic), std::function<Color()>([g] { return g->color; }),
                   std::function<void(Color)>([g](Color c) { g->color = c; }), end, duration);
}

tween::TweenPtr fill_amount(Image& image, float end, double duration) {
  Image* i = &image;
  // Goes through the image's accessors instead of a field, so whatever set_fill_amount does to a
  // value applies to the steps of the tween too.
  return tween::to(target_of(image), std::function<float()>([i] { return i->fill_amount(); }),
                   std::function<void(float)>([i](float f) { i->set_fill_amount(f); }), end, duration);
}

}  // namespace engine::ui
