#pragma once
// The placement-document switches owned by the review, banner and app-open managers. They are
// kept per run, apart from the managers' scene objects, because the document is applied before
// those objects exist and again when remote configuration arrives.

namespace engine {
class Engine;
}

class GooglePlayReviewManager {
 public:
  static GooglePlayReviewManager& Instance();
  int ReviewDialogType = 2;
  bool EnableInAppReview = false;
};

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
