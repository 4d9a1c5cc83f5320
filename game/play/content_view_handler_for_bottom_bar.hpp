#pragma once
// Centres a tapped icon of the hidden-item bar by sliding the bar's content.

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/tween/ease.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "game/core/run_scoped.hpp"

class contentViewHandlerForBottomBar : public engine::Component {
 public:
  static inline RunScoped<contentViewHandlerForBottomBar*> instance;

  // Closer than this, a tapped icon counts as centred already.
  static constexpr float snap_tolerance = 10;

  engine::Ref<engine::ui::RectTransform> contentRt;
  engine::Ref<engine::ui::ScrollRect> _scrollRect;
  bool isScrollBarHorizontal = true;

  void snapToPosition(engine::ui::RectTransform& targetObject);

  // Where the content must sit for `child` to stand at the viewport's origin, in the content's
  // parent space.
  engine::Vec2 centred_content_position(engine::ui::RectTransform& child) const;
  // Slides the content's local x there, keeping its y.
  void bring_into_view(engine::ui::RectTransform& child, double seconds, engine::tween::Ease ease) const;

 protected:
  void on_created() override {
    if (!instance) instance = this;
  }
  void on_destroyed() override {
    if (instance == this) instance = nullptr;
  }
};
