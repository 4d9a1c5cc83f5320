/*
 * The get_ templates search for components by dynamic_cast, so asking for a base class also finds
 * derived ones. They start at this object and follow children_ down or parent_ up, and the
 * pointers they return stay owned by the object that holds the component. The constructor is
 * private, which leaves creation to the friend classes, and components enter through
 * add_component, which builds one and passes its ownership to attach.
 */
#pragma once
// An object of the scene: a name, a tag, an active flag, a transform, a place in the hierarchy
// and the components it owns.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/transform.hpp"

namespace engine {

class Engine;
class Scene;

class GameObject : public Tracked {
 public:
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }
  bool compare_tag(std::string_view tag) const { return tag_ == tag; }
  int layer = 0;

  bool active_self() const { return active_self_; }
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  void set_active(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Engine& engine() const { return engine_; }
  Scene* scene() const { return scene_; }
  bool pending_destroy() const { return pending_destroy_; }

  // Hierarchy. Children keep their sibling order; the last sibling is drawn on top.
  GameObject* parent() const { return parent_; }
  void set_parent(GameObject* parent, bool keep_world_position = false);
  const std::vector<GameObject*>& children() const { return children_; }
  std::size_t child_count() const { return children_.size(); }
  GameObject* child(std::size_t index) const;
  // A child by name, or a relative path "a/b/c".
  GameObject* find(std::string_view relative_path) const;
  int sibling_index() const;
  void set_sibling_index(int index);
  void set_as_first_sibling() { set_sibling_index(0); }
  void set_as_last_sibling() { set_sibling_index(-1); }
  bool is_child_of(const GameObject* ancestor) const;
  // "Scene/Root/Child".
  std::string path() const;

  template <class T>
  T* add_component() {
    // T must derive from Component and also be default-constructible, because make_unique passes
    // it no arguments.
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>();
    // Taken before the move, since owned is null once attach has received it.
    T* raw = owned.get();
    attach(std::move(owned));
    return raw;
  }
  template <class T>
  T* get_component() const {
    // List order decides between several matches: the first one wins. A component marked
    // destroying_ is passed over even while it is still in the list.
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> get_components() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) out.push_back(t);
    return out;
  }
  template <class T>
  T* get_component_in_children(bool include_inactive = false) const {
    // An inactive object ends the search for its whole branch, so its children aren't visited
    // either.
    if (!include_inactive && !active_in_hierarchy_) return nullptr;
    if (auto* t = get_component<T>()) return t;
    // Depth first: with children A and B, where A has a child A1, the order is this object, A, A1,
    // B.
    for (auto* ch : children_)
      if (auto* t = ch->get_component_in_children<T>(include_inactive)) return t;
    return nullptr;
  }
  template <class T>
  void get_components_in_children(std::vector<T*>& out, bool include_inactive = false) const {
    // Results are appended and out isn't cleared, so one vector can gather matches from several
    // roots.
    if (!include_inactive && !active_in_hierarchy_) return;
    for (auto* t : get_components<T>()) out.push_back(t);
    for (auto* ch : children_) ch->get_components_in_children<T>(out, include_inactive);
  }
  template <class T>
  T* get_component_in_parent() const {
    // The search begins with this object and doesn't check activity, so a component on an inactive
    // ancestor is found too.
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* t = o->get_component<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Engine;
  friend class Component;
  GameObject(Engine& engine, std::string name);

  void attach(std::unique_ptr<Component> component);
  void refresh_active_in_hierarchy();
  void remove_from_siblings();
  std::vector<GameObject*>& sibling_list();

  // Held by reference, so the engine must outlive the object.
  Engine& engine_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool active_self_ = true;
  bool active_in_hierarchy_ = true;
  bool pending_destroy_ = false;
  // Gets a reference to an object still under construction: parent_, children_ and components_
  // come later in the order, so Transform's constructor mustn't read them.
  Transform transform_{*this};
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  // Plain pointers that own nothing; dropping this vector doesn't destroy the children.
  std::vector<GameObject*> children_;
  // Declared last, so components still in the list are destroyed first, while the name, transform
  // and hierarchy members still exist.
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
