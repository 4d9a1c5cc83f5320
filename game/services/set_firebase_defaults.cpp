/*
 * Holds the game's tuning values as text and hands out typed readings of them. On its first frame
 * the component registers its hooks with the ad framework; when the ByteBrew hook runs, it copies
 * each key's remote text into the matching field, and the getters parse that text on each call.
 * Until then the fields keep their built-in defaults. The field list and the getters are both
 * expanded from the tuning table, so a new row reaches them together.
 */
#include "game/services/set_firebase_defaults.hpp"

#include <stdexcept>
#include <utility>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "game/ads/orvanta.hpp"
#include "game/services/live_instance.hpp"
#include "game/services/remote_text_parsing.hpp"
#include "sdk/bytebrew/bytebrew.hpp"

namespace {

engine::Ref<SetFirebaseDefaults> live_defaults;

// The tuning keys in the order ByteBrew values are applied.
const std::pair<const char*, std::string TuningValues::*> tuning_fields[] = {
#define FINDABLES_TUNING_KEY(key, getter, type, reading, built_in, fallback) {#key, &TuningValues::key},
    FINDABLES_TUNING_TABLE(FINDABLES_TUNING_KEY)
#undef FINDABLES_TUNING_KEY
};

// The tuning table names this function in its reading column, so its name and parameter order are
// part of what the table expands to. A bad text is logged again on every read.
int whole_or(const std::string& text, int fallback) {
  try {
    return parse_whole_number(text);
  } catch (const std::exception& e) {
    engine::log::error(e.what());
    return fallback;
  }
}

bool truth_or(const std::string& text, bool fallback) {
  try {
    return parse_truth_value(text);
  } catch (const std::exception& e) {
    engine::log::error(e.what());
    return fallback;
  }
}

// Text values are used as delivered.
std::string text_as_is(const std::string& text, const char*) { return text; }

}  // namespace

SetFirebaseDefaults& SetFirebaseDefaults::instance() {
  return live_instance_or_bare(live_defaults, "SetFirebaseDefaults");
}
SetFirebaseDefaults* SetFirebaseDefaults::instance_or_null() { return find_live_instance(live_defaults); }

// The first instance takes the slot and later ones leave it alone. Clearing is guarded the same
// way, so a duplicate's end does not unseat the live instance.
void SetFirebaseDefaults::on_created() {
  if (!live_defaults) live_defaults = this;
}

void SetFirebaseDefaults::on_destroyed() {
  if (live_defaults.get() == this) live_defaults = nullptr;
}

void SetFirebaseDefaults::on_first_frame() {
  Orvanta& orvanta = Orvanta::Instance();
  orvanta.setFirebaseRemoteFuntionsForGameLogic(
      [this](FirebaseManager::RemoteDefaults& defaults) { setFirebaseRemoteDefaults(defaults); },
      [this] { fetchFirebaseRemoveValues(); });
  orvanta.setByteFuntionsForGameLogic([this] { BtyeBrewRemoteSuccessMethod(); });
}

// The ItemCount row becomes GetItemCountValue() returning whole_or(ItemCount, 4). The fallback
// answers for unreadable text only: FirstLevelCount reads 70 from its built-in text, but 50 once
// that text is "abc".
#define FINDABLES_TUNING_GETTER(key, getter, type, reading, built_in, fallback) \
  type SetFirebaseDefaults::getter() const { return reading(key, fallback); }
FINDABLES_TUNING_TABLE(FINDABLES_TUNING_GETTER)
#undef FINDABLES_TUNING_GETTER

void SetFirebaseDefaults::setFirebaseRemoteDefaults(FirebaseManager::RemoteDefaults& defaults) {
  engine::log::info("customRemote");
  defaults["Var`"] = 1;
  defaults["Var1"] = 2;
  defaults["Var2"] = 3;
  defaults["Var3"] = 4;
  engine::log::info("customRemote End");
}

void SetFirebaseDefaults::fetchFirebaseRemoveValues() { engine::log::info("fetchRemoteValues"); }

void SetFirebaseDefaults::BtyeBrewRemoteSuccessMethod() {
  engine::log::info("fetchRemoteValuesBB");
  // Every key is read again, so a key that left the dashboard falls back to its built-in default.
  const TuningValues built_in;
  const sdk::ByteBrew& bytebrew = engine().service<sdk::ByteBrew>();
  // The pointer to member picks the same field in this object and in the fresh defaults, so each
  // key is paired with its own default.
  for (const auto& [key, field] : tuning_fields)
    this->*field = bytebrew.get_remote_config_for_key(key, built_in.*field);
}
