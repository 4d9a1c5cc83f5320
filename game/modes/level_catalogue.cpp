/*
 * Builds the list of levels from the catalogue resource and answers queries by kind and challenge
 * mode. The constructor first reads the entries, leaving out those it cannot use, and then loads
 * each level's own record for its display name and picture. When the catalogue cannot be read, the
 * built-in order supplies the names instead. The queries return copies in catalogue order, so
 * changing a result does not alter the catalogue.
 */
#include "game/modes/level_catalogue.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/resources/resources.hpp"
#include "game/modes/level_order.hpp"
#include "game/modes/level_record_reader.hpp"
#include "game/services/set_firebase_defaults.hpp"

namespace {

using nlohmann::json;

engine::Color tint_from(const json& entry) {
  const auto it = entry.find("cardTint");
  // A tint is used as a whole or not at all: a missing list, a length other than three or one
  // fractional channel such as 0.5 gives white.
  if (it == entry.end() || !it->is_array() || it->size() != 3) return engine::Color::white();
  for (const auto& channel : *it)
    if (!channel.is_number_integer()) return engine::Color::white();
  return engine::Color::rgba8((*it)[0].get<int>(), (*it)[1].get<int>(), (*it)[2].get<int>());
}

CatalogueLevel named(std::string name) {
  CatalogueLevel level;
  // The path is built before the name is moved away; in the opposite order it could lose the name.
  // "abc" gives "levels/abc".
  level.path = "levels/" + name;
  level.name = std::move(name);
  return level;
}

std::string text_or_empty(const json& entry, const char* key) {
  const auto it = entry.find(key);
  // A value of another type counts as absent, because get<std::string>() would throw on it.
  return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A challenge level names its mode; a special one also its countdown, which must be a positive
// number of seconds.
bool read_challenge(const json& entry, CatalogueLevel& level) {
  level.challengeMode = text_or_empty(entry, "mode");
  level.description = text_or_empty(entry, "description");
  if (level.challengeMode != "Special" && level.challengeMode != "Hard") {
    engine::log::error("Level catalogue: challenge level " + level.name + " names no mode (Special or Hard) and is left out");
    return false;
  }
  const auto time = entry.find("totalTime");
  // A time outside the range, such as 0 or 4000, is passed over and totalTime keeps its earlier
  // value. A Hard level is accepted that way, while a Special level still without a positive time
  // gets 60 below.
  if (time != entry.end() && time->is_number() && time->get<double>() > 0 && time->get<double>() <= 3600)
    level.totalTime = time->get<float>();
  if (level.challengeMode == "Special" && level.totalTime <= 0) {
    engine::log::error("Level catalogue: special level " + level.name + " needs a totalTime of 1 to 3600 seconds; 60 are used");
    level.totalTime = 60;
  }
  return true;
}

std::vector<CatalogueLevel> listed_levels(const std::optional<std::string>& text) {
  std::vector<CatalogueLevel> levels;
  // With exceptions turned off, malformed text parses to a discarded value. That is not an object,
  // so it takes the same fallback as a missing resource.
  const json document = text ? json::parse(*text, nullptr, false) : json();
  const auto list = document.is_object() ? document.find("levels") : document.end();
  if (!document.is_object() || list == document.end() || !list->is_array()) {
    engine::log::error(std::string("Level catalogue ") + LevelCatalogue::path +
                       " is missing or unreadable; the built-in level order is used");
    // Levels from the built-in order get just a name and a path here; their kind, tint and
    // challenge fields keep the defaults.
    for (const auto& name : split_level_order(TuningValues().LevelOrder)) levels.push_back(named(name));
    return levels;
  }
  for (const auto& entry : *list) {
    const auto name = entry.is_object() ? entry.find("name") : entry.end();
    if (!entry.is_object() || name == entry.end() || !name->is_string()) {
      engine::log::error(std::string("Level catalogue ") + LevelCatalogue::path +
                         ": an entry without a name is left out");
      continue;
    }
    CatalogueLevel level = named(name->get<std::string>());
    const auto kind = entry.find("kind");
    const std::string kind_name =
        kind != entry.end() && kind->is_string() ? kind->get<std::string>() : "Regular";
    level.kind = enum_named(kind_name, LevelKind::Regular);
    // An unknown name falls back to Regular, so turning the kind back into text exposes it:
    // "Regluar" becomes "Regular", differs and is left out. An entry with no kind, or one that is
    // not text, was already read as "Regular" and passes.
    if (member_name(level.kind) != kind_name) {
      engine::log::error("Level catalogue: " + level.name + " has the unknown kind \"" + kind_name +
                         "\" and is left out");
      continue;
    }
    level.cardTint = tint_from(entry);
    // The challenge fields are read for challenge levels alone, and a level whose mode is rejected
    // never reaches the list.
    if (level.kind == LevelKind::Challenge && !read_challenge(entry, level)) continue;
    levels.push_back(level);
  }
  return levels;
}

}  // namespace

LevelCatalogue::LevelCatalogue(engine::Engine& engine) {
  auto& resources = engine.service<engine::Resources>();
  levels_ = listed_levels(resources.load_now(path));
  for (auto& level : levels_) {
    // A level without a record stays in the list, so the positions of the levels after it do not
    // shift.
    const auto record = read_level_record(resources.load_now(level.path));
    if (!record) {
      engine::log::error("Level " + level.name + ": " + level.path +
                         " is missing or has no level record; its card shows the level name");
    }
    // An empty display name in the record is treated like a missing record: the catalogue name is
    // shown.
    level.displayName = record && !record->displayName.empty() ? record->displayName : level.name;
    level.picture = record ? record->picture : "";
  }
}

std::vector<CatalogueLevel> LevelCatalogue::of_kind(LevelKind kind) const {
  std::vector<CatalogueLevel> found;
  for (const auto& level : levels_)
    if (level.kind == kind) found.push_back(level);
  return found;
}

std::vector<CatalogueLevel> LevelCatalogue::challenges(const std::string& mode) const {
  std::vector<CatalogueLevel> found;
  // The mode is compared exactly, capitals included: "special" does not find the levels marked
  // "Special".
  for (const auto& level : of_kind(LevelKind::Challenge))
    if (level.challengeMode == mode) found.push_back(level);
  return found;
}

std::vector<LevelPathAndNames> LevelCatalogue::paths(LevelKind kind) const {
  std::vector<LevelPathAndNames> found;
  // The order is that of of_kind, so the same index names the same level in both results.
  for (const auto& level : of_kind(kind)) found.push_back({level.name, level.path});
  return found;
}
