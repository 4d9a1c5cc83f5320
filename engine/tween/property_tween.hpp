/*
 * Moves one value from a start to an end through caller-supplied functions. capture_start() reads
 * the start and settles the end; apply() then blends the two by the eased progress and writes the
 * result. The mix, plus, minus and times overloads give the template the same arithmetic for
 * numbers, vectors and colours, so a new value type needs all four.
 */
#pragma once
// A tween of one value read and written through a getter and a setter: numbers, vectors, colours.

#include <functional>
#include <utility>

#include "engine/core/math.hpp"
#include "engine/tween/tween.hpp"

namespace engine::tween {

// Written as a·(1−t) + b·t so that t = 0 and t = 1 give a and b exactly, never a neighbour.
inline float mix(float a, float b, float t) { return a * (1 - t) + b * t; }
inline Vec2 mix(Vec2 a, Vec2 b, float t) { return {mix(a.x, b.x, t), mix(a.y, b.y, t)}; }
inline Vec3 mix(Vec3 a, Vec3 b, float t) { return {mix(a.x, b.x, t), mix(a.y, b.y, t), mix(a.z, b.z, t)}; }
inline Color mix(Color a, Color b, float t) {
  return {mix(a.r, b.r, t), mix(a.g, b.g, t), mix(a.b, b.b, t), mix(a.a, b.a, t)};
}

inline float plus(float a, float b) { return a + b; }
inline Vec2 plus(Vec2 a, Vec2 b) { return a + b; }
inline Vec3 plus(Vec3 a, Vec3 b) { return a + b; }
// Channels are not clamped: these also carry differences, which can be negative.
inline Color plus(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

inline float minus(float a, float b) { return a - b; }
inline Vec2 minus(Vec2 a, Vec2 b) { return a - b; }
inline Vec3 minus(Vec3 a, Vec3 b) { return a - b; }
inline Color minus(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }

inline float times(float a, double s) { return static_cast<float>(a * s); }
inline Vec2 times(Vec2 a, double s) { return {times(a.x, s), times(a.y, s)}; }
inline Vec3 times(Vec3 a, double s) { return {times(a.x, s), times(a.y, s), times(a.z, s)}; }
inline Color times(Color a, double s) { return {times(a.r, s), times(a.g, s), times(a.b, s), times(a.a, s)}; }

template <class T>
class PropertyTween : public Tween {
 public:
  PropertyTween(std::function<T()> get, std::function<void(T)> set, T end, double duration,
                Ease ease = default_ease)
      : Tween(duration, ease), get_(std::move(get)), set_(std::move(set)), end_arg_(end) {}

 protected:
  // The start is read here, not at construction, so the tween picks up the value as it stands
  // then. A relative tween adds its argument: start 5 and argument 3 end at 8. Without a getter
  // the start is T{}.
  void capture_start() override {
    start_ = get_ ? get_() : T{};
    end_ = relative() ? plus(start_, end_arg_) : end_arg_;
  }

  void apply(double loop, double p) override {
    if (!set_) return;
    const float e = shaped(loop, p);
    // Each later loop continues where the one before ended: from 2 to 5, loop 2 runs from 8 to 11.
    // Loop 0 takes the plain branch, which hits end_ exactly instead of a rounded sum.
    if (loop_type() == LoopType::Incremental && loop > 0) {
      const T from = loop_origin(loop);
      set_(mix(from, plus(from, minus(end_, start_)), e));
    } else {
      set_(mix(start_, end_, e));
    }
  }

  // Where loop `n` of an incremental tween begins.
  virtual T loop_origin(double n) const { return plus(start_, times(minus(end_, start_), n)); }

  // Dropping the functions frees whatever they captured, even while someone still holds the tween.
  // A later apply() then finds no setter and does nothing.
  void release() override {
    get_ = nullptr;
    set_ = nullptr;
    Tween::release();
  }

  std::function<T()> get_;
  std::function<void(T)> set_;
  // The end as passed in, kept unchanged so that each capture can derive end_ from it again.
  T end_arg_;
  T start_{};
  T end_{};
};

}  // namespace engine::tween
