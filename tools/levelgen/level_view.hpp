#pragma once
// A level file read back as the game would see it: every sprite and item with its place in the
// world, drawing order and collider, and every area with its pan boundary. The checks and the
// debug picture work on this view of the written file, not on the generator's own numbers.

#include <array>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "tools/levelgen/geometry.hpp"

namespace levelgen {

enum class Role { Backdrop, Item, Decor, Cloud, Other };

struct SpriteView {
  std::string sprite;
  std::string node;
  Role role = Role::Other;
  Placement world;
  int order = 0;
  std::size_t draw_rank = 0;  // position in hierarchy order: later draws over earlier on a tie
  bool active = true;         // in the hierarchy
  std::array<double, 4> color{1, 1, 1, 1};
};

struct ItemView {
  std::string name, id, tag;
  int area = -1;
  std::size_t sibling = 0;
  std::size_t sprite = 0;  // index into LevelView::sprites
  std::optional<Shape> collider;
  std::string icon;
  std::vector<std::string> frames;
  std::string taken_key;  // the grandparent's name, "_", the name and the sibling index
};

struct AreaView {
  std::string name, id;
  std::optional<Box> boundary;  // its box collider in the world (unturned)
  bool trigger = false;
  std::vector<std::string> findables;
  std::string clouds;
};

struct LevelView {
  nlohmann::json root;
  std::map<std::string, const nlohmann::json*> nodes_by_id;
  std::map<std::string, std::size_t> items_by_id;
  std::vector<SpriteView> sprites;
  std::vector<ItemView> items;
  std::vector<AreaView> areas;        // in child order of the root
  std::vector<std::string> problems;  // what could not be read

  const nlohmann::json* component(const nlohmann::json& node, const std::string& type) const;
  // Whether item a is drawn, and picked, in front of item b.
  bool in_front(const SpriteView& a, const SpriteView& b) const {
    return a.order != b.order ? a.order > b.order : a.draw_rank > b.draw_rank;
  }
};

LevelView read_level(const nlohmann::json& document);

}  // namespace levelgen
