/*
 * Keeps the object tree consistent: parents, sibling order, scene and activity. An object without
 * a parent is listed in its scene's roots, and sibling_list picks the list that applies. Adding
 * components and changing activity report to the engine, which can run component callbacks at
 * once, so the links and flags are updated before that call.
 */
#include "engine/core/game_object.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->owner_ = this;
  components_.push_back(std::move(component));
  // Last, because registering can run on_created and on_shown at once, and they need owner_.
  engine_.register_component(raw);
}

void GameObject::set_active(bool active) {
  if (active_self_ == active) return;
  active_self_ = active;
  refresh_active_in_hierarchy();
}

// An object under an inactive parent stays inactive whatever its own setting. Where the result
// doesn't change the walk stops, so the branch below gets no callbacks.
void GameObject::refresh_active_in_hierarchy() {
  const bool now = active_self_ && (!parent_ || parent_->active_in_hierarchy_);
  if (now == active_in_hierarchy_) return;
  active_in_hierarchy_ = now;
  engine_.on_object_active_changed(*this, now);
  // Children may be reparented or destroyed from inside the callbacks: walk a copy.
  const auto kids = children_;
  for (auto* child : kids)
    if (child->parent_ == this) child->refresh_active_in_hierarchy();
}

std::vector<GameObject*>& GameObject::sibling_list() {
  if (parent_) return parent_->children_;
  return scene_->roots_;
}

void GameObject::remove_from_siblings() {
  if (!parent_ && !scene_) return;
  std::erase(sibling_list(), this);
}

void GameObject::set_parent(GameObject* parent, bool keep_world_position) {
  // A parent taken from the object's own subtree would close a cycle, so it is refused.
  if (parent == parent_ || parent == this || (parent && parent->is_child_of(this))) return;
  // Read while the old parent still applies, to be restored after the move.
  const Vec3 world = transform_.position();
  const float world_rotation = transform_.rotation_z();
  remove_from_siblings();
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(this);
    if (scene_ != parent->scene_) {
      // The whole subtree moves with its new parent's scene.
      std::vector<GameObject*> stack{this};
      while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->scene_ = parent->scene_;
        for (auto* c : o->children_) stack.push_back(c);
      }
    }
  } else {
    if (!scene_) scene_ = engine_.scenes().active();
    scene_->roots_.push_back(this);
  }
  if (keep_world_position) {
    transform_.set_position(world);
    transform_.set_rotation_z(world_rotation);
  }
  refresh_active_in_hierarchy();
}

GameObject* GameObject::child(std::size_t index) const {
  return index < children_.size() ? children_[index] : nullptr;
}

// Takes the first match at each level that isn't pending destruction, and never backtracks: with
// two children named A, A/B looks only in the first. An empty path gives null.
GameObject* GameObject::find(std::string_view relative_path) const {
  const GameObject* at = this;
  while (!relative_path.empty() && at) {
    const auto slash = relative_path.find('/');
    const std::string_view part = relative_path.substr(0, slash);
    const GameObject* next = nullptr;
    for (auto* c : at->children_)
      if (c->name_ == part && !c->pending_destroy_) {
        next = c;
        break;
      }
    at = next;
    relative_path = slash == std::string_view::npos ? std::string_view{} : relative_path.substr(slash + 1);
  }
  return const_cast<GameObject*>(at == this ? nullptr : at);
}

int GameObject::sibling_index() const {
  if (!parent_ && !scene_) return 0;
  const auto& list = const_cast<GameObject*>(this)->sibling_list();
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void GameObject::set_sibling_index(int index) {
  if (!parent_ && !scene_) return;
  auto& list = sibling_list();
  // Removed first, so the index counts the remaining siblings: in A, B, C, moving A to 1 gives B,
  // A, C. An index out of range means the end.
  std::erase(list, this);
  const int size = static_cast<int>(list.size());
  if (index < 0 || index > size) index = size;
  list.insert(list.begin() + index, this);
}

bool GameObject::is_child_of(const GameObject* ancestor) const {
  for (const GameObject* p = parent_; p; p = p->parent_)
    if (p == ancestor) return true;
  return false;
}

std::string GameObject::path() const {
  std::string out = name_;
  for (const GameObject* p = parent_; p; p = p->parent_) out = p->name_ + "/" + out;
  // The question mark stands for an object without a scene, as after its destruction.
  return (scene_ ? scene_->name() : std::string("?")) + "/" + out;
}

}  // namespace engine
