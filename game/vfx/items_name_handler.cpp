/*
 * Turns a sprite's name into the text shown to the player by searching it for the listed names,
 * which LoadNames fills from JSON.
 */
#include "game/vfx/items_name_handler.hpp"

#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/json/outside.hpp"

std::string ItemsNameHandler::FirstCharToUpper(const std::string& input) {
  if (input.empty()) return {};
  std::string out = input;
  // The cast is needed because std::toupper is undefined for negative char values other than EOF.
  out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
  return out;
}

std::string ItemsNameHandler::GetStringFromList(const std::string& str) const {
  std::string result = str;
  for (const auto& name : allNames) {
    // An empty name is found in every string, so it would match every item. With "bear" and then
    // "teddy" listed, "teddy_bear" matches both and gives "Teddy".
    if (name.empty() || str.find(name) == std::string::npos) continue;
    const auto display = displayNames.find(name);
    result = FirstCharToUpper(display != displayNames.end() ? display->second : name);
    engine::log::info("Returned String is " + result);
  }
  return result;
}

bool ItemsNameHandler::LoadNames(const std::string& json_text) {
  const auto document = engine::json::parse_outside(json_text);
  if (document.is_discarded() || !document.is_object()) {
    engine::log::error(
        "Item names: the friendly names document is not a JSON object; item names are shown as they are");
    return false;
  }
  std::vector<std::string> names;
  std::map<std::string, std::string> displays;
  for (const auto& [name, display] : document.items()) {
    // A name whose value is not a string is still listed and is shown by its own name.
    names.push_back(name);
    if (display.is_string()) displays[name] = display.get<std::string>();
  }
  allNames = std::move(names);
  displayNames = std::move(displays);
  return true;
}
