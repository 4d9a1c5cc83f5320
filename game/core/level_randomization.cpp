/*
 * Turns a play order into JSON text and back, dropping whatever is not an integer on the way in.
 */
#include "game/core/level_randomization.hpp"

#include <nlohmann/json.hpp>

#include "engine/json/outside.hpp"

std::string to_json(const LevelRandomization& value) { return nlohmann::json{{"order", value.order}}.dump(); }

LevelRandomization level_randomization_from_json(const std::string& text) {
  LevelRandomization out;
  const auto doc = engine::json::parse_outside(text);
  if (!doc.is_object() || !doc.contains("order") || !doc["order"].is_array()) return out;
  // Order is kept and other entries are skipped: [3, "x", 1.5, 7] reads as 3, 7.
  for (const auto& entry : doc["order"])
    if (entry.is_number_integer()) out.order.push_back(entry.get<int>());
  return out;
}
