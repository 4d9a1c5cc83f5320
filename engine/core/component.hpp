#pragma once
// Behaviour attached to a GameObject. The engine calls, in this order: created (once, when the
// object is created or first activated), shown (each time it becomes active and enabled), before
// first frame (once, before its first every-frame call), every frame, late every frame, hidden
// (each time it becomes inactive or disabled) and destroyed.

#include <functional>
#include <string>

#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"

namespace engine {

class Engine;
class GameObject;
class Transform;

class Component : public Tracked {
 public:
  ~Component() override = default;

  GameObject& game_object() const { return *owner_; }
  Transform& transform() const;
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  bool is_active_and_enabled() const;

  // Name shown in tree dumps: the class name without namespaces.
  std::string type_name() const;

  RoutineId start_routine(Routine routine);
  void stop_routine(RoutineId id);
  void stop_all_routines();
  // Calls `fn` after `seconds` of game time, as a routine of this component.
  RoutineId invoke_after(double seconds, std::function<void()> fn);

 protected:
  Component() = default;

  virtual void on_created() {}
  virtual void on_shown() {}
  virtual void on_first_frame() {}
  virtual void on_frame() {}
  virtual void on_late_frame() {}
  virtual void on_hidden() {}
  virtual void on_destroyed() {}

 private:
  friend class Engine;
  friend class GameObject;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool shown_ = false;
  bool started_ = false;
  bool destroying_ = false;
};

}  // namespace engine
