#pragma once
// The placement-document switches owned by the banner and app-open managers. They are kept per
// run, apart from the managers' scene objects, because the document is applied before those
// objects exist and again when remote configuration arrives. (The review manager is a kept object
// made on first use, so it holds its own.)

#include "game/ads/admob_banners.hpp"

class OpenAdsManager {
 public:
  static OpenAdsManager& Instance();
  bool preLoadOpenAd = false;
};
