#pragma once
// Scenes: named sets of root objects built by registered builders. Loading by name replaces every
// scene that is not kept; background loads report progress up to 0.9 and wait while activation is
// held; additive loads add a scene that can be unloaded again.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.hpp"

namespace engine {

class Engine;
class GameObject;

class Scene {
 public:
  Scene(std::string name, int id) : name_(std::move(name)), id_(id) {}
  const std::string& name() const { return name_; }
  int id() const { return id_; }
  const std::vector<GameObject*>& roots() const { return roots_; }
  GameObject* find_root(const std::string& name) const;

 private:
  friend class Engine;
  friend class GameObject;
  friend class SceneManager;
  std::string name_;
  int id_;
  std::vector<GameObject*> roots_;
};

enum class LoadMode { Single, Additive };

// Progress of a background load.
class SceneLoad {
 public:
  float progress() const { return progress_; }
  bool is_done() const { return done_; }
  bool allow_scene_activation = true;
  const std::string& scene_name() const { return name_; }

 private:
  friend class SceneManager;
  std::string name_;
  LoadMode mode_ = LoadMode::Single;
  double started_ = 0;
  float progress_ = 0;
  bool done_ = false;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  static constexpr const char* kept_scene_name = "Kept";

  explicit SceneManager(Engine& engine);

  void register_builder(const std::string& name, Builder builder);
  bool has_builder(const std::string& name) const { return builders_.count(name) > 0; }

  // Switches at the end of this frame.
  void load(const std::string& name, LoadMode mode = LoadMode::Single);
  std::shared_ptr<SceneLoad> load_async(const std::string& name, LoadMode mode = LoadMode::Single);
  void unload(const std::string& name);

  Scene* active() const { return active_; }
  void set_active(Scene* scene) { active_ = scene; }
  Scene* find(const std::string& name) const;
  Scene& kept() { return *kept_; }
  // Loaded scenes in load order, the kept scene last.
  std::vector<Scene*> loaded() const;

  // How long a background load takes to reach 0.9, in real seconds.
  double simulated_load_seconds = 0.3;

  Event<Scene&> scene_loaded;

  // Frame-loop step: advances background loads and applies pending switches.
  void apply_pending();

 private:
  struct Pending {
    std::string name;
    LoadMode mode;
  };
  void activate(const std::string& name, LoadMode mode);
  void remove_scene(Scene* scene);

  Engine& engine_;
  std::map<std::string, Builder> builders_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> kept_;
  Scene* active_ = nullptr;
  std::vector<Pending> pending_;
  std::vector<std::string> pending_unloads_;
  std::vector<std::shared_ptr<SceneLoad>> async_;
  int next_id_ = 1;
};

}  // namespace engine
