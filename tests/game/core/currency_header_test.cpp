// The balances header hears of every payment, and only the header of the running game does.
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/core/game_currency_handler.hpp"
#include "game/core/game_data.hpp"
#include "game/play/ui_manager.hpp"

namespace {

UIManager& header_in(engine::Engine& run) {
  auto* canvas = engine::ui::create_canvas(run, "Canvas");
  auto* header = canvas->game_object().add_component<UIManager>();
  auto* text = engine::ui::create_element(canvas->game_object(), "CoinText");
  header->CoinText = text->game_object().add_component<engine::ui::Text>();
  run.step(1.0 / 60);
  return *header;
}

TEST(CurrencyHeader, AfterACrashOnlyTheNewRunsHeaderHearsOfPayments) {
  {
    engine::Engine crashed;
    header_in(crashed);
    GameCurrencyHandler::add_coins(3);
    crashed.abandon();  // no callbacks: the old header never says goodbye
  }
  engine::Engine run;
  UIManager& header = header_in(run);
  GameCurrencyHandler::add_coins(5);
  EXPECT_EQ(header.CoinText->text, "5");
  GameData::SetCoins(9);
  GameCurrencyHandler::RefreshHeader();
  EXPECT_EQ(header.CoinText->text, "9");
}

}  // namespace
