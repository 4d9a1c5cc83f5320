/*
 * Folds a stream of stored events into per-level counts. FunnelBuilder::add drops other services
 * and unrelated names, finds the level through level_of and bumps one counter; levels then copies
 * the totals out. The order of events does not affect the counts, and a level appears as soon as
 * any counted event names it, even without a start.
 */
#include "sdk/analytics/level_funnel.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace sdk {

namespace {

// The entire text must be a number that fits: "12" passes, while "12.5", "12 " and an empty value
// give none.
std::optional<long long> whole(const StoredParam* p) {
  if (!p) return std::nullopt;
  long long v = 0;
  const auto [end, ec] = std::from_chars(p->value.data(), p->value.data() + p->value.size(), v);
  if (ec != std::errc() || end != p->value.data() + p->value.size()) return std::nullopt;
  return v;
}

// A time the report can use: finite and not negative.
std::optional<double> seconds(const StoredParam* p) {
  if (!p) return std::nullopt;
  double v = 0;
  const auto [end, ec] = std::from_chars(p->value.data(), p->value.data() + p->value.size(), v);
  // from_chars accepts "inf" and "nan", hence the finite test.
  if (ec != std::errc() || end != p->value.data() + p->value.size() || !std::isfinite(v) || v < 0)
    return std::nullopt;
  return v;
}

}  // namespace

int LevelFunnel::failure_count() const {
  int n = 0;
  for (const auto& [reason, count] : failures) n += count;
  return n;
}

std::optional<double> LevelFunnel::median_completion_seconds() const {
  if (completion_seconds.empty()) return std::nullopt;
  // A copy, because nth_element reorders its input and this method is const.
  std::vector<double> sorted = completion_seconds;
  const std::size_t mid = sorted.size() / 2;
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(mid), sorted.end());
  if (sorted.size() % 2) return sorted[mid];
  const double upper = sorted[mid];
  // After nth_element nothing before mid exceeds the upper value, so the largest there is the
  // other middle one. For 10, 40, 20, 30, upper is 30, lower is 20 and the median 25.
  const double lower = *std::max_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(mid));
  return (lower + upper) / 2;
}

LevelFunnel* FunnelBuilder::level_of(const StoredEvent& event) {
  const auto number = whole(event.param("LevelNo"));
  const StoredParam* type = event.param("LevelType");
  // Events sent before any level started carry -1; they belong to no level.
  if (!number || *number < 0 || !type) return nullptr;
  // Creates the level on first sight, so add filters names before calling this. Map entries do not
  // move, so the pointer stays valid as levels are added.
  LevelFunnel& level = levels_[{type->value, *number}];
  level.type = type->value;
  level.number = *number;
  return &level;
}

void FunnelBuilder::add(const StoredEvent& event) {
  if (event.service != service_) return;
  const std::string& name = event.name;
  if (name != "LevelStart" && name != "LevelComplete" && name != "LevelFailed" && name != "LevelSkip" &&
      name != "PowerUpUsed" && name != "AdPaid")
    return;
  LevelFunnel* level = level_of(event);
  if (!level) return;
  if (name == "LevelStart") {
    ++level->starts;
  } else if (name == "LevelComplete") {
    ++level->completions;
    // A completion without a usable time still counts, so there can be fewer times than
    // completions.
    if (const auto t = seconds(event.param("TimeTaken"))) level->completion_seconds.push_back(*t);
  } else if (name == "LevelFailed") {
    const StoredParam* reason = event.param("FailReason");
    if (!reason) reason = event.param("LevelFailReason");
    ++level->failures[reason ? reason->value : "unknown"];
  } else if (name == "LevelSkip") {
    ++level->skips;
  } else if (name == "PowerUpUsed") {
    ++level->power_ups;
  } else {
    ++level->ads;
  }
}

std::vector<LevelFunnel> FunnelBuilder::levels() const {
  std::vector<LevelFunnel> out;
  out.reserve(levels_.size());
  // Numbers sort as numbers within a type, so 2 comes before 10.
  for (const auto& [key, level] : levels_) out.push_back(level);
  return out;
}

}  // namespace sdk
