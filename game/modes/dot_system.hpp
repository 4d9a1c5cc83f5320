#pragma once
// The home screen's new-content markers: a completed mission waiting to be claimed, the free
// shop slot not yet taken, the three modes not yet opened since the first level was completed,
// and the wheel once. Whatever changes a marker's condition asks for its refresh here.

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "game/core/run_scoped.hpp"

class DotSystem : public engine::Component {
 public:
  static inline RunScoped<DotSystem*> instance;

  engine::Ref<engine::GameObject> Dotfor_DailyTask, Dotfor_ShopManager, Dotfor_ChalangeModes, Dotfor_Hard_ChalangeModes,
      Dotfor_WordLevels, Dotfor_Spinner;

  void DotSystemfor_DailyTask();
  void DotSystemfor_ShopManager();
  void DotSystemfor_ChalangeMode();
  void DotSystemfor_Hard_ChalangeMode();
  void DotSystemfor_WordLevel();
  // Shows the wheel's marker the first time it is asked and hides it every time after.
  void DotSystemfor_Spinner();

  // Each through the live markers, when there are any.
  template <void (DotSystem::*refresh)()>
  static void refresh_live() {
    if (auto* dots = instance.get()) (dots->*refresh)();
  }

 protected:
  void on_created() override;
  void on_first_frame() override;
  void on_destroyed() override;
};
