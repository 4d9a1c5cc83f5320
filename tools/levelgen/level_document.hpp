#pragma once
// Writes a laid-out level as the level resource the game loads (content/levels/FORMAT.md), and
// the item-name table the bar's info popup reads.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tools/levelgen/layout.hpp"
#include "tools/levelgen/theme.hpp"

namespace levelgen {

nlohmann::ordered_json level_document(const Theme& theme, const LevelLayout& layout);

// The exact bytes of a level file or name table: fixed key order, numbers rounded to 0.01, one
// line per leaf node and a final newline, so that the same theme always gives the same file.
std::string document_text(const nlohmann::ordered_json& document);

// Every item name of the themes with its friendly name, sorted by item name. Throws ThemeError
// when two themes give one item name different friendly names, or when the name look-up of the
// info popup would take one of an item's pictures for another item.
nlohmann::ordered_json friendly_names(const std::vector<Theme>& themes);

}  // namespace levelgen
