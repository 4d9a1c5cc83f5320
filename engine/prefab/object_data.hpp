#pragma once
// Hierarchies described as JSON data (level resources and other scene data):
//
//   {"name": "Item", "id": "teddy1", "tag": "HidddenObject", "active": true,
//    "position": [x, y, z], "rotation": degrees, "scale": [sx, sy] or s,
//    "components": [{"type": "SpriteRenderer", "sprite": "emoji_teddy", ...}],
//    "children": [ ...nodes... ]}
//
// Each component type has a reader registered by name. A reader may link a field to another
// node by its "id"; links resolve once the whole hierarchy exists, before any component of it
// is created.

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"

namespace engine::data {

class LinkContext {
 public:
  // Calls `assign` with the node whose "id" is `id` once the hierarchy is built (null if unknown,
  // which is reported as a problem).
  void link(const std::string& id, std::function<void(GameObject*)> assign);
  // Links a JSON value that is an id string; a null or absent value assigns nothing.
  void link(const nlohmann::json& value, std::function<void(GameObject*)> assign);
  void problem(std::string text) { problems_.push_back(std::move(text)); }

 private:
  friend class ObjectBuilder;
  struct Pending {
    std::string id;
    std::function<void(GameObject*)> assign;
  };
  std::map<std::string, GameObject*> ids_;
  std::vector<Pending> pending_;
  std::vector<std::string> problems_;
};

using ComponentReader = std::function<void(GameObject&, const nlohmann::json& fields, LinkContext&)>;

class ComponentReaders {
 public:
  void add(const std::string& type, ComponentReader reader) { readers_[type] = std::move(reader); }
  const ComponentReader* find(const std::string& type) const {
    auto it = readers_.find(type);
    return it == readers_.end() ? nullptr : &it->second;
  }

 private:
  std::map<std::string, ComponentReader> readers_;
};

struct BuildResult {
  GameObject* root = nullptr;
  std::vector<std::string> problems;  // unknown component types, bad links, malformed fields
};

class ObjectBuilder {
 public:
  explicit ObjectBuilder(const ComponentReaders& readers) : readers_(readers) {}
  // Builds the hierarchy under `parent` inside one lifecycle batch. A node that is not an object
  // yields no root and a problem; a bad part of a node is skipped and reported.
  BuildResult build(const nlohmann::json& node, GameObject* parent = nullptr) const;

 private:
  GameObject* build_node(const nlohmann::json& node, GameObject* parent, LinkContext& ctx, int depth) const;
  const ComponentReaders& readers_;
};

// Reads helpers for readers: a field of the wanted type and range, or the fallback.
float read_float(const nlohmann::json& j, const char* key, float fallback);
int read_int(const nlohmann::json& j, const char* key, int fallback);
bool read_bool(const nlohmann::json& j, const char* key, bool fallback);
std::string read_string(const nlohmann::json& j, const char* key, const std::string& fallback = {});
Vec3 read_vec3(const nlohmann::json& j, const char* key, Vec3 fallback);
Vec2 read_vec2(const nlohmann::json& j, const char* key, Vec2 fallback);
Color read_color(const nlohmann::json& j, const char* key, Color fallback);

}  // namespace engine::data
