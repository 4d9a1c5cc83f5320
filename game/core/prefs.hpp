#pragma once
// The run's settings store as the game scripts use it: read and written at the moment a value is
// needed, never cached.

#include <string_view>

#include "engine/store/settings_store.hpp"

namespace prefs {

inline engine::store::SettingsStore& store() { return engine::store::settings(); }
inline int get_int(std::string_view key, int fallback = 0) { return store().get_int(key, fallback); }
inline void set_int(std::string_view key, int value) { store().set_int(key, value); }
inline float get_float(std::string_view key, float fallback = 0) { return store().get_float(key, fallback); }
inline void set_float(std::string_view key, float value) { store().set_float(key, value); }
inline bool has(std::string_view key) { return store().has_key(key); }
inline void remove(std::string_view key) { store().delete_key(key); }
inline void save() { store().save(); }
// Writes `value` only when the key is absent; returns the stored value.
inline int ensure_int(std::string_view key, int value) {
  if (!has(key)) set_int(key, value);
  return get_int(key, value);
}
inline void add_int(std::string_view key, int delta, int absent = 0) {
  set_int(key, get_int(key, absent) + delta);
}

inline bool tutorial_played() { return get_int("TutorialPlayed") == 1; }
inline bool sound_on() { return get_int("Sound") == 1; }

}  // namespace prefs
