#pragma once
// Where the lower bar sits: raised above a banner's room while the game's ads are on, on the
// screen's lower edge otherwise. Decided once, when the home screen is made.

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/rect_transform.hpp"

class LowerBarHandler : public engine::Component {
 public:
  // True: one bar, moved up by `requiredHeight` for a banner. False: the game uses one of two
  // bars, `PanelWithBanner` or `PanelWithoutBanner`, as the lower bar it shows and hides.
  bool isPanelPositionReset = true;
  engine::Ref<engine::ui::RectTransform> PanelWithBanner, PanelWithoutBanner;
  float requiredHeight = 0;
  // The home panels above the bar, whose lower edge follows it, and the strip that fills the
  // banner's room under it.
  engine::Ref<engine::ui::RectTransform> panelsAbove;
  engine::Ref<engine::GameObject> bannerRoom;

 protected:
  void on_created() override;
};
