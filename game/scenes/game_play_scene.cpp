/*
 * Puts together the whole playing scene: camera, interface, managers, level starters and the
 * controller that runs a level. The interface comes before the managers, because the later
 * builders are handed its objects or find them by name. UIManagerTrove on the canvas is the shared
 * meeting point: the builders store panels and buttons in it, and the managers and starters
 * receive a pointer to it. Button handlers fetch their targets through static instances when
 * tapped, so they can be made before those targets exist. The final wiring call comes last, once
 * the objects it joins are there.
 */
#include "game/scenes/game_play_scene.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/camera_controller.hpp"
#include "engine/world/touch_input_controller.hpp"
#include "game/core/game_data.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/player_pref_keys.hpp"
#include "game/core/prefs.hpp"
#include "game/modes/level_catalogue.hpp"
#include "game/modes/level_selection_script.hpp"
#include "game/modes/level_list_tabs.hpp"
#include "game/modes/level_manager_word_mode.hpp"
#include "game/modes/simple_levels_level_manager.hpp"
#include "game/play/level_complete_manager.hpp"
#include "game/play/level_manager_trove.hpp"
#include "game/play/ui_manager_trove.hpp"
#include "game/rewards/daily_reward_manager.hpp"
#include "game/scenes/challenge_level_builder.hpp"
#include "game/scenes/challenge_screen_builder.hpp"
#include "game/scenes/game_play_wiring.hpp"
#include "game/scenes/home_builder.hpp"
#include "game/scenes/item_bar_builder.hpp"
#include "game/scenes/kit/kit.hpp"
#include "game/scenes/level_end_builder.hpp"
#include "game/powerups/in_app_panel_manager.hpp"
#include "game/powerups/rewarded_offer_panel.hpp"
#include "game/powerups/timer_compass.hpp"
#include "game/powerups/timer_manager.hpp"
#include "game/scenes/powerup_builder.hpp"
#include "game/scenes/timed_systems_builder.hpp"
#include "game/scenes/rating_builder.hpp"
#include "game/scenes/settings_builder.hpp"
#include "game/scenes/tutorial_builder.hpp"
#include "game/shell/daily_notification.hpp"
#include "game/shell/safe_area_script.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

// The in-level power-up buttons stand in a column at the right edge, above the counter.
constexpr float side_column_width = 190;
// Also the base height for the spin button and its tutorial marker on the left side, so the two
// sides move together.
constexpr float side_column_bottom = 370;

// The appreciation popup as the scene shows it: a compact card near the top, under the
// balances, so the middle of the scene stays free to tap.
constexpr kit::Place appreciation_place{.anchor = kit::at::top, .size = {760, 190}, .position = {0, -420}};

// A 130 wide button centred 95 from the top and left edges, which leaves a margin of 30 on both.
ui::Button* home_button(GameObject& level) {
  return kit::icon_button(level, "LowerBarButton",
                          {.place = {.anchor = kit::at::top_left, .size = {130, 130}, .position = {95, -95}},
                           .icon = "emoji_house",
                           .face = kit::theme::primary,
                           .on_click = [] {
                             if (auto* b = UIManagerTrove::instance.get()) b->BackToHome();
                           }})
      .button;
}

// The power-up buttons stand in a column at the right edge, above the counter; the time button
// shows only in the timed levels. The power-up builder wires their counts, badges and "+" markers.
PowerUpButtons build_power_up_buttons(GameObject& level, UIManagerTrove& bar) {
  // Centred half its width from the right edge, so the column lies flush with it. Its pivot and
  // alignment are at the bottom, so the buttons stack upwards from the base and a hidden one
  // leaves no hole at the foot.
  auto* column = kit::column(level, "PowerUps",
                             {.place = {.anchor = kit::at::bottom_right, .size = {side_column_width, 600},
                                        .position = {-side_column_width / 2, side_column_bottom}, .pivot = kit::at::bottom},
                              .spacing = 30,
                              .align = ui::Alignment::LowerCenter});
  GameObject& buttons = column->game_object();
  PowerUpButtons made;
  // A tap spends through the timer manager, while the plus opens the purchase panel on its timer
  // page. Either one does nothing while its instance is null.
  made.timer = kit::icon_button(buttons, "TimerBtn",
                                {.icon = "emoji_hourglass", .caption = "Time", .show_plus = true,
                                 .on_click = [] {
                                   if (auto* tm = TimerManager::instance.get()) tm->AddTimer();
                                 },
                                 .on_plus = [] {
                                   if (auto* panel = inAppPanelManager::instance.get()) panel->openTimer();
                                 }});
  // The plus here leads to the rewarded offer that TimerCompass refers to, not to the purchase
  // panel. The compass button shares that offer and sets it up for its own kind, so the two must
  // call different setters.
  made.magnifier = kit::icon_button(buttons, "MagnifyBtn",
                                    {.icon = "emoji_magnifier", .caption = "Magnify", .show_plus = true,
                                     .on_click = [] {
                                       if (auto* tc = TimerCompass::instance.get()) tc->StartMagnifier();
                                     },
                                     .on_plus = [] {
                                       // Both the instance and its offer are checked, since either
                                       // can be missing.
                                       if (auto* tc = TimerCompass::instance.get())
                                         if (auto* offer = tc->RewOffScript.get()) offer->SetForMagnif();
                                     }});
  made.compass = kit::icon_button(buttons, "CompasBtn",
                                  {.icon = "emoji_compass", .caption = "Compass", .show_plus = true,
                                   .on_click = [] {
                                     if (auto* tc = TimerCompass::instance.get()) tc->StartCompass();
                                   },
                                   .on_plus = [] {
                                     if (auto* tc = TimerCompass::instance.get())
                                       if (auto* offer = tc->RewOffScript.get()) offer->SetForCompass();
                                   }});
  // The bar gets the magnifier and compass here; the time button is passed on only in the returned
  // PowerUpButtons.
  bar.MagnifyBtn = &made.magnifier.button->game_object();
  bar.CompasBtn = &made.compass.button->game_object();
  // Mirrors the right column at the left edge, with its centre at height 370 + 75 = 445.
  bar.SpinWheelBtn = &kit::icon_button(level, "SpinWheelBtn",
                                       {.place = {.anchor = kit::at::bottom_left, .size = {kit::round_button_size, kit::round_button_size},
                                                  .position = {side_column_width / 2, side_column_bottom + 75}},
                                        .icon = "ui_wheel",
                                        .caption = "Spin",
                                        .face = kit::theme::primary})
                          .button->game_object();
  // An empty marker centred 105 above the spin button's centre.
  bar.SpinWheelTutorial = &kit::element(level, "SpinWheelTutorial",
                                        {.anchor = kit::at::bottom_left, .size = {200, 80},
                                         .position = {side_column_width / 2, side_column_bottom + 180}})
                               ->game_object();
  return made;
}

// The popup's single button asks the level controller to open the next area. That controller is
// created near the end of the scene, so it is looked up on the tap and not captured.
void build_new_area_panel(GameObject& root, UIManagerTrove& bar) {
  auto popup = kit::popup(root, "NewAreaPanle",
                          {.place = {.size = {760, 720}},
                           .title = "New area unlocked!",
                           .body = "More hidden items wait in the next part of the scene.",
                           .actions = {{"OpenButton", "Explore", [] {
                                          if (auto* c = LevelManagerTrove::instance.get()) c->OpenNextArea();
                                        }, kit::theme::go}}});
  kit::picture(popup.content->game_object(), "Picture", {.place = kit::fill(30), .sprite = "emoji_map"});
  bar.NewAreaPanle = &popup.panel->game_object();
}

// Builds the toast with a message above and a ticket meter below, and stores the parts the bar
// updates: the message, the fill, its label and the card.
void build_appreciation(GameObject& root, UIManagerTrove& bar) {
  auto card = kit::toast(root, "Appericiatepanel",
                         {.place = appreciation_place, .icon = "ui_ticket", .icon_name = "TicketIcon", .text_name = "ApperText"});
  // The left inset of 190 clears the ticket icon and the bottom inset of 78 clears the meter,
  // which is 40 high around 44 and so ends at 64.
  bar.ApperText = card.text;
  // The message takes the upper part, the ticket meter and its share the lower.
  card.text->rect_transform()->set_offset_min({190, 78});
  // The meter is placed by its centre, 190 + 430 / 2 = 405, and so covers 190 to 620 of the card's
  // 760. The label at the right covers 635 to 745, which leaves a gap of 15.
  const float meter_left = 190, meter_width = 430;
  auto meter = kit::progress_bar(card.rect->game_object(), "TicketMeter",
                                 {.place = {.anchor = kit::at::bottom_left, .size = {meter_width, 40},
                                            .position = {meter_left + meter_width / 2, 44}},
                                  .fill = kit::theme::gold,
                                  .fill_name = "ticketFill"});
  bar.ticketFill = meter.fill;
  // Restores the saved share from the preferences, or an empty meter when nothing has been saved.
  bar.ticketFill->set_fill_amount(prefs::get_float(PlayerPrefKeys::AppericiatePanelFill, 0));
  bar.ticketFillAmount = kit::label(card.rect->game_object(), "ticketFillAmount",
                                    {.place = {.anchor = kit::at::bottom_right, .size = {110, 50}, .position = {-70, 44}},
                                     .font_size = kit::theme::caption_size,
                                     .color = kit::theme::ink_soft,
                                     .bold = true});
  bar.Appericiatepanel = &card.rect->game_object();
}

// A full backdrop with a fixed label; the bar keeps it so that it can be shown and hidden.
void build_loading(GameObject& root, UIManagerTrove& bar) {
  auto* loading = kit::backdrop(root, "LoadingPanel", {.color = Color::rgba8(10, 10, 20)});
  kit::label(loading->game_object(), "Label",
             {.place = {.size = {600, 100}}, .text = "Loading...", .font_size = kit::theme::heading_size,
              .color = Color::white(), .bold = true});
  bar.loadingPanel = &loading->game_object();
}

// Returns the controller, because the power-ups, the level controller and the final wiring each
// need it.
engine::world::CameraController* build_camera(engine::Engine& e) {
  GameObject* camera_object = e.create("Main Camera");
  camera_object->set_tag("MainCamera");
  camera_object->transform().set_position({0, 0, -10});
  auto* camera = camera_object->add_component<engine::world::Camera>();
  // The starting size has to lie within the zoom limits set below, 11 to 22.
  camera->orthographic_size = 15;
  auto* input = camera_object->add_component<engine::world::TouchInputController>();
  auto* controller = camera_object->add_component<engine::world::CameraController>();
  // The input component sits on the same object but still has to be handed over here.
  controller->set_touch_input(input);
  controller->set_zoom_limits(11, 22);
  return controller;
}

// Builds the canvas and returns its UIManagerTrove. The power-up buttons go out through the
// reference parameter, since the power-up builder needs them after the managers exist.
UIManagerTrove* build_interface(engine::Engine& e, PowerUpButtons& power_ups) {
  auto* canvas = ui::create_canvas(e, "Canvas");
  GameObject& root = canvas->game_object();
  auto* bar = root.add_component<UIManagerTrove>();

  // The home backdrop holds the main screen, the challenge screen and the settings, so hiding this
  // one object hides the three together.
  auto* home = kit::backdrop(root, "HomeUIPanels", {.color = kit::theme::sky});
  build_home_screen(home->game_object());
  build_challenge_screen(home->game_object());
  build_home_settings(home->game_object());
  bar->HomeUIPanels = &home->game_object();
  // Nothing in this function adds LevelListTabs, so the lookup has to follow the home builders.
  bar->levelListTabs = home->game_object().get_component<LevelListTabs>();
  // Built on the canvas root and not inside the home backdrop, so hiding the backdrop alone does
  // not hide these tabs.
  bar->lowerBar_Buttons = build_home_tabs(root);

  // The name matters: the scene builder finds this object again as "LevelScreen" for the level
  // end, the power-ups and the challenge modes.
  auto* screen = kit::element(root, "LevelScreen", kit::fill());
  // The level's buttons and bar keep clear of notches and system bars; the scene shows behind.
  screen->game_object().add_component<SafeAreaScript>();
  // Drawn first: the home screen covers the level screen's buttons and bars while it shows.
  screen->game_object().set_as_first_sibling();
  GameObject& level = screen->game_object();
  build_item_bar(level, *bar);
  power_ups = build_power_up_buttons(level, *bar);
  // The bar keeps the object and, on the next line, the button component read back from it, so
  // this assignment must come first.
  bar->LowerBarButton = &home_button(level)->game_object();
  bar->HomeBtnInGP = bar->LowerBarButton->get_component<ui::Button>();
  bar->TutorialPanel = &kit::element(level, "TutorialPanel", {.size = {800, 300}})->game_object();
  build_find_feedback(level, *bar);

  // The popups are added to the root after the home screen and so are drawn over it; their order
  // here is also their order on top of each other.
  build_new_area_panel(root, *bar);
  build_appreciation(root, *bar);
  build_loading(root, *bar);
  build_rating_dialog(root);
  build_review_sheet(root);

  // These start hidden and are built active first. Each pointer is used without a check, so the
  // builders above must have filled all six.
  for (auto* hidden : {bar->NewAreaPanle.get(), bar->Appericiatepanel.get(), bar->loadingPanel.get(),
                       bar->SpinWheelBtn.get(), bar->SpinWheelTutorial.get(), bar->TutorialPanel.get()})
    hidden->set_active(false);
  return bar;
}

}  // namespace

void build_game_play_scene(engine::Scene&) {
  engine::Engine& e = engine::Engine::current();
  e.service<ui::EventSystem>();
  // A local that lasts until the function returns, so the objects created below fall within one
  // batch.
  engine::Engine::Batch batch(e);

  auto* camera = build_camera(e);
  // Empty until build_interface fills it; build_power_ups then takes it.
  PowerUpButtons power_up_buttons;
  UIManagerTrove* bar = build_interface(e, power_up_buttons);

  // One object carries the main managers, and the builders below receive it to add their own.
  GameObject* managers = e.create("GameManager");
  auto* gm = managers->add_component<GameManager>();
  managers->add_component<GameData>();
  managers->add_component<DailyRewardManager>();
  // Reads HomeUIPanels from the bar, so it cannot run before build_interface.
  build_timed_systems(*bar->HomeUIPanels, *bar, *managers);
  managers->add_component<DailyNotification>();
  // Added before build_level_end, which is passed this component.
  gm->levelCompleteManager = managers->add_component<LevelCompleteManager>();
  build_level_end({&bar->game_object(), bar->HomeUIPanels.get(), bar->game_object().find("LevelScreen"),
                   managers, bar, gm->levelCompleteManager.get()});
  build_power_ups({&bar->game_object(), bar->game_object().find("LevelScreen"), managers, bar, camera, power_up_buttons});
  // The challenge screen is already inactive at this point, so the search by name has to reach
  // hidden objects. The GameManager goes along as the last part.
  build_challenge_modes({&bar->game_object(), bar->game_object().find("LevelScreen"), managers,
                         bar->HomeUIPanels->find("ChallengeScreen"), bar, gm});
  // Looked up among the home screen's children after the interface is built, since the component
  // is not added here.
  gm->levelSelectionScript = bar->HomeUIPanels->get_component_in_children<LevelSelectionScript>(true);

  GameObject* starter_object = e.create("SimpleLevels_LevelManager", managers);
  auto* starter = starter_object->add_component<SimpleLevels_LevelManager>();
  starter->UI = bar;
  // The path list filled below runs parallel to this one: entry i of both describes the same
  // level, so neither may be reordered alone.
  starter->withCloudsLevels = e.service<LevelCatalogue>().paths(LevelKind::Regular);
  for (const auto& level : starter->withCloudsLevels)
    starter->withCloudsLevelsPath.push_back(level.levelPath);
  // Slot 0 belongs to the starter of the regular levels.
  gm->levelManagers[0] = starter;

  // Word level k is entry k + 7, after the regular levels.
  GameObject* word_starter_object = e.create("LevelManagerWordMode", managers);
  auto* word_starter = word_starter_object->add_component<LevelManagerWordMode>();
  word_starter->UI = bar;
  word_starter->withCloudsLevels = starter->withCloudsLevels;
  // Forces the regular part to a fixed length, so the word levels start at the same index however
  // many regular levels there are. With an offset of 7, ten levels are cut to seven and five are
  // padded with two default entries; either way the first word level is entry 7.
  word_starter->withCloudsLevels.resize(LevelManagerWordMode::firstWordLevelNumber);
  for (const auto& level : e.service<LevelCatalogue>().paths(LevelKind::Word)) word_starter->withCloudsLevels.push_back(level);
  // Made from the joined list, after the resize and the append, so that a word level has the same
  // index in both lists.
  for (const auto& level : word_starter->withCloudsLevels) word_starter->withCloudsLevelsPath.push_back(level.levelPath);

  // Stands on its own object, not under the managers.
  GameObject* controller_object = e.create("LevelManagerTrove");
  auto* controller = controller_object->add_component<LevelManagerTrove>();
  controller->Cam = camera;
  // The tutorial views are built from the bar, and what the call returns becomes the controller's
  // typer before the final wiring.
  controller->typer = build_tutorial_views(*bar);
  // Kept last, because it takes the manager, the bar, the controller and the camera by reference
  // and so needs them built.
  wire_game_play(*gm, *bar, *controller, *camera);
}
