#include "sdk/ads/ad_networks.hpp"

namespace sdk {

AdNetworks::AdNetworks(engine::Engine& engine)
    : answers_(engine), admob_rewarded_(engine, "admob", answers_), max_rewarded_(engine, "max", answers_) {}

RewardedAdUnit* AdNetworks::rewarded(const std::string& network) {
  if (network == "admob") return &admob_rewarded_;
  if (network == "max") return &max_rewarded_;
  return nullptr;
}

RewardedAdUnit* AdNetworks::showing() {
  for (RewardedAdUnit* unit : {&admob_rewarded_, &max_rewarded_})
    if (unit->showing()) return unit;
  return nullptr;
}

nlohmann::json AdNetworks::describe() const {
  return {{"admob", {{"rewarded", admob_rewarded_.describe()}}},
          {"max", {{"rewarded", max_rewarded_.describe()}}}};
}

}  // namespace sdk
