/*
 * Builds tweens, sets what they need and hands them to the current engine's TweenManager. The to()
 * overloads, fade() and value() share property() and differ in value type, getter and setter;
 * delayed_call() and sequence() add their own tween types. The remaining functions forward to the
 * same manager.
 */
#include <memory>

#include "engine/core/engine.hpp"
#include "engine/tween/call_tween.hpp"
#include "engine/tween/property_tween.hpp"
#include "engine/tween/tween.hpp"

namespace engine::tween {
namespace {

// Looked up on every call, never cached, so each function acts on the engine that is current at
// that moment.
TweenManager& manager() { return Engine::current().service<TweenManager>(); }

template <class T>
TweenPtr property(Target target, std::function<T()> get, std::function<void(T)> set, T end, double duration) {
  // No ease is passed, so the tween begins with default_ease. The target is set before the manager
  // receives the tween.
  auto t = std::make_shared<PropertyTween<T>>(std::move(get), std::move(set), end, duration);
  t->set_target(std::move(target));
  return manager().add(std::move(t));
}

}  // namespace

TweenPtr to(Target target, std::function<float()> get, std::function<void(float)> set, float end,
            double duration) {
  return property<float>(std::move(target), std::move(get), std::move(set), end, duration);
}

TweenPtr to(Target target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
            double duration) {
  return property<Vec2>(std::move(target), std::move(get), std::move(set), end, duration);
}

TweenPtr to(Target target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
            double duration) {
  return property<Vec3>(std::move(target), std::move(get), std::move(set), end, duration);
}

TweenPtr to(Target target, std::function<Color()> get, std::function<void(Color)> set, Color end,
            double duration) {
  return property<Color>(std::move(target), std::move(get), std::move(set), end, duration);
}

// Animates the alpha alone. Each write reads the colour afresh, so changes made meanwhile to red,
// green or blue survive: writing 0.5 over (1, 0, 0, 1) gives (1, 0, 0, 0.5). With no getter the
// alpha starts at 0 and nothing is written.
TweenPtr fade(Target target, std::function<Color()> get, std::function<void(Color)> set, float end_alpha,
              double duration) {
  auto alpha = [get] { return get ? get().a : 0.f; };
  auto set_alpha = [get, set](float a) {
    if (!get || !set) return;
    Color c = get();
    c.a = a;
    set(c);
  };
  return property<float>(std::move(target), std::move(alpha), std::move(set_alpha), end_alpha, duration);
}

// The getter always answers `from`, so there is no outside property to read and no target. An
// empty on_value leaves a tween that runs without effect.
TweenPtr value(float from, float to, double duration, std::function<void(float)> on_value) {
  return property<float>(
      nullptr, [from] { return from; }, std::move(on_value), to, duration);
}

// The wait is the tween's duration; fn runs from CallTween's apply_end().
TweenPtr delayed_call(double seconds, std::function<void()> fn, bool real_time) {
  auto t = std::make_shared<CallTween>(seconds, std::move(fn));
  t->set_real_time(real_time);
  return manager().add(std::move(t));
}

// Returned empty: children must be added before it starts, as adopt() refuses them afterwards.
SequencePtr sequence() {
  auto s = std::make_shared<Sequence>();
  manager().add(s);
  return s;
}

void kill_target(const void* id, bool complete) { manager().kill_target(id, complete); }
void kill_all(bool complete) { manager().kill_all(complete); }
void pause_target(const void* id) { manager().pause_target(id); }
void play_target(const void* id) { manager().play_target(id); }
int playing_count() { return manager().playing_count(); }
bool is_tweening(const void* id) { return manager().is_tweening(id); }

}  // namespace engine::tween
