#pragma once
// A paid impression kept back until the analytics services are switched on: app-open ads shown
// during the splash earn money before attribution and ByteBrew run. Exactly one of the two network
// records is set for a record that can be sent.

#include <optional>
#include <string>
#include <utility>

#include "game/services/firebase_manager.hpp"
#include "sdk/ads/paid_records.hpp"

template <class Placement>
class BasicAdData {
 public:
  BasicAdData(FirebaseManager::AdStatus status, FirebaseManager::AdFormats format, Placement placeholder,
              std::string subPlaceholder, std::optional<sdk::AdMobPaidValue> admobData,
              std::optional<sdk::MaxAdInfo> maxAdData)
      : AdStatus(status),
        AdFormat(format),
        PlaceholderName(placeholder),
        SubPlaceholder(std::move(subPlaceholder)),
        AdmobData(std::move(admobData)),
        MaxAdData(std::move(maxAdData)) {}

  FirebaseManager::AdStatus AdStatus;
  FirebaseManager::AdFormats AdFormat;
  Placement PlaceholderName;
  std::string SubPlaceholder;
  std::optional<sdk::AdMobPaidValue> AdmobData;
  std::optional<sdk::MaxAdInfo> MaxAdData;
};
