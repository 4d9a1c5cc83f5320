#pragma once
// A short celebration over a piece of the interface: its sparkles pop out from the middle,
// spin a little and fade away. Played again while running, it starts over.

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/image.hpp"

class SparkleBurst : public engine::Component {
 public:
  static constexpr double seconds = 0.7;
  static constexpr float reach = 150;

  std::vector<engine::Ref<engine::ui::Image>> sparkles;

  void Play();

 protected:
  void on_created() override;
};
