/*
 * Finds the level record by streaming JSON events instead of building a document. A stack holds
 * one entry for each open object or array, and an object's text members gather in its entry until
 * it closes. Any callback that returns false stops the parser, which is how a found record,
 * excessive depth and broken text all end the reading.
 */
#include "game/modes/level_record_reader.hpp"

#include <map>
#include <nlohmann/json.hpp>
#include <vector>

namespace {

using json = nlohmann::json;

// Level files nest a handful of levels before their record; anything far deeper is not one.
constexpr std::size_t max_depth = 64;

// Keeps the text members of every open object; the first object whose "type" is "LevelInfo"
// ends the reading.
class RecordFinder : public nlohmann::json_sax<json> {
 public:
  std::optional<LevelRecord> found;

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool string(string_t& value) override {
    // Text inside an array has no key and is skipped; a repeated key keeps its last text.
    if (!open_.empty() && open_.back().is_object) open_.back().texts[open_.back().key] = value;
    return true;
  }
  bool key(string_t& name) override {
    open_.back().key = name;
    return true;
  }
  bool start_object(std::size_t) override { return open(true); }
  bool start_array(std::size_t) override { return open(false); }
  bool end_array() override {
    open_.pop_back();
    return true;
  }
  bool end_object() override {
    auto& texts = open_.back().texts;
    // Checked when the object closes, so the record's members may come in any order. Looking up a
    // missing member this way yields an empty text.
    if (texts["type"] == "LevelInfo") {
      const std::string name = texts["levelName"];
      // Only an absent displayName falls back to the level name; one that is present but empty
      // stays empty.
      found = LevelRecord{name, texts.count("displayName") ? texts["displayName"] : name, texts["picture"]};
      return false;
    }
    open_.pop_back();
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

 private:
  struct Open {
    bool is_object;
    std::string key;
    std::map<std::string, std::string> texts;
  };
  bool open(bool is_object) {
    // The 65th nested object or array stops the parser, leaving no record.
    if (open_.size() >= max_depth) return false;
    open_.push_back({is_object, {}, {}});
    return true;
  }
  std::vector<Open> open_;
};

}  // namespace

std::optional<LevelRecord> read_level_record(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  RecordFinder finder;
  // The result is not a measure of success, since finding the record also stops the parser with
  // false; `found` tells the outcome.
  json::sax_parse(*text, &finder);
  return finder.found;
}
