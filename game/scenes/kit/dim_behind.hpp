#pragma once
// The dimming layer behind a dialog that shrinks away when it closes: the layer covers the
// whole screen while the dialog shows and fades out as the dialog shrinks, rather than shrinking
// with it. It stays active itself and only changes its picture's alpha, so it never needs
// showing or hiding.

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class GameObject;
}

namespace kit {

class DimBehind : public engine::Component {
 public:
  engine::Ref<engine::GameObject> dialog;
  // The layer's alpha while the dialog shows at full size.
  float alpha = 0.6f;

  void apply();

 protected:
  void on_late_frame() override { apply(); }
};

}  // namespace kit
