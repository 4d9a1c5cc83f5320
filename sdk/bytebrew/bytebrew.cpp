/*
 * Answers initialisation and remote config loads through the main-thread queue, and writes custom,
 * progression and ad events straight to the event log under "bytebrew". The parts are independent:
 * neither events nor config loads check initialized_. Config reads come from configs_, which stays
 * an empty object until the first load is delivered, so earlier reads give the caller's fallback.
 */
#include "sdk/bytebrew/bytebrew.hpp"

#include "engine/core/engine.hpp"
#include "sdk/analytics/event_log.hpp"
#include "sdk/core/main_thread_queue.hpp"

namespace sdk {

namespace {
constexpr double default_init_seconds = 1.0;

const char* progression_name(ProgressionType t) {
  switch (t) {
    case ProgressionType::Started: return "started";
    case ProgressionType::Completed: return "completed";
    case ProgressionType::Failed: return "failed";
  }
  // Reached only by a value outside the enumerators, such as a cast integer.
  return "started";
}

const char* ad_type_name(ByteBrewAdType t) {
  switch (t) {
    case ByteBrewAdType::Interstitial: return "Interstitial";
    case ByteBrewAdType::Reward: return "Reward";
    case ByteBrewAdType::Banner: return "Banner";
  }
  return "Interstitial";
}
}  // namespace

ByteBrew::ByteBrew(engine::Engine& engine) : engine_(engine), profile_(engine, "bytebrew") {}

void ByteBrew::initialize() {
  // A failed attempt leaves both flags false, so the next call gets through and is counted. Calls
  // turned away here do not raise attempts_.
  if (initialized_ || initializing_) return;
  initializing_ = true;
  ++attempts_;
  const bool ok = profile_.network_reachable() && !profile_.flag("fail");
  engine_.service<MainThreadQueue>().post_after(profile_.seconds("init_seconds", default_init_seconds),
                                                [this, ok] {
                                                  initializing_ = false;
                                                  initialized_ = ok;
                                                });
}

void ByteBrew::remote_configs_updated(std::function<void()> updated) {
  // The values are copied at the time of the request; a profile change made before delivery shows
  // only after another load.
  nlohmann::json served = profile_.values();
  engine_.service<MainThreadQueue>().post_after(
      profile_.answer_latency(), [this, served = std::move(served), updated = std::move(updated)]() mutable {
        // The whole set is replaced, so a key no longer served goes back to its fallback. This
        // happens before the callback, which can therefore read the new values.
        configs_ = std::move(served);
        if (updated) updated();
      });
}

std::string ByteBrew::get_remote_config_for_key(const std::string& key, const std::string& fallback) const {
  auto it = configs_.find(key);
  // A key served as null is still found and gives an empty text, not the fallback; a served number
  // 5 gives "5".
  return it == configs_.end() ? fallback : remote_text(*it);
}

void ByteBrew::new_custom_event(const std::string& name, const EventParams& parameters) {
  engine_.service<EventLog>().record("bytebrew", name, parameters);
}

void ByteBrew::new_progression_event(ProgressionType type, const std::string& environment,
                                     const std::string& stage) {
  engine_.service<EventLog>().record(
      "bytebrew", "progression",
      {{"type", progression_name(type)}, {"environment", environment}, {"stage", stage}});
}

void ByteBrew::track_ad_event(ByteBrewAdType type, const std::string& location) {
  engine_.service<EventLog>().record("bytebrew", "ad_event",
                                     {{"type", ad_type_name(type)}, {"location", location}});
}

}  // namespace sdk
