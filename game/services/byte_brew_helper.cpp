#include "game/services/byte_brew_helper.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "game/ads/orvanta.hpp"

namespace {
engine::Ref<ByteBrewHelper> live_helper;
constexpr const char* prefix = "Orvanta BB:: ";
void bb_log(const std::string& text) { engine::log::info(prefix + text); }
}  // namespace

ByteBrewHelper* ByteBrewHelper::Instance() { return live_helper.get(); }

bool ByteBrewHelper::switched_off() const {
  const Orvanta* orvanta = Orvanta::instance_or_null();
  return orvanta && !orvanta->EnableByteBrew;
}

void ByteBrewHelper::on_created() {
  if (!live_helper) live_helper = this;
}

void ByteBrewHelper::on_destroyed() {
  if (live_helper.get() == this) live_helper = nullptr;
}

void ByteBrewHelper::on_first_frame() {}

void ByteBrewHelper::setRemoteConfigOnSuccess(std::function<void()> SuccessMethod) {
  customRemoteValuesMethod = std::move(SuccessMethod);
}

void ByteBrewHelper::fetchByteBrewRemoteConfig() { bb_log("Remote fetch failed. Retrying..."); }

bool ByteBrewHelper::isByteBrewInitialized() { return false; }

void ByteBrewHelper::on_remote_configs_updated() {}

engine::Routine ByteBrewHelper::retry_after_delay() { co_return; }

std::string ByteBrewHelper::current_day() const { return "0"; }

void ByteBrewHelper::logEvent(const std::string&) {}
void ByteBrewHelper::logCustomEvent(const std::string&, const std::string&, const std::string&) {}
void ByteBrewHelper::logLevelProgression(FirebaseManager::LevelStatus, FirebaseManager::LevelType, int,
                                         FirebaseManager::LevelFailReason) {}
void ByteBrewHelper::logPowerUpUsage(FirebaseManager::PowerUpNames, const std::string&) {}
void ByteBrewHelper::AdWatched(FirebaseManager::AdFormats) {}
void ByteBrewHelper::ResetAds() {}
double ByteBrewHelper::TimeTakenInSeconds() const { return 0; }
