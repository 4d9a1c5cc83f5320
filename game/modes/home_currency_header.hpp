#pragma once
// The home screen's header with the coin and ticket balances, read from the store as they change.

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/text.hpp"

class HomeCurrencyHeader : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> coinsText;
  engine::Ref<engine::ui::Text> ticketsText;

 protected:
  void on_shown() override { refresh(); }
  void on_frame() override { refresh(); }

 private:
  void refresh();
};
