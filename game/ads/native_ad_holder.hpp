#pragma once
// The native-ad display the game places in its interface: it loads its ad from the native-ads
// package as soon as it is first shown, lays the ad's parts out as a card of the game's own kit
// (marked as a test ad), refreshes it with the package, and raises loaded, failed, clicked and
// paid. A tap on the card's button is the player's click.

#include <memory>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "sdk/ads/paid_records.hpp"

namespace sdk {
class NativeAdUnit;
}

class NativeAdHolder : public engine::Component {
 public:
  NativeAdHolder();
  ~NativeAdHolder() override;

  engine::Event<> adLoaded;
  engine::Event<const std::string&> adFailed;
  engine::Event<> adClicked;
  engine::Event<const sdk::AdMobPaidValue&> adPaid;

  std::string unitId = "findables-admob-native";
  bool hasAd() const;

 protected:
  void on_first_frame() override;
  void on_destroyed() override;

 private:
  void lay_out();

  std::unique_ptr<sdk::NativeAdUnit> unit_;
};
