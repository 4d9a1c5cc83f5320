#pragma once
// The platform's own sheets over the game: the consent form of the consent service and the
// store's update prompt with its download progress. They belong to the services, not to the
// game's screens, so they live on a kept canvas and follow what the services report.

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

class ConsentFormPanel : public engine::Component {
 public:
  engine::Ref<engine::GameObject> form;

  void Consent();
  void DoNotConsent();

 protected:
  void on_created() override;
  void on_destroyed() override;

 private:
  engine::Event<bool>::Id listener_ = 0;
};

class UpdatePromptPanel : public engine::Component {
 public:
  engine::Ref<engine::GameObject> prompt;
  engine::Ref<engine::GameObject> download;
  engine::Ref<engine::ui::Image> downloadFill;
  engine::Ref<engine::ui::Text> downloadText;

  void Update();
  void NoThanks();

 protected:
  void on_created() override;
  void on_destroyed() override;

 private:
  void follow_service();
  engine::Event<>::Id listener_ = 0;
};
