#pragma once
// The per-level funnel of what one service was sent: how often each level was started,
// completed and failed (by reason), the median time a completion took, and the power-ups used
// and ads paid for while it was the current level. Levels are told apart by type and number,
// as the events carry them.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/analytics/stored_event.hpp"

namespace sdk {

struct LevelFunnel {
  std::string type;
  long long number = 0;
  int starts = 0;
  int completions = 0;
  int skips = 0;
  std::map<std::string, int> failures;  // by reason
  std::vector<double> completion_seconds;
  int power_ups = 0;
  int ads = 0;

  int failure_count() const;
  // None when no completion reported its time.
  std::optional<double> median_completion_seconds() const;
};

class FunnelBuilder {
 public:
  // The service whose events are counted: every event fans out to several, and only one of
  // them should be counted. ByteBrew's events carry the time taken.
  explicit FunnelBuilder(std::string service = "bytebrew") : service_(std::move(service)) {}
  void add(const StoredEvent& event);
  // By level type, then number.
  std::vector<LevelFunnel> levels() const;

 private:
  LevelFunnel* level_of(const StoredEvent& event);
  std::string service_;
  std::map<std::pair<std::string, long long>, LevelFunnel> levels_;
};

}  // namespace sdk
