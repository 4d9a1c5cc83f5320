/*
 * Poses a hierarchy at a given time: apply finds each track's object by its path from the root,
 * sample interpolates the keys and write stores the result; the caller supplies the time, as no
 * playback state is kept.
 */
#include "engine/ui/animation_clip.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

Vec2 ClipTrack::sample(float time) const {
  if (keys.empty()) return {};
  if (time <= keys.front().time) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const Keyframe& a = keys[i - 1];
    const Keyframe& b = keys[i];
    // Keys must be in ascending time, as the first one not before the time closes the segment.
    // Between keys at 0 and 2, time 0.5 blends a quarter of the way.
    if (time <= b.time) {
      const float span = b.time - a.time;
      return span <= 0 ? b.value : lerp(a.value, b.value, (time - a.time) / span);
    }
  }
  return keys.back().value;
}

namespace {

void write(GameObject& target, ClipProperty property, Vec2 value) {
  switch (property) {
    case ClipProperty::Scale:
      target.transform().local_scale.x = value.x;
      target.transform().local_scale.y = value.y;
      break;
    case ClipProperty::AnchoredPosition:
      if (auto* rt = rect_of(&target)) {
        rt->anchored_position = value;
      } else {
        target.transform().local_position.x = value.x;
        target.transform().local_position.y = value.y;
      }
      break;
    case ClipProperty::Alpha:
      // A CanvasGroup takes precedence; without one, each Graphic on the object gets the alpha.
      if (auto* group = target.get_component<CanvasGroup>()) {
        group->alpha = value.x;
      } else {
        for (auto* graphic : target.get_components<Graphic>()) graphic->color.a = value.x;
      }
      break;
  }
}

}  // namespace

void AnimationClip::apply(GameObject& root, float time) const {
  for (const ClipTrack& track : tracks) {
    GameObject* target = track.path.empty() ? &root : root.find(track.path);
    // Missing objects are skipped, and a track without keys leaves its property untouched.
    if (target && !track.keys.empty()) write(*target, track.property, track.sample(time));
  }
}

}  // namespace engine::ui
