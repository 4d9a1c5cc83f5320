#pragma once
// A simple animation clip: key frames for a few interface properties of the animator's object or
// of objects below it, sampled with straight-line blending between keys, plus named events at
// points in time (a hand's tap sound, a hint that ends).

#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {
class GameObject;
}

namespace engine::ui {

enum class ClipProperty {
  Scale,             // the Transform's x/y scale
  AnchoredPosition,  // the element's anchored position (the Transform's local x/y without one)
  Alpha,             // the object's canvas group alpha, else the alpha of its graphics; uses x
};

struct Keyframe {
  float time = 0;  // seconds from the clip's start
  Vec2 value;
};

struct ClipTrack {
  std::string path;  // relative to the animator's object; empty means the object itself
  ClipProperty property = ClipProperty::Scale;
  std::vector<Keyframe> keys;  // in time order

  // The value at `time`: held at the first and last keys outside their span.
  Vec2 sample(float time) const;
};

struct ClipEvent {
  float time = 0;
  std::string name;
};

struct AnimationClip {
  float duration = 0;
  bool loop = false;
  std::vector<ClipTrack> tracks;
  std::vector<ClipEvent> events;

  // Writes every track's value at `time` onto the objects below `root`. Tracks whose object is
  // missing, or has nothing to animate, are skipped.
  void apply(GameObject& root, float time) const;
};

}  // namespace engine::ui
