#pragma once
// The placement-document switches owned by the banner and app-open managers. They are kept per
// run, apart from the managers' scene objects, because the document is applied before those
// objects exist and again when remote configuration arrives. (The review manager is a kept object
// made on first use, so it holds its own.)

namespace engine {
class Engine;
}

class AdmobBanners {
 public:
  static AdmobBanners& Instance();
  bool AreExpandableBanner = false;
};

class OpenAdsManager {
 public:
  static OpenAdsManager& Instance();
  bool preLoadOpenAd = false;
};
