#pragma once
// The names the info popup shows for an item: the last listed friendly name that a sprite's
// name contains. Listed names may map to a display text; without one the name itself is shown,
// first letter in upper case.

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "game/core/run_scoped.hpp"

class ItemsNameHandler : public engine::Component {
 public:
  static inline RunScoped<ItemsNameHandler*> Instance;

  std::vector<std::string> allNames;
  std::map<std::string, std::string> displayNames;

  // Every name of `allNames` that `str` contains is a match; the last listed one wins. No match
  // gives `str` back unchanged. The test is case-sensitive.
  std::string GetStringFromList(const std::string& str) const;
  static std::string FirstCharToUpper(const std::string& input);

  // Reads a JSON object of item name → display name into both lists, in key order. A missing or
  // malformed document logs one line and leaves the lists as they were; false then.
  bool LoadNames(const std::string& json_text);

 protected:
  void on_created() override { Instance = this; }
  void on_destroyed() override {
    if (Instance == this) Instance = nullptr;
  }
};
