/*
 * Keeps countdowns in the settings store under a prefix plus an id, where `load_or_create` answers
 * a first request with a new saved record and later ones with the stored one, and
 * `TimerManagerForSlots` wraps the result for chests.
 */
#include "game/rewards/timer_managers.hpp"

#include "game/core/prefs.hpp"

std::string CountdownKeys::record_key(int id) const { return std::string(record_prefix_) + std::to_string(id); }
std::string CountdownKeys::started_key(int id) const { return std::string(started_prefix_) + std::to_string(id); }

// True for a damaged record as well, since the text is not parsed here; `get` may still return
// nothing.
bool CountdownKeys::has(int id) const { return prefs::has(record_key(id)); }

std::optional<CountdownRecord> CountdownKeys::get(int id) const {
  const auto key = record_key(id);
  if (!prefs::has(key)) return std::nullopt;
  return parse_countdown(prefs::store().get_string(key), key);
}

void CountdownKeys::save(const CountdownRecord& record, int id) const {
  prefs::store().set_string(record_key(id), record.to_text());
}

void CountdownKeys::remove(int id) const { prefs::remove(record_key(id)); }

CountdownRecord CountdownKeys::load_or_create(int id, stored_time::Span from_now) const {
  // A stored record wins and `from_now` is ignored: asking for 60 seconds on a chest that already
  // has a readable record does not restart it.
  if (auto stored = get(id)) return *stored;
  prefs::set_int(started_key(id), 1);
  CountdownRecord made(stored_time::now() + from_now);
  save(made, id);
  prefs::save();
  return made;
}

void TimerManagerForSlots::setTime(int ID, int time) {
  _Time = TimeStruct(chest_countdowns.load_or_create(ID, std::chrono::seconds{time}));
}

std::optional<TimeStruct> TimerManagerForSlots::GetChest(int id) const {
  auto record = chest_countdowns.get(id);
  return record ? std::optional<TimeStruct>(TimeStruct(*record)) : std::nullopt;
}
