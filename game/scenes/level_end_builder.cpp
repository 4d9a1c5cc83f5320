/*
 * Builds the headers and the end-of-level screens under one canvas root and hands pointers to
 * their pieces to UIManager and CurrencyAnimationHandler. build_level_end is the entry point: it
 * creates those two components first, because the helpers it calls afterwards write labels, panels
 * and flight targets into them. The dialogues and the parts of the relaxing end are left inactive,
 * so showing them is up to other code. Button handlers look up their manager at the moment of the
 * tap and do nothing when it is gone. Sibling order is settled near the end, since it decides what
 * is drawn on top.
 */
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
#include "game/scenes/kit/kit.hpp"
#include "game/scenes/level_end_chest_builder.hpp"
#include "game/shell/safe_area_script.hpp"
#include "game/vfx/items_name_handler.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

// Reads the instance anew on each call, so a button handler keeps no pointer of its own to the
// bar. Callers must test the result of get() before using it.
engine::Ref<UIManagerTrove> bar_ref() { return engine::Ref<UIManagerTrove>(UIManagerTrove::instance); }

// Both headers start at UIManager::header_hidden_y, so they are built in their hidden position and
// have to be moved before a player sees them.
void build_header(GameObject& root, UIManager& ui_manager, CurrencyAnimationHandler& flights) {
  // The balances: each icon with its count beside it, laid out in a row on one chip.
  auto* coins = kit::row(root, "CoinTextParent",
                         {.place = {.anchor = kit::at::top, .size = {560, 110}, .position = {170, UIManager::header_hidden_y}},
                          .spacing = 14,
                          .padding = {.left = 24, .right = 24},
                          .backing = kit::theme::chip});
  // The row's contents just fit its width: 48 of padding, two icons of 84, two counts of 150 and
  // three gaps of 14 make 558 of the 560 available. A wider icon or count needs a wider row.
  GameObject& row = coins->game_object();
  const kit::Place icon{.size = {84, 84}};
  const kit::Place count{.size = {150, 80}};
  // Shared by both counts so they look alike. Shrinking on one line keeps a long number inside its
  // 150 units instead of pushing into the next icon.
  const kit::LabelDef count_look{.place = count, .text = "0", .font_size = 50, .color = Color::white(),
                                 .bold = true, .align = ui::Alignment::MiddleLeft, .shrink_to_fit = true,
                                 .one_line = true};
  kit::picture(row, "CoinIcon", {.place = icon, .sprite = "emoji_coin"});
  ui_manager.CoinText = kit::label(row, "CoinText", count_look);
  auto* ticket_icon = kit::picture(row, "TicketIcon", {.place = icon, .sprite = "ui_ticket"});
  ui_manager.TicketText = kit::label(row, "TicketText", count_look);
  ui_manager.CoinTextParent = coins;
  // Flying tickets aim at this icon itself, so the target follows the header wherever it is moved.
  flights.TicketTargetPos = ticket_icon->rect_transform();

  auto* level = kit::panel(root, "GamePlayLevelNumberParent",
                           {.place = {.anchor = kit::at::top, .size = {300, 110}, .position = {-330, UIManager::header_hidden_y}},
                            .color = kit::theme::chip,
                            .sprite = kit::theme::art::bar,
                            .catches_taps = false});
  kit::label(level->game_object(), "Title",
             {.place = kit::fill(16), .text = "Find them!", .font_size = 42, .color = Color::white(), .bold = true,
              .shrink_to_fit = true, .one_line = true});
  ui_manager.GamePlayLevelNumberParent = level;
}

// Shared by the Home buttons of the complete screen and the relaxing end. The game-over screens
// call BackToHome instead, so the two ways home must be kept apart.
void go_home_for_next() {
  if (auto* b = bar_ref().get()) b->BackToHomeForNext();
}

// Returns the screen hidden. Besides building it, this fills flights.CoinTarget, so the flights
// component must exist before the call.
GameObject* build_level_complete(GameObject& root, CurrencyAnimationHandler& flights, LevelCompleteManager* complete) {
  auto* screen = kit::backdrop(root, "LevelCompleteDialogue");
  // The level ends at its last area's threshold, which may leave items unfound: the message
  // speaks of the areas, not of every item.
  auto popup = kit::popup(screen->game_object(), "Panel",
                          {.place = {.size = {860, 900}},
                           .title = "Level Complete!",
                           .body = "Every area explored!",
                           .actions = {{"HomeButton", "Home", go_home_for_next, kit::theme::secondary},
                                       {"NextButton", "Next", [] {
                                          if (auto* b = bar_ref().get()) b->NextButton();
                                        }, kit::theme::go}}});
  GameObject& prizes = popup.content->game_object();
  // Without a complete manager there is no event to present a chest on, so the chest is left out;
  // the coin pile below is still built.
  if (complete) build_level_end_chest(prizes, *complete);
  // The coin burst pours into this pile.
  flights.CoinTarget =
      kit::picture(prizes, "CoinTarget", {.place = {.size = {170, 170}, .position = {190, 40}}, .sprite = "emoji_money_bag"})
          ->rect_transform();
  // Hidden once all its children are in place. Only the screen's root is switched off, so
  // activating that one object brings back the whole dialogue.
  screen->game_object().set_active(false);
  return &screen->game_object();
}

// One layout serves both failure screens; just the object name and the title differ. The result is
// returned hidden, for the caller to store in the matching UIManager field.
GameObject* build_game_over(GameObject& root, const std::string& name, const std::string& title) {
  auto* screen = kit::backdrop(root, name);
  // Retry goes through GameManager while Home goes through the bar, and each is looked up
  // separately, so one button still works if the other's manager is gone.
  auto popup = kit::popup(screen->game_object(), "Panel",
                          {.place = {.size = {860, 760}},
                           .title = title,
                           .body = "Time is up!",
                           .actions = {{"RetryButton", "Retry", [] {
                                          if (auto* gm = GameManager::instance.get()) gm->RetryBtn();
                                        }, kit::theme::go},
                                       {"HomeButton", "Home", [] {
                                          if (auto* b = bar_ref().get()) b->BackToHome();
                                        }, kit::theme::secondary}}});
  kit::picture(popup.content->game_object(), "Hourglass", {.place = kit::fill(20), .sprite = "emoji_hourglass"});
  screen->game_object().set_active(false);
  return &screen->game_object();
}

// Unlike the dialogues above, the outer element stays active and its three parts are hidden one by
// one. The returned component holds the backdrop and the Home button, and it sits on the stars'
// own object, so each part can be shown at its own time.
relaxingLevelObjBounceScript* build_relaxing_end(GameObject& root) {
  auto* screen = kit::element(root, "RelaxingLevelEnd", kit::fill());
  auto* backdrop = kit::backdrop(screen->game_object(), "backGroundPanel");
  kit::label(backdrop->game_object(), "Message",
             {.place = {.size = {900, 120}, .position = {0, 200}}, .text = "So relaxing!", .font_size = 80,
              .color = Color::white(), .bold = true});
  // The stars hop on their own, so they are placed by hand rather than by a layout group.
  auto* stars = kit::element(screen->game_object(), "Celebration", {.size = {kit::screen.x, 400}});
  auto* celebration = stars->game_object().add_component<relaxingLevelObjBounceScript>();
  // Subtracting 2 centres the five stars on the middle one: i = 0 gives x = -360, i = 2 gives 0
  // and i = 4 gives 360. At 130 wide and 180 apart, neighbours keep a gap of 50. A different count
  // needs a different offset.
  for (int i = 0; i < 5; ++i)
    celebration->objects.emplace_back(
        &kit::picture(stars->game_object(), "Star",
                      {.place = {.size = {130, 130}, .position = {static_cast<float>(i - 2) * 180, 0}}, .sprite = "emoji_star"})
             ->game_object());
  auto* home = kit::button(screen->game_object(), "HomeBtn",
                           {.place = {.anchor = kit::at::bottom, .size = {400, 150}, .position = {0, 420}},
                            .caption = "Home",
                            .face = kit::theme::secondary,
                            .on_click = go_home_for_next});
  celebration->backGroundPanel = &backdrop->game_object();
  celebration->HomeBtn = &home->game_object();
  // The script's object is switched off as well, so whoever starts the celebration must activate
  // the stars, not just the backdrop and the button.
  backdrop->game_object().set_active(false);
  home->game_object().set_active(false);
  stars->game_object().set_active(false);
  return celebration;
}

// Wraps a picture in a prefab, so nothing is created until it is instantiated under a parent,
// which must not be null. The lambda keeps the sprite pointer rather than a copy of the text, so
// callers must pass a string that outlives the prefab, such as the literals used here.
engine::Prefab flight_image(const char* sprite, Vec2 size) {
  return engine::Prefab([sprite, size](engine::Engine&, GameObject* parent) {
    return &kit::picture(*parent, sprite, {.place = {.size = size}, .sprite = sprite})->game_object();
  });
}

// The component is added before the text is fetched, so ItemsNameHandler exists even when the
// resource is missing. In that case the error is logged and the level end is still built.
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

// The canvas root and the managers object are dereferenced without a check and must be set. The
// bar and the complete manager may be null; the pieces that depend on them are then skipped.
void build_level_end(const LevelEndParts& parts) {
  GameObject& root = *parts.canvas_root;
  auto* ui_manager = root.add_component<UIManager>();
  ui_manager->MainMenuDialogue = parts.home_screen;
  ui_manager->GamePlayDialogue = parts.level_screen;

  // Created before the headers and the complete screen because both store a landing target in the
  // flights component. Its place in the drawing order is corrected further down.
  auto* flights_layer = kit::element(root, "CoinFlights", kit::fill());
  auto* flights = flights_layer->game_object().add_component<CurrencyAnimationHandler>();
  flights->CoinParent = flights_layer;
  constexpr Vec2 flyer{90, 90};
  flights->CoinImage = flight_image("emoji_coin", flyer);
  flights->TicketImage = flight_image("ui_ticket", flyer);
  flights->MagnifierImage = flight_image("emoji_magnifier", flyer);
  flights->CompasImage = flight_image("emoji_compass", flyer);
  flights->TimerImage = flight_image("emoji_hourglass", flyer);

  // Beside the dialogues, so the balances stay on the complete screen (the home screen shows its
  // own), and clear of notches.
  auto* headers = kit::element(root, "Headers", kit::fill());
  headers->game_object().add_component<SafeAreaScript>();
  build_header(headers->game_object(), *ui_manager, *flights);
  ui_manager->LevelCompleteDialogue = build_level_complete(root, *flights, parts.level_complete);
  ui_manager->GameOverDialogueSP = build_game_over(root, "GameOverDialogueSP", "Challenge Over");
  ui_manager->GameOverDialogueHard = build_game_over(root, "GameOverDialogueHard", "Level Failed");
  // The relaxing end is reachable through the complete manager alone, so without one it is not
  // built at all.
  if (parts.level_complete) parts.level_complete->relaxingCelebration = build_relaxing_end(root);
  // The headers over the dialogues, and the flights, which pass over every screen, last.
  headers->game_object().set_as_last_sibling();
  flights_layer->game_object().set_as_last_sibling();

  GameObject& managers = *parts.managers;
  managers.add_component<GameCurrencyHandler>();
  managers.add_component<GameOverManager>();
  load_item_names(managers);
  // Must come after build_header, which sets CoinTextParent. The bar gets the whole coin and
  // ticket row as its counter, not the coin label alone.
  if (parts.bar)
    parts.bar->GemCounter = ui_manager->CoinTextParent ? &ui_manager->CoinTextParent->game_object() : nullptr;
}
