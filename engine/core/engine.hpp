#pragma once
// The engine context: owns every object, scene, routine and service of a run and steps frames.
//
// Frame order: input → physics → before-first-frame calls → every-frame calls (creation order) →
// routines → tweens → late every-frame → end-of-frame waits → deferred destruction → scene switch
// → render.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/input.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/screen.hpp"
#include "engine/core/time.hpp"

namespace engine {

enum class Phase { Input, Physics, Tweens, Render, FrameEnd };

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine of this run; game code reaches services through it.
  static Engine& current();
  static Engine* current_or_null();

  Time& time() { return time_; }
  SceneManager& scenes() { return scenes_; }
  Input& input() { return input_; }
  Screen& screen() { return screen_; }

  // A new active object in the parent's scene, or at the root of the active scene.
  GameObject* create(std::string name, GameObject* parent = nullptr);
  GameObject* create_in(Scene& scene, std::string name);
  // Marks the object (and its children) for destruction at the end of the frame.
  void destroy(GameObject* object);
  void destroy(Component* component);
  void destroy_after(GameObject* object, double seconds);
  void destroy_immediate(GameObject* object);
  // Moves a root object into the kept scene so it survives scene loads.
  void keep_across_loads(GameObject* object);

  // While a batch is open, components added get their created/shown calls only when the last
  // batch closes: scene builders and prefab factories wire fields first, as scene data would.
  class Batch {
   public:
    explicit Batch(Engine& e) : engine_(e) { ++engine_.batch_depth_; }
    ~Batch() { engine_.close_batch(); }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    Engine& engine_;
  };

  // The process is dying (a simulated crash): teardown runs no hidden/destroyed callbacks, so no
  // game code gets a chance to save anything.
  void abandon() { abandoned_ = true; }

  // One frame that took `real_seconds` of real time.
  void step(double real_seconds);
  // Systems (input routing, physics, tweens, rendering) hook into their phase of the frame.
  Event<>& phase(Phase p) { return phases_[static_cast<int>(p)]; }

  // Routines (normally through Component::start_routine).
  RoutineId start_routine(Component& owner, Routine routine);
  void stop_routine(RoutineId id);
  void stop_routines_of(const Component& owner);
  bool routine_running(RoutineId id) const;
  std::size_t routine_count() const;

  // A PATH as the automation format names it ("Scene/A/B" or "*/B").
  GameObject* find_path(std::string_view path) const;
  // Every object in hierarchy order: scenes in load order, the kept scene last.
  void for_each_object(const std::function<void(GameObject&)>& fn) const;
  std::size_t object_count() const { return objects_.size(); }

  // Services: one instance per type for the whole run, created on first use.
  template <class T>
  T& service() {
    if (T* found = find_service<T>()) return *found;
    std::shared_ptr<T> made;
    if constexpr (std::is_constructible_v<T, Engine&>) {
      made = std::make_shared<T>(*this);
    } else {
      made = std::make_shared<T>();
    }
    return install_service(std::move(made));
  }
  // Replaces any earlier instance; services are torn down in reverse order of installation.
  template <class T>
  T& install_service(std::shared_ptr<T> s) {
    T& ref = *s;
    services_[typeid(T)] = static_cast<void*>(&ref);
    service_storage_.push_back(std::move(s));
    return ref;
  }
  template <class T>
  T* find_service() const {
    auto it = services_.find(typeid(T));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second);
  }

 private:
  friend class GameObject;
  friend class Component;
  friend class SceneManager;

  void register_component(Component* c);
  void close_batch();
  void activate_component(Component& c);  // created + shown when its object is active
  void on_object_active_changed(GameObject& root, bool now_active);
  void set_component_enabled(Component& c, bool enabled);
  void call_hidden(Component& c);
  void destroy_now(GameObject& object);
  void destroy_component_now(Component& c);
  void run_first_frame_calls();
  void run_routines(bool end_of_frame);
  void resume(RoutineTask& task);
  void compact_routines();
  void flush_destruction();
  void guarded(Component& c, void (Component::*fn)(), const char* what);

  Time time_;
  Input input_;
  Screen screen_;
  SceneManager scenes_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;  // creation order; null slots compacted at frame end
  std::vector<Component*> awaiting_batch_;
  std::vector<Component*> awaiting_first_frame_;
  std::vector<GameObject*> pending_destroy_;
  std::vector<Component*> pending_component_destroy_;
  std::vector<std::pair<double, Ref<GameObject>>> timed_destroy_;
  std::vector<std::unique_ptr<RoutineTask>> routines_;
  std::uint64_t next_routine_id_ = 0;
  int batch_depth_ = 0;
  bool abandoned_ = false;
  Event<> phases_[5];
  std::unordered_map<std::type_index, void*> services_;
  std::vector<std::shared_ptr<void>> service_storage_;
  Engine* previous_current_ = nullptr;
};

// Shorthands for game code.
inline Engine& current_engine() { return Engine::current(); }
inline Time& game_time() { return Engine::current().time(); }

}  // namespace engine
