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
#include "game/modes/level_selection_script.hpp"
#include "game/modes/simple_levels_level_manager.hpp"
#include "game/play/level_complete_manager.hpp"
#include "game/play/level_manager_trove.hpp"
#include "game/play/ui_manager_trove.hpp"
#include "game/rewards/daily_reward_manager.hpp"
#include "game/scenes/home_builder.hpp"
#include "game/scenes/home_builder_widgets.hpp"
#include "game/scenes/item_bar_builder.hpp"
#include "game/scenes/level_end_builder.hpp"
#include "game/scenes/powerup_builder.hpp"
#include "game/scenes/tutorial_builder.hpp"

namespace {

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

const char* const regular_level_names[] = {"Plush_Pals", "cutie_pie", "blocky",   "islands",
                                           "mice_world", "beach",     "city_park"};

using home_widgets::element;
using home_widgets::image;

ui::Text* level_text(GameObject& parent, const std::string& name, Vec2 size, const std::string& value) {
  auto* rect = element(parent, name, {0.5f, 0.5f}, size);
  auto* t = rect->game_object().add_component<ui::Text>();
  t->text = value;
  t->raycast_target = false;
  t->alignment = ui::Alignment::MiddleCenter;
  return t;
}

ui::Button* level_button(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 position,
                         const std::string& label, std::function<void()> on_click) {
  auto* rect = element(parent, name, anchor, size, position);
  image(rect, engine::Color::rgba8(250, 190, 60));
  auto* b = rect->game_object().add_component<ui::Button>();
  b->on_click.add(std::move(on_click));
  level_text(rect->game_object(), "Label", size, label);
  return b;
}

engine::world::CameraController* build_camera(engine::Engine& e) {
  GameObject* camera_object = e.create("Main Camera");
  camera_object->set_tag("MainCamera");
  camera_object->transform().set_position({0, 0, -10});
  auto* camera = camera_object->add_component<engine::world::Camera>();
  camera->orthographic_size = 15;
  auto* input = camera_object->add_component<engine::world::TouchInputController>();
  auto* controller = camera_object->add_component<engine::world::CameraController>();
  controller->set_touch_input(input);
  controller->set_zoom_limits(11, 22);
  return controller;
}

UIManagerTrove* build_interface(engine::Engine& e) {
  auto* canvas = ui::create_canvas(e, "Canvas");
  GameObject& root = canvas->game_object();
  auto* bar = root.add_component<UIManagerTrove>();

  auto* home = element(root, "HomeUIPanels", {0.5f, 0.5f}, {1080, 1920});
  image(home, engine::Color::rgba8(40, 60, 100));
  build_home_screen(home->game_object());
  bar->HomeUIPanels = &home->game_object();
  auto* lower = element(root, "lowerBar_Buttons", {0.5f, 0}, {1080, 180}, {0, 90});
  image(lower, engine::Color::rgba8(30, 40, 70));
  bar->lowerBar_Buttons = &lower->game_object();

  auto* screen = element(root, "LevelScreen", {0.5f, 0.5f}, {1080, 1920});
  // Drawn first: the home screen covers the level screen's buttons and bars while it shows.
  screen->game_object().set_as_first_sibling();
  GameObject& level = screen->game_object();
  build_item_bar(level, *bar);

  bar->SpinWheelBtn =
      &level_button(level, "SpinWheelBtn", {0, 0}, {140, 140}, {90, 400}, "Spin", [] {})->game_object();
  bar->SpinWheelTutorial = &element(level, "SpinWheelTutorial", {0, 0}, {200, 80}, {90, 500})->game_object();
  bar->LowerBarButton = &level_button(level, "LowerBarButton", {0, 1}, {140, 140}, {90, -90}, "Home", [] {
                           if (auto* b = UIManagerTrove::instance) b->BackToHome();
                         })->game_object();
  bar->HomeBtnInGP = bar->LowerBarButton->get_component<ui::Button>();
  bar->TutorialPanel = &element(level, "TutorialPanel", {0.5f, 0.5f}, {800, 300})->game_object();
  build_find_feedback(level, *bar);

  auto* new_area = element(root, "NewAreaPanle", {0.5f, 0.5f}, {900, 600});
  image(new_area, engine::Color::rgba8(60, 120, 200));
  level_text(new_area->game_object(), "Title", {800, 100}, "New area unlocked!");
  level_button(new_area->game_object(), "OpenButton", {0.5f, 0}, {400, 140}, {0, 120}, "Explore", [] {
    if (auto* c = LevelManagerTrove::instance) c->OpenNextArea();
  });
  bar->NewAreaPanle = &new_area->game_object();

  auto* appreciation = element(root, "Appericiatepanel", {0.5f, 0.5f}, {900, 500});
  image(appreciation, engine::Color::rgba8(200, 120, 60));
  bar->ApperText = level_text(appreciation->game_object(), "ApperText", {800, 160}, "");
  auto* meter = element(appreciation->game_object(), "ticketFill", {0.5f, 0}, {600, 40}, {0, 80});
  bar->ticketFill = image(meter, engine::Color::rgba8(250, 220, 80));
  bar->ticketFill->type = ui::ImageType::Filled;
  bar->ticketFill->fill_method = ui::FillMethod::Horizontal;
  bar->ticketFill->set_fill_amount(prefs::get_float(PlayerPrefKeys::AppericiatePanelFill, 0));
  bar->ticketFillAmount = level_text(appreciation->game_object(), "ticketFillAmount", {200, 60}, "");
  bar->Appericiatepanel = &appreciation->game_object();

  auto* loading = element(root, "LoadingPanel", {0.5f, 0.5f}, {1080, 1920});
  image(loading, engine::Color::rgba8(10, 10, 20));
  level_text(loading->game_object(), "Label", {600, 100}, "Loading...");
  bar->loadingPanel = &loading->game_object();

  for (const char* name : {"Ch_HardPanel", "Ch_SpecialPanel", "Ch_HardParent", "Ch_SpParent"}) {
    GameObject* panel = &element(root, name, {0.5f, 0.5f}, {10, 10})->game_object();
    panel->set_active(false);
    if (std::string(name) == "Ch_HardPanel") bar->Ch_HardPanel = panel;
    if (std::string(name) == "Ch_SpecialPanel") bar->Ch_SpecialPanel = panel;
    if (std::string(name) == "Ch_HardParent") bar->Ch_HardParent = panel;
    if (std::string(name) == "Ch_SpParent") bar->Ch_SpParent = panel;
  }
  for (auto* hidden : {bar->NewAreaPanle.get(), bar->Appericiatepanel.get(), bar->loadingPanel.get(),
                       bar->SpinWheelBtn.get(), bar->SpinWheelTutorial.get(), bar->TutorialPanel.get()})
    hidden->set_active(false);
  return bar;
}

}  // namespace

std::vector<LevelPathAndNames> regular_level_paths() {
  std::vector<LevelPathAndNames> paths;
  for (const char* name : regular_level_names) paths.push_back({name, std::string("levels/") + name});
  return paths;
}

void build_game_play_scene(engine::Scene&) {
  engine::Engine& e = engine::Engine::current();
  e.service<ui::EventSystem>();
  engine::Engine::Batch batch(e);

  auto* camera = build_camera(e);
  UIManagerTrove* bar = build_interface(e);

  GameObject* managers = e.create("GameManager");
  auto* gm = managers->add_component<GameManager>();
  managers->add_component<GameData>();
  managers->add_component<DailyRewardManager>();
  gm->levelCompleteManager = managers->add_component<LevelCompleteManager>();
  build_level_end({&bar->game_object(), bar->HomeUIPanels.get(), bar->game_object().find("LevelScreen"),
                   managers, bar, gm->levelCompleteManager.get()});
  build_power_ups({&bar->game_object(), bar->game_object().find("LevelScreen"), managers, bar, camera});
  gm->levelSelectionScript = bar->HomeUIPanels->get_component_in_children<LevelSelectionScript>(true);

  GameObject* starter_object = e.create("SimpleLevels_LevelManager", managers);
  auto* starter = starter_object->add_component<SimpleLevels_LevelManager>();
  starter->UI = bar;
  starter->withCloudsLevels = regular_level_paths();
  for (const auto& level : starter->withCloudsLevels)
    starter->withCloudsLevelsPath.push_back(level.levelPath);
  gm->levelManagers[0] = starter;

  GameObject* controller_object = e.create("LevelManagerTrove");
  auto* controller = controller_object->add_component<LevelManagerTrove>();
  controller->Cam = camera;
  controller->typer = build_tutorial_views(*bar);
  engine::Ref<LevelManagerTrove> controller_ref(controller);
  camera->picked.add([controller_ref](const engine::world::PickHit& hit) {
    if (controller_ref) controller_ref->OnPickItemLM(hit);
  });
}
