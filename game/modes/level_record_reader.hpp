#pragma once
// The level record (the LevelInfo component) of a level file, for lists that show levels without
// loading them: the reading stops at the record, so a large level costs only its first lines.

#include <optional>
#include <string>

struct LevelRecord {
  std::string levelName;
  std::string displayName;  // the level name when the record has none
  std::string picture;
};

// None when there is no text, the text breaks off or nests too deep before the record, or it
// holds no record.
std::optional<LevelRecord> read_level_record(const std::optional<std::string>& text);
