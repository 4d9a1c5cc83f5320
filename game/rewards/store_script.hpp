#pragma once
// The store panel of the home screen: the daily shop and what the player owns. Each time it
// shows, its content glides so that the daily shop is in view.

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

class contentViewHandlerScript;

class storeScript : public engine::Component {
 public:
  engine::Ref<contentViewHandlerScript> contentScript;
  engine::Ref<engine::ui::RectTransform> target;
  // The power-ups the player owns, as the store shows them.
  engine::Ref<engine::ui::Text> compassCount, magnifierCount, timerCount;

  void closeStore();
  void ShowOwnedCounts();

 protected:
  void on_shown() override;

 private:
  engine::Routine bring_shop_into_view();
};
