#pragma once
// Every power-up grant by video goes the same road: a rewarded video at placement `Default` with
// the power-up's sub-placement. A video that fails or is closed early grants nothing.

#include <functional>
#include <string>

namespace power_up_ads {

// Without the ad facade nothing happens.
void request(const std::string& sub_placement, std::function<void()> completed);

}  // namespace power_up_ads
