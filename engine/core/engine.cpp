/*
 * Runs the life of objects, components and routines and drives each frame. Component callbacks go
 * through guarded, so an exception is logged and the frame goes on. Destruction has two stages:
 * destroy_now runs the callbacks and marks things dead, and flush_destruction purges the lists of
 * raw pointers and frees the memory. A routine is a stack of coroutine frames that resume advances
 * until it waits or ends. Callbacks can change the lists being walked, hence the index loops, the
 * moved-out queues and the flags set before calls.
 */
#include "engine/core/engine.hpp"

#include <algorithm>
#include <exception>

#include "engine/core/log.hpp"
#include "engine/core/routine_task.hpp"
#include "engine/core/run_scoped.hpp"

namespace engine {
namespace {
Engine* g_current = nullptr;
}

// Engines nest like a stack: the new one becomes current and remembers the one before, which the
// destructor puts back. They must therefore be destroyed in reverse order of creation.
Engine::Engine() : scenes_(*this), previous_current_(g_current) { g_current = this; }

Engine::~Engine() {
  if (!abandoned_) {
    for (Scene* scene : scenes_.loaded()) {
      const auto roots = scene->roots();
      for (auto* r : roots) destroy_now(*r);
    }
    flush_destruction();
  }
  // Tasks point at their owner components, so they go while those still exist.
  routines_.clear();
  // Objects go before the services their components may still hold on to.
  components_.clear();
  objects_.clear();
  // The map holds bare pointers into service_storage_, so it is emptied first.
  services_.clear();
  while (!service_storage_.empty()) service_storage_.pop_back();
  // A run that died never told its objects, so the statics that point at them are cleared here;
  // so are they when the last engine goes, whatever was left behind.
  if (abandoned_ || !previous_current_) forget_run_scoped();
  g_current = previous_current_;
}

Engine& Engine::current() {
  if (!g_current) std::terminate();
  return *g_current;
}

Engine* Engine::current_or_null() { return g_current; }

GameObject* Engine::create(std::string name, GameObject* parent) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
  GameObject* o = owned.get();
  objects_.push_back(std::move(owned));
  if (parent) {
    o->scene_ = parent->scene_;
    o->parent_ = parent;
    parent->children_.push_back(o);
    o->active_in_hierarchy_ = parent->active_in_hierarchy_;
  } else {
    o->scene_ = scenes_.active() ? scenes_.active() : &scenes_.kept();
    o->scene_->roots_.push_back(o);
  }
  return o;
}

GameObject* Engine::create_in(Scene& scene, std::string name) {
  GameObject* o = create(std::move(name));
  // create has listed the object among another scene's roots, and that list is found through
  // scene_, so the removal comes before scene_ changes.
  std::erase(o->scene_->roots_, o);
  o->scene_ = &scene;
  scene.roots_.push_back(o);
  return o;
}

void Engine::keep_across_loads(GameObject* object) {
  if (!object) return;
  // Only parentless objects belong in a scene's roots, so a child is detached first, keeping its
  // place in the world.
  if (object->parent_) object->set_parent(nullptr, true);
  std::erase(object->scene_->roots_, object);
  std::vector<GameObject*> stack{object};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->scene_ = &scenes_.kept();
    for (auto* c : o->children_) stack.push_back(c);
  }
  scenes_.kept().roots_.push_back(object);
}

void Engine::destroy(GameObject* object) {
  if (!object || object->pending_destroy_) return;
  // The flag keeps a second request out of the queue and hides the object from find at once; the
  // callbacks wait for flush_destruction.
  object->pending_destroy_ = true;
  pending_destroy_.push_back(object);
}

void Engine::destroy(Component* component) {
  if (!component || component->destroying_) return;
  // destroying_ is set only when the destruction runs, so a component can be queued twice; the
  // alive check in flush_destruction drops the repeat.
  pending_component_destroy_.push_back(component);
}

void Engine::destroy_after(GameObject* object, double seconds) {
  // The deadline is in game time: 0.5 seconds asked for at 2.0 falls due in the first flush at 2.5
  // or later.
  if (object) timed_destroy_.push_back({time_.time() + seconds, Ref<GameObject>(object)});
}

void Engine::destroy_immediate(GameObject* object) {
  if (!object) return;
  destroy_now(*object);
  flush_destruction();
}

void Engine::guarded(Component& c, void (Component::*fn)(), const char* what) {
  try {
    (c.*fn)();
  } catch (const std::exception& e) {
    log::error(std::string("Exception in ") + c.type_name() + "." + what + " on " + c.game_object().name() +
               ": " + e.what());
  } catch (...) {
    log::error(std::string("Unknown exception in ") + c.type_name() + "." + what);
  }
}

void Engine::register_component(Component* c) {
  components_.push_back(c);
  if (batch_depth_ > 0) {
    awaiting_batch_.push_back(c);
  } else {
    activate_component(*c);
  }
}

void Engine::close_batch() {
  // With two batches open, the first close lowers the depth from 2 to 1 and returns; the second
  // reaches 0 and activates the queue.
  if (--batch_depth_ > 0) return;
  // Components added by the callbacks themselves are activated at once (no batch is open).
  auto queued = std::move(awaiting_batch_);
  awaiting_batch_.clear();
  for (auto* c : queued) {
    if (!c->alive()) continue;
    activate_component(*c);
  }
}

// Repeated calls do nothing new, thanks to created_ and shown_. Both are set before their
// callback, so a callback that toggles its own object doesn't run twice. on_created needs only an
// active object, on_shown an enabled component as well.
void Engine::activate_component(Component& c) {
  if (c.destroying_ || !c.owner_->active_in_hierarchy()) return;
  if (!c.created_) {
    c.created_ = true;
    guarded(c, &Component::on_created, "on_created");
  }
  // Checked afresh, because on_created may have disabled the component or deactivated its object.
  if (c.enabled_ && !c.shown_ && c.owner_->active_in_hierarchy() && !c.destroying_) {
    c.shown_ = true;
    guarded(c, &Component::on_shown, "on_shown");
    if (!c.started_) awaiting_first_frame_.push_back(&c);
  }
}

void Engine::call_hidden(Component& c) {
  if (!c.shown_) return;
  c.shown_ = false;
  guarded(c, &Component::on_hidden, "on_hidden");
}

void Engine::on_object_active_changed(GameObject& object, bool now_active) {
  // Index loop: callbacks may add components to this very object.
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (now_active) {
      if (batch_depth_ > 0 && !c.created_) continue;  // the batch activates it
      activate_component(c);
    } else {
      // Deactivating an object ends its components' routines; disabling a single component, in
      // set_component_enabled, leaves them running.
      stop_routines_of(c);
      call_hidden(c);
    }
    if (object.active_in_hierarchy_ != now_active) return;  // a callback flipped it back
  }
}

void Engine::set_component_enabled(Component& c, bool enabled) {
  if (c.enabled_ == enabled) return;
  c.enabled_ = enabled;
  if (!c.owner_->active_in_hierarchy()) return;
  if (enabled) {
    if (batch_depth_ > 0 && !c.created_) return;
    activate_component(c);
  } else {
    call_hidden(c);
  }
}

void Engine::destroy_now(GameObject& object) {
  // Hidden first (parent before children), then destroyed (children before parent).
  std::vector<GameObject*> order;
  std::vector<GameObject*> stack{&object};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (!o->alive()) continue;
    order.push_back(o);
    // Pushed in reverse so that the stack yields children in order: A with children B and C gives
    // A, B, C, and the destroy pass then runs C, B, A.
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
  }
  for (auto* o : order) {
    o->pending_destroy_ = true;
    for (auto& c : o->components_) {
      stop_routines_of(*c);
      if (o->active_in_hierarchy_) call_hidden(*c);
    }
  }
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    for (auto& c : (*it)->components_) {
      if (c->destroying_) continue;
      c->destroying_ = true;
      // on_hidden could still start routines; from here on destroying_ makes
      // Component::start_routine refuse.
      stop_routines_of(*c);
      if (c->created_) guarded(*c, &Component::on_destroyed, "on_destroyed");
    }
  }
  // The sibling list is found through parent_ or scene_, so the removal comes before they are
  // cleared. Only the top object is unlinked from its surroundings.
  object.remove_from_siblings();
  object.parent_ = nullptr;
  object.scene_ = nullptr;
  // Marked only after the whole subtree's callbacks, so that they can still reach one another.
  for (auto* o : order) {
    for (auto& c : o->components_) c->mark_dead();
    o->mark_dead();
  }
}

void Engine::destroy_component_now(Component& c) {
  if (c.destroying_) return;
  stop_routines_of(c);
  call_hidden(c);
  c.destroying_ = true;
  if (c.created_) guarded(c, &Component::on_destroyed, "on_destroyed");
  c.mark_dead();
}

void Engine::flush_destruction() {
  const double now = time_.time();
  for (auto& [when, ref] : timed_destroy_)
    if (when <= now && ref) destroy(ref.get());
  std::erase_if(timed_destroy_, [now](const auto& t) { return t.first <= now || !t.second; });

  // Destroy callbacks may destroy more: loop until nothing is pending.
  while (!pending_destroy_.empty() || !pending_component_destroy_.empty()) {
    auto objects = std::move(pending_destroy_);
    pending_destroy_.clear();
    for (auto* o : objects)
      if (o->alive()) destroy_now(*o);
    auto comps = std::move(pending_component_destroy_);
    pending_component_destroy_.clear();
    for (auto* c : comps)
      if (c->alive()) destroy_component_now(*c);
  }
  auto dead = [](const Component* c) { return !c->alive(); };
  // These lists hold raw pointers to components that the objects own, so dead entries must leave
  // before the owners are freed below.
  std::erase_if(components_, dead);
  std::erase_if(awaiting_first_frame_, dead);
  std::erase_if(awaiting_batch_, dead);
  for (auto& o : objects_)
    if (o->alive()) std::erase_if(o->components_, [](const auto& c) { return !c->alive(); });
  compact_routines();
  std::erase_if(objects_, [](const auto& o) { return !o->alive(); });
}

void Engine::run_first_frame_calls() {
  // By index, because on_first_frame may add components and grow the vector; those are reached in
  // this same pass. Inactive or disabled ones stay listed for a later frame.
  for (std::size_t i = 0; i < awaiting_first_frame_.size(); ++i) {
    Component* c = awaiting_first_frame_[i];
    if (!c->alive() || c->started_ || !c->is_active_and_enabled()) continue;
    c->started_ = true;
    guarded(*c, &Component::on_first_frame, "on_first_frame");
  }
  std::erase_if(awaiting_first_frame_, [](Component* c) { return !c->alive() || c->started_; });
}

void Engine::step(double real_seconds) {
  // Destruction asked for between frames (by a driver or a test) belongs to the frame before.
  flush_destruction();
  time_.advance(real_seconds);
  input_.begin_frame(time_.realtime_since_startup());
  phase(Phase::Input).invoke();
  phase(Phase::Physics).invoke();
  run_first_frame_calls();
  // Components added from here on wait for the next frame, as started_ is set only in
  // run_first_frame_calls.
  const std::size_t n = components_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c->alive() && c->started_ && c->is_active_and_enabled())
      guarded(*c, &Component::on_frame, "on_frame");
  }
  run_routines(false);
  phase(Phase::Tweens).invoke();
  const std::size_t m = components_.size();
  for (std::size_t i = 0; i < m; ++i) {
    Component* c = components_[i];
    if (c->alive() && c->started_ && c->is_active_and_enabled())
      guarded(*c, &Component::on_late_frame, "on_late_frame");
  }
  run_routines(true);
  phase(Phase::FrameEnd).invoke();
  flush_destruction();
  scenes_.apply_pending();
  flush_destruction();
  phase(Phase::Render).invoke();
}

// ---- routines ----

RoutineId Engine::start_routine(Component& owner, Routine routine) {
  if (!routine.valid()) return {};
  auto task = std::make_unique<RoutineTask>();
  task->id = ++next_routine_id_;
  task->engine = this;
  task->owner = &owner;
  Routine::Handle h = routine.release();
  h.promise().task = task.get();
  task->stack.push_back(h);
  RoutineTask& ref = *task;
  // Stored before it runs, so that stop_routines_of can find it even from inside its own code.
  // compact_routines keeps running tasks, so ref stays valid through resume.
  routines_.push_back(std::move(task));
  // A routine runs at once up to its first wait, like a plain call.
  resume(ref);
  return RoutineId{ref.id};
}

// Runs the top frame until the routine waits, ends, fails or is stopped. When A awaits B the stack
// is A, B: B runs first, is popped when done, and A goes on in the same call.
void Engine::resume(RoutineTask& task) {
  task.running = true;
  while (!task.stack.empty() && !task.finished) {
    Routine::Handle top = task.stack.back();
    task.child_pushed = false;
    task.wait = {};
    top.resume();
    if (task.finished) break;  // stopped from inside
    if (top.done()) {
      // Copied out first, since destroy frees the promise that holds it.
      std::exception_ptr error = top.promise().error;
      top.destroy();
      task.stack.pop_back();
      if (error) {
        try {
          std::rethrow_exception(error);
        } catch (const std::exception& e) {
          log::error(std::string("Exception in routine: ") + e.what());
        } catch (...) {
          log::error("Unknown exception in routine");
        }
        // A failure ends the whole routine: the awaiting frames below are destroyed, not resumed,
        // so they can't catch the exception.
        task.finished = true;
      }
      continue;  // the awaiting parent goes on at once
    }
    if (task.child_pushed) continue;  // run the awaited child now
    break;
  }
  task.running = false;
  if (task.stack.empty()) task.finished = true;
  // A stop from inside only sets finished; the frames are destroyed here, once none of them is
  // executing.
  if (task.finished) task.destroy_frames();
}

namespace {
// End-of-frame waits are met only in the end-of-frame pass, the other kinds only in the normal
// one. An end-of-frame wait set during that pass of frame 10 holds until frame 11, while one set
// earlier in frame 10 is met in the same frame.
bool wait_ready(const RoutineTask& t, const Time& time, bool end_of_frame_pass) {
  const auto& w = t.wait;
  if (w.kind == RoutineWait::Kind::EndOfFrame) {
    return end_of_frame_pass && !(t.wait_set_at_end_of_frame && t.set_frame == time.frame_count());
  }
  if (end_of_frame_pass) return false;
  if (t.set_frame >= time.frame_count()) return false;  // never resumes on the frame it waited
  switch (w.kind) {
    case RoutineWait::Kind::None:
    case RoutineWait::Kind::NextFrame: return true;
    case RoutineWait::Kind::GameTime: return time.time() >= w.until;
    case RoutineWait::Kind::RealTime: return time.realtime_since_startup() >= w.until;
    case RoutineWait::Kind::Until: return !w.ready || w.ready();
    case RoutineWait::Kind::EndOfFrame: return false;
  }
  return false;
}
}  // namespace

void Engine::run_routines(bool end_of_frame) {
  // Routines started during the pass have already run to their first wait, so the count is fixed.
  // Tasks are held by pointer and don't move when the vector grows.
  const std::size_t n = routines_.size();
  for (std::size_t i = 0; i < n; ++i) {
    RoutineTask* t = routines_[i].get();
    if (t->finished || t->running) continue;
    bool ready = false;
    try {
      ready = wait_ready(*t, time_, end_of_frame);
    } catch (const std::exception& e) {
      log::error(std::string("Exception in routine wait: ") + e.what());
      t->finished = true;
      t->destroy_frames();
      continue;
    }
    if (!ready) continue;
    // Set before resuming, so that a new end-of-frame wait is known to come from this pass.
    if (end_of_frame) t->wait_set_at_end_of_frame = true;
    resume(*t);
    if (t->wait.kind != RoutineWait::Kind::EndOfFrame) t->wait_set_at_end_of_frame = false;
  }
  compact_routines();
}

void Engine::compact_routines() {
  std::erase_if(routines_, [](const auto& t) { return t->finished && !t->running; });
}

void Engine::stop_routine(RoutineId id) {
  for (auto& t : routines_)
    if (t->id == id.value && !t->finished) {
      t->finished = true;
      if (!t->running) t->destroy_frames();
    }
}

void Engine::stop_routines_of(const Component& owner) {
  for (auto& t : routines_)
    if (t->owner == &owner && !t->finished) {
      t->finished = true;
      if (!t->running) t->destroy_frames();
    }
}

bool Engine::routine_running(RoutineId id) const {
  for (const auto& t : routines_)
    if (t->id == id.value) return !t->finished;
  return false;
}

std::size_t Engine::routine_count() const {
  return static_cast<std::size_t>(
      std::count_if(routines_.begin(), routines_.end(), [](const auto& t) { return !t->finished; }));
}

// ---- lookup ----

void Engine::for_each_object(const std::function<void(GameObject&)>& fn) const {
  // Pushing in reverse gives hierarchy order. Children are read after fn, so those it adds below
  // the object are visited too. fn may call destroy, which only queues, but not destroy_immediate,
  // which frees objects the stack may still hold.
  std::vector<GameObject*> stack;
  for (Scene* scene : const_cast<SceneManager&>(scenes_).loaded()) {
    const auto& roots = scene->roots();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(*it);
    while (!stack.empty()) {
      GameObject* o = stack.back();
      stack.pop_back();
      fn(*o);
      for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(*it);
    }
  }
}

GameObject* Engine::find_path(std::string_view path) const {
  std::vector<std::string_view> parts;
  while (!path.empty()) {
    const auto slash = path.find('/');
    parts.push_back(path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  if (parts.size() < 2) return nullptr;
  if (parts[0] == "*") {
    const std::vector<std::string_view> tail(parts.begin() + 1, parts.end());
    GameObject* found = nullptr;
    for_each_object([&](GameObject& o) {
      if (found || o.pending_destroy()) return;
      const GameObject* at = &o;
      for (auto it = tail.rbegin(); it != tail.rend(); ++it) {
        if (!at || at->name() != *it) return;
        at = at->parent();
      }
      found = &o;
    });
    return found;
  }
  Scene* scene = scenes_.find(std::string(parts[0]));
  if (!scene) return nullptr;
  GameObject* at = scene->find_root(std::string(parts[1]));
  for (std::size_t i = 2; at && i < parts.size(); ++i) at = at->find(parts[i]);
  return at;
}

}  // namespace engine
