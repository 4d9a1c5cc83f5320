#pragma once
// The tracking-permission pre-prompt, in a portrait and a landscape variant. It matters only on
// platforms that ask for tracking permission; elsewhere scene data leaves it out.

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class GameObject;
}

class ATTDialog : public engine::Component {
 public:
  void OKClicked();
  void AuthorizationTrackingReceived(int status);

  engine::Ref<engine::GameObject> portrait;
  engine::Ref<engine::GameObject> landscape;

 protected:
  void on_first_frame() override;
};

// Decides differently from ATTDialog for upside-down portrait and landscape-right, as shipped.
class CustomATT : public engine::Component {
 public:
  engine::Ref<engine::GameObject> portait;
  engine::Ref<engine::GameObject> landscape;

 protected:
  void on_first_frame() override;
};
