#include "sdk/ads/ad_networks.hpp"

#include "engine/core/engine.hpp"
#include "sdk/ads/interstitial_units.hpp"

namespace sdk {

AdNetworks::AdNetworks(engine::Engine& engine)
    : engine_(engine),
      answers_(engine),
      admob_rewarded_(engine, "admob", answers_),
      max_rewarded_(engine, "max", answers_) {}

RewardedAdUnit* AdNetworks::rewarded(const std::string& network) {
  if (network == "admob") return &admob_rewarded_;
  if (network == "max") return &max_rewarded_;
  return nullptr;
}

ShownAd* AdNetworks::showing() {
  for (RewardedAdUnit* unit : {&admob_rewarded_, &max_rewarded_})
    if (unit->showing()) return unit;
  return engine_.service<InterstitialUnits>().showing();
}

nlohmann::json AdNetworks::describe() const {
  const auto& units = engine_.service<InterstitialUnits>();
  return {{"admob",
           {{"rewarded", admob_rewarded_.describe()},
            {"interstitial", units.admob.describe()},
            {"rewarded_interstitial", units.admob_rewarded_interstitial.describe()}}},
          {"max",
           {{"rewarded", max_rewarded_.describe()},
            {"interstitial", units.max.describe()},
            {"double_interstitial", units.max_double.describe()}}}};
}

}  // namespace sdk
