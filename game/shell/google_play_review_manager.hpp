#pragma once
// The store's own rating sheet. Its review ticket is prepared once per run and is good for one
// launch, so the sheet shows at most once per run; every attempt pauses app-open ads, and the
// pause ends 15 seconds after the last one.

#include <optional>

#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"
#include "sdk/review/review_service.hpp"

class GooglePlayReviewManager : public engine::Component {
 public:
  // The live manager of the run; made (kept across scene loads) when the run has none yet.
  static GooglePlayReviewManager& Instance();
  static GooglePlayReviewManager* instance_or_null();

  bool EnableInAppReview = true;
  // 1: the star panel design; anything else: the plain one.
  int ReviewDialogType = 2;

  sdk::ReviewService* _reviewManager = nullptr;
  std::optional<sdk::ReviewTicket> _playReviewInfo;

  void loadData();
  // Whether the sheet is being launched.
  bool ShowRateUsDialog();

 protected:
  void on_created() override;

 private:
  void prepare();
  void launch(sdk::ReviewTicket ticket);
};
