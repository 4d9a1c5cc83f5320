/*
 * Load and unload requests are only queued; apply_pending carries them out, asynchronous loads
 * first, then plain loads, then unloads. activate creates a scene and runs its registered builder
 * while that scene is the active one, and remove_scene destroys the root objects before the scene
 * itself. The kept scene lives outside scenes_, so a Single load leaves it in place.
 */
#include "engine/core/scene.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

namespace engine {

GameObject* Scene::find_root(const std::string& name) const {
  // Roots waiting for destruction are skipped, so a replacement with the same name can be found.
  for (auto* r : roots_)
    if (r->name() == name && !r->pending_destroy()) return r;
  return nullptr;
}

SceneManager::SceneManager(Engine& engine)
    : engine_(engine), kept_(std::make_unique<Scene>(kept_scene_name, 0)) {}

void SceneManager::register_builder(const std::string& name, Builder builder) {
  builders_[name] = std::move(builder);
}

void SceneManager::load(const std::string& name, LoadMode mode) { pending_.push_back({name, mode}); }

std::shared_ptr<SceneLoad> SceneManager::load_async(const std::string& name, LoadMode mode) {
  auto op = std::make_shared<SceneLoad>();
  op->name_ = name;
  op->mode_ = mode;
  op->started_ = engine_.time().realtime_since_startup();
  async_.push_back(op);
  return op;
}

void SceneManager::unload(const std::string& name) { pending_unloads_.push_back(name); }

Scene* SceneManager::find(const std::string& name) const {
  if (name == kept_scene_name) return kept_.get();
  for (auto& s : scenes_)
    if (s->name() == name) return s.get();
  return nullptr;
}

std::vector<Scene*> SceneManager::loaded() const {
  std::vector<Scene*> out;
  for (auto& s : scenes_) out.push_back(s.get());
  out.push_back(kept_.get());
  return out;
}

void SceneManager::remove_scene(Scene* scene) {
  // A copy, so the loop stays valid if destroying a root changes roots_.
  const auto roots = scene->roots_;
  for (auto* r : roots) engine_.destroy_now(*r);
  // Cleared before the scene is freed so it can't dangle; the newest remaining scene then takes
  // over.
  if (active_ == scene) active_ = nullptr;
  std::erase_if(scenes_, [scene](const auto& s) { return s.get() == scene; });
  if (!active_ && !scenes_.empty()) active_ = scenes_.back().get();
}

void SceneManager::activate(const std::string& name, LoadMode mode) {
  auto it = builders_.find(name);
  // Checked before anything is removed, so an unknown name leaves the current scenes loaded.
  if (it == builders_.end()) {
    log::error("Scene '" + name + "' couldn't be loaded: no such scene");
    return;
  }
  if (mode == LoadMode::Single) {
    while (!scenes_.empty()) remove_scene(scenes_.back().get());
    engine_.flush_destruction();
  }
  scenes_.push_back(std::make_unique<Scene>(name, next_id_++));
  Scene& scene = *scenes_.back();
  Scene* previous_active = active_;
  active_ = &scene;  // objects the builder creates land in the new scene
  {
    Engine::Batch batch(engine_);
    // A builder that throws is logged, but its scene stays with whatever was built and
    // scene_loaded still fires.
    try {
      it->second(scene);
    } catch (const std::exception& e) {
      log::error("Scene '" + name + "' builder failed: " + e.what());
    }
  }
  // An additive scene is active only while it is being built, unless no scene was active before.
  if (mode == LoadMode::Additive && previous_active) active_ = previous_active;
  scene_loaded.invoke(scene);
}

void SceneManager::apply_pending() {
  const double now = engine_.time().realtime_since_startup();
  // Iterates over a copy because async_ is erased from below and a builder may add to it.
  auto ops = async_;
  for (auto& op : ops) {
    const double span = simulated_load_seconds > 0 ? simulated_load_seconds : 1e-9;
    // Progress stops at 0.9 until activation: a 2 second load shows 0.45 after 1 second. The tiny
    // span above avoids dividing by zero.
    op->progress_ = static_cast<float>(std::min(0.9, (now - op->started_) / span * 0.9));
    if (op->progress_ >= 0.9f && op->allow_scene_activation) {
      std::erase(async_, op);
      activate(op->name_, op->mode_);
      op->progress_ = 1;
      op->done_ = true;
    }
  }
  // Taken out first, so a load requested by one of these builders waits for the next call. An
  // unload they request still runs in this one.
  auto loads = std::move(pending_);
  pending_.clear();
  for (auto& p : loads) activate(p.name, p.mode);
  auto unloads = std::move(pending_unloads_);
  pending_unloads_.clear();
  for (auto& name : unloads)
    if (Scene* s = find(name); s && s != kept_.get()) remove_scene(s);
}

}  // namespace engine
