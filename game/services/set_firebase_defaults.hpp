#pragma once
// The game's tuning values as ByteBrew delivers them: one text field per key, set to the built-in
// default at construction and parsed by its getter on every read, so a bad value only affects the
// getters that read it.

#include <string>

#include "engine/core/component.hpp"
#include "game/services/firebase_manager.hpp"
#include "game/services/tuning_table.hpp"

// The tuning values as text, one field per key, at their built-in defaults.
struct TuningValues {
#define FINDABLES_TUNING_FIELD(key, getter, type, reading, built_in, fallback) std::string key = built_in;
  FINDABLES_TUNING_TABLE(FINDABLES_TUNING_FIELD)
#undef FINDABLES_TUNING_FIELD
};

class SetFirebaseDefaults : public engine::Component, public TuningValues {
 public:
  // The live instance; a bare one is made (and kept across scene changes) when none exists yet.
  static SetFirebaseDefaults& instance();
  static SetFirebaseDefaults* instance_or_null();

  // One getter per tuning key, parsing its field on every call.
#define FINDABLES_TUNING_GETTER(key, getter, type, reading, built_in, fallback) type getter() const;
  FINDABLES_TUNING_TABLE(FINDABLES_TUNING_GETTER)
#undef FINDABLES_TUNING_GETTER

  // Hooks handed to the remote-configuration services.
  void setFirebaseRemoteDefaults(FirebaseManager::RemoteDefaults& defaults);
  void fetchFirebaseRemoveValues();
  void BtyeBrewRemoteSuccessMethod();

 protected:
  void on_created() override;
  void on_first_frame() override;
  void on_destroyed() override;
};
