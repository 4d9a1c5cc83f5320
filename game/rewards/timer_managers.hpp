#pragma once
// Keyed countdown stores: each creates a countdown under its key on the first request and
// reloads it on every later one, so a countdown runs on while the game is closed.
//
//   store                              record key    started marker    target when created
//   TimerManagerForDailyRewardSystem   "Day" + ID    "DayIsStarted"+ID  now + Day days
//   Time_Manager_for_Shop_System       "Day" + ID    "DayIsStarted"+ID  now + Day days
//   TimerManagerForSlots               "Chest" + ID  "IsStarted" + ID   now + time seconds
//
// A record that no longer reads (damaged, empty, written by something else) is logged once and
// treated as absent: the next request makes a fresh one over it.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.hpp"
#include "game/rewards/countdown_record.hpp"

class CountdownKeys {
 public:
  constexpr CountdownKeys(std::string_view record_prefix, std::string_view started_prefix)
      : record_prefix_(record_prefix), started_prefix_(started_prefix) {}

  std::string record_key(int id) const;
  std::string started_key(int id) const;

  bool has(int id) const;
  std::optional<CountdownRecord> get(int id) const;
  void save(const CountdownRecord& record, int id) const;
  void remove(int id) const;
  // The stored record, or a new one due `from_now` after this moment (marked started and saved).
  CountdownRecord load_or_create(int id, stored_time::Span from_now) const;

 private:
  std::string_view record_prefix_;
  std::string_view started_prefix_;
};

inline constexpr CountdownKeys day_countdowns{"Day", "DayIsStarted"};
inline constexpr CountdownKeys chest_countdowns{"Chest", "IsStarted"};

// The daily and shop stores share the "Day" keys and behave alike.
template <class Record>
class DayCountdownStore : public engine::Component {
 public:
  std::optional<Record> _Time;

  void setDay(int ID, int Day) {
    _Time = Record(day_countdowns.load_or_create(ID, std::chrono::days{Day}));
  }
  bool HasDay(int id) const { return day_countdowns.has(id); }
  void SaveDay(const Record& record, int id) const { day_countdowns.save(record, id); }
  std::optional<Record> GetDay(int id) const {
    auto record = day_countdowns.get(id);
    return record ? std::optional<Record>(Record(*record)) : std::nullopt;
  }
  void DeleteDay(int id) const { day_countdowns.remove(id); }
};

class TimerManagerForDailyRewardSystem : public DayCountdownStore<RewardTimeStruct> {};
class Time_Manager_for_Shop_System : public DayCountdownStore<RewardTimeStruct> {};

class TimerManagerForSlots : public engine::Component {
 public:
  std::optional<TimeStruct> _Time;

  void setTime(int ID, int time);
  bool HasDay(int id) const { return chest_countdowns.has(id); }
  void SaveChest(const TimeStruct& record, int id) const { chest_countdowns.save(record, id); }
  std::optional<TimeStruct> GetChest(int id) const;
  void DeleteDay(int id) const { chest_countdowns.remove(id); }
};
