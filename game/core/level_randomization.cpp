#include "game/core/level_randomization.hpp"

#include <nlohmann/json.hpp>

std::string to_json(const LevelRandomization& value) { return nlohmann::json{{"order", value.order}}.dump(); }

LevelRandomization level_randomization_from_json(const std::string& text) {
  LevelRandomization out;
  const auto doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object() || !doc.contains("order") || !doc["order"].is_array()) return out;
  for (const auto& entry : doc["order"])
    if (entry.is_number_integer()) out.order.push_back(entry.get<int>());
  return out;
}
