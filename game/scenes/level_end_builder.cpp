#include "game/scenes/level_end_builder.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/resources/resources.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/core/game_currency_handler.hpp"
#include "game/core/game_manager.hpp"
#include "game/play/game_over_manager.hpp"
#include "game/play/level_complete_manager.hpp"
#include "game/play/relaxing_level_obj_bounce_script.hpp"
#include "game/play/ui_manager.hpp"
#include "game/play/ui_manager_trove.hpp"
#include "game/rewards/currency_animation_handler.hpp"
#include "game/scenes/ui_parts.hpp"
#include "game/shell/safe_area_script.hpp"
#include "game/vfx/items_name_handler.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;
using namespace ui_parts;

const Color dim = Color::rgba8(8, 10, 24, 190);
const Color card = Color::rgba8(255, 250, 236);
const Color go_colour = Color::rgba8(80, 180, 90);
const Color home_colour = Color::rgba8(90, 110, 190);

engine::Ref<UIManagerTrove> bar_ref() { return engine::Ref<UIManagerTrove>(UIManagerTrove::instance); }

ui::RectTransform* full_screen(GameObject& parent, const std::string& name) {
  auto* rect = element(parent, name, {0.5f, 0.5f}, {1080, 1920});
  rect->stretch_to_parent();
  picture(*rect, "ui_white", dim)->raycast_target = true;
  return rect;
}

ui::RectTransform* card_panel(GameObject& screen, Vec2 size, const std::string& title) {
  auto* panel = element(screen, "Panel", {0.5f, 0.5f}, size);
  picture(*panel, "ui_panel_rounded", card);
  label(panel->game_object(), "Title", {size.x - 60, 110}, {0, size.y / 2 - 90}, title, 72, ink);
  return panel;
}

void build_header(GameObject& root, UIManager& ui_manager, CurrencyAnimationHandler& flights) {
  auto* coins = element(root, "CoinTextParent", {0.5f, 1}, {560, 110}, {170, UIManager::header_hidden_y});
  picture(*coins, "ui_panel_rounded", Color::rgba8(20, 24, 44, 220));
  auto* coin_icon = element(coins->game_object(), "CoinIcon", {0, 0.5f}, {84, 84}, {60, 0});
  picture(*coin_icon, "emoji_coin", Color::white());
  ui_manager.CoinText = label(coins->game_object(), "CoinText", {170, 80}, {-90, 0}, "0", 50);
  auto* ticket_icon = element(coins->game_object(), "TicketIcon", {0.5f, 0.5f}, {78, 78}, {60, 0});
  picture(*ticket_icon, "ui_star", Color::rgba8(255, 196, 64));
  ui_manager.TicketText = label(coins->game_object(), "TicketText", {150, 80}, {180, 0}, "0", 50);
  ui_manager.CoinTextParent = coins;
  flights.TicketTargetPos = ticket_icon;

  auto* level =
      element(root, "GamePlayLevelNumberParent", {0.5f, 1}, {300, 110}, {-330, UIManager::header_hidden_y});
  picture(*level, "ui_panel_rounded", Color::rgba8(20, 24, 44, 220));
  label(level->game_object(), "Title", {280, 80}, {}, "Find them!", 42);
  ui_manager.GamePlayLevelNumberParent = level;
}

GameObject* build_level_complete(GameObject& root, CurrencyAnimationHandler& flights) {
  auto* screen = full_screen(root, "LevelCompleteDialogue");
  auto* panel = card_panel(screen->game_object(), {860, 900}, "Level Complete!");
  auto* trophy = element(panel->game_object(), "Trophy", {0.5f, 0.5f}, {280, 280}, {-120, 90});
  picture(*trophy, "emoji_trophy", Color::white());
  // The coin burst pours into this pile.
  auto* pile = element(panel->game_object(), "CoinTarget", {0.5f, 0.5f}, {170, 170}, {170, 90});
  picture(*pile, "emoji_money_bag", Color::white());
  flights.CoinTarget = pile;
  label(panel->game_object(), "Message", {760, 80}, {0, -130}, "Every item found!", 46, ink);
  button(panel->game_object(), "HomeButton", {0.5f, 0}, {330, 140}, {-185, 130}, "Home", home_colour, [] {
    if (auto* b = bar_ref().get()) b->BackToHomeForNext();
  });
  button(panel->game_object(), "NextButton", {0.5f, 0}, {330, 140}, {185, 130}, "Next", go_colour, [] {
    if (auto* b = bar_ref().get()) b->NextButton();
  });
  screen->game_object().set_active(false);
  return &screen->game_object();
}

GameObject* build_game_over(GameObject& root, const std::string& name, const std::string& title) {
  auto* screen = full_screen(root, name);
  auto* panel = card_panel(screen->game_object(), {860, 700}, title);
  label(panel->game_object(), "Message", {760, 80}, {0, 20}, "Time is up!", 50, ink);
  button(panel->game_object(), "RetryButton", {0.5f, 0}, {330, 140}, {-185, 120}, "Retry", go_colour, [] {
    if (auto* gm = GameManager::instance.get()) gm->RetryBtn();
  });
  button(panel->game_object(), "HomeButton", {0.5f, 0}, {330, 140}, {185, 120}, "Home", home_colour, [] {
    if (auto* b = bar_ref().get()) b->BackToHome();
  });
  screen->game_object().set_active(false);
  return &screen->game_object();
}

relaxingLevelObjBounceScript* build_relaxing_end(GameObject& root) {
  auto* screen = element(root, "RelaxingLevelEnd", {0.5f, 0.5f}, {1080, 1920});
  screen->stretch_to_parent();
  auto* backdrop = full_screen(screen->game_object(), "backGroundPanel");
  label(backdrop->game_object(), "Message", {900, 120}, {0, 200}, "So relaxing!", 80);
  auto* celebration_rect = element(screen->game_object(), "Celebration", {0.5f, 0.5f}, {1080, 400});
  auto* celebration = celebration_rect->game_object().add_component<relaxingLevelObjBounceScript>();
  for (int i = 0; i < 5; ++i) {
    auto* star = element(celebration_rect->game_object(), "Star", {0.5f, 0.5f}, {130, 130},
                         {static_cast<float>(i - 2) * 180, 0});
    picture(*star, "emoji_star", Color::white());
    celebration->objects.emplace_back(&star->game_object());
  }
  auto* home =
      button(screen->game_object(), "HomeBtn", {0.5f, 0}, {400, 150}, {0, 420}, "Home", home_colour, [] {
        if (auto* b = bar_ref().get()) b->BackToHomeForNext();
      });
  celebration->backGroundPanel = &backdrop->game_object();
  celebration->HomeBtn = &home->game_object();
  backdrop->game_object().set_active(false);
  home->game_object().set_active(false);
  celebration_rect->game_object().set_active(false);
  return celebration;
}

engine::Prefab flight_image(const char* sprite, Vec2 size) {
  return engine::Prefab([sprite, size](engine::Engine&, GameObject* parent) {
    auto* rect = element(*parent, sprite, {0.5f, 0.5f}, size);
    picture(*rect, sprite, Color::white());
    return &rect->game_object();
  });
}

void load_item_names(GameObject& managers) {
  auto* names = managers.add_component<ItemsNameHandler>();
  const auto text = managers.engine().service<engine::Resources>().load_now("items/friendly_names");
  if (!text) {
    engine::log::error("Item names: items/friendly_names is missing; item names are shown as they are");
    return;
  }
  names->LoadNames(*text);
}

}  // namespace

void build_level_end(const LevelEndParts& parts) {
  GameObject& root = *parts.canvas_root;
  auto* ui_manager = root.add_component<UIManager>();
  ui_manager->MainMenuDialogue = parts.home_screen;
  ui_manager->GamePlayDialogue = parts.level_screen;

  auto* flights_layer = element(root, "CoinFlights", {0.5f, 0.5f}, {1080, 1920});
  flights_layer->stretch_to_parent();
  auto* flights = flights_layer->game_object().add_component<CurrencyAnimationHandler>();
  flights->CoinParent = flights_layer;
  flights->CoinImage = flight_image("emoji_coin", {90, 90});
  flights->TicketImage = flight_image("ui_star", {90, 90});
  flights->MagnifierImage = flight_image("emoji_magnifier", {90, 90});
  flights->CompasImage = flight_image("emoji_compass", {90, 90});
  flights->TimerImage = flight_image("emoji_hourglass", {90, 90});

  // Beside the dialogues, so the balances stay on the complete screen (the home screen shows its
  // own), and clear of notches.
  auto* headers = element(root, "Headers", {0.5f, 0.5f}, {1080, 1920});
  headers->stretch_to_parent();
  headers->game_object().add_component<SafeAreaScript>();
  build_header(headers->game_object(), *ui_manager, *flights);
  ui_manager->LevelCompleteDialogue = build_level_complete(root, *flights);
  ui_manager->GameOverDialogueSP = build_game_over(root, "GameOverDialogueSP", "Challenge Over");
  ui_manager->GameOverDialogueHard = build_game_over(root, "GameOverDialogueHard", "Level Failed");
  if (parts.level_complete) parts.level_complete->relaxingCelebration = build_relaxing_end(root);
  // The headers over the dialogues, and the flights, which pass over every screen, last.
  headers->game_object().set_as_last_sibling();
  flights_layer->game_object().set_as_last_sibling();

  GameObject& managers = *parts.managers;
  managers.add_component<GameCurrencyHandler>();
  managers.add_component<GameOverManager>();
  load_item_names(managers);
  if (parts.bar)
    parts.bar->GemCounter = ui_manager->CoinTextParent ? &ui_manager->CoinTextParent->game_object() : nullptr;
}
