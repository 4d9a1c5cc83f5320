#include "game/scenes/splash_scene.hpp"

#include <functional>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/world/camera.hpp"
#include "game/ads/orvanta.hpp"
#include "game/scenes/home_builder_widgets.hpp"
#include "game/services/byte_brew_helper.hpp"
#include "game/services/orvanta_apps_flyer.hpp"
#include "game/services/set_firebase_defaults.hpp"
#include "game/shell/camera_resize.hpp"
#include "game/shell/my_loading.hpp"
#include "game/shell/safe_area_script.hpp"
#include "game/shell/screenshot_service.hpp"
#include "game/shell/splash.hpp"

namespace {

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

using home_widgets::element;
using home_widgets::image;

ui::Text* splash_label(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 position,
                       const std::string& value) {
  auto* rect = element(parent, name, anchor, size, position);
  auto* t = rect->game_object().add_component<ui::Text>();
  t->text = value;
  t->raycast_target = false;
  t->alignment = ui::Alignment::MiddleCenter;
  return t;
}

void splash_button(GameObject& parent, const std::string& name, Vec2 position, const std::string& caption,
                   std::function<void()> on_click) {
  auto* rect = element(parent, name, {0.5f, 0.5f}, {360, 120}, position);
  image(rect, engine::Color::rgba8(250, 190, 60));
  rect->game_object().add_component<ui::Button>()->on_click.add(std::move(on_click));
  splash_label(rect->game_object(), "Label", {0.5f, 0.5f}, {360, 120}, {}, caption);
}

Splash* build_splash_screen(engine::Engine& e) {
  GameObject* camera_object = e.create("Main Camera");
  camera_object->set_tag("MainCamera");
  camera_object->transform().set_position({0, 0, -10});
  camera_object->add_component<engine::world::Camera>();
  camera_object->add_component<CameraResize>();

  auto* canvas = ui::create_canvas(e, "Canvas");
  auto* safe = ui::create_element(canvas->game_object(), "SafeArea");
  safe->stretch_to_parent();
  safe->game_object().add_component<SafeAreaScript>();
  GameObject& root = safe->game_object();

  auto* background = element(root, "Background", {0.5f, 0.5f}, {1080, 1920});
  image(background, engine::Color::rgba8(40, 60, 100))->raycast_target = false;
  splash_label(root, "Title", {0.5f, 0.6f}, {900, 200}, {}, "Findables");
  ui::Text* version = splash_label(root, "VersionText", {1, 0}, {300, 60}, {-170, 50}, "");

  auto* loading = element(root, "Loading", {0.5f, 0.25f}, {700, 60});
  image(loading, engine::Color::rgba8(20, 20, 30, 200))->raycast_target = false;
  auto* fill_rect = element(loading->game_object(), "FillBar", {0.5f, 0.5f}, {680, 40});
  ui::Image* fill = image(fill_rect, engine::Color::rgba8(90, 200, 90));
  fill->type = ui::ImageType::Filled;
  fill->fill_method = ui::FillMethod::Horizontal;
  fill->raycast_target = false;
  fill->set_fill_amount(0);

  GameObject* splash_object = e.create("Splash");
  auto* splash = splash_object->add_component<Splash>();
  auto* loader = splash_object->add_component<MyLoading>();
  loader->FillBar = fill;
  splash->myLoading = loader;
  splash->versionText = version;
  splash->loading = &loading->game_object();

  auto* consent = element(root, "ConsentPanel", {0.5f, 0.5f}, {900, 900});
  image(consent, engine::Color::rgba8(250, 250, 250));
  splash_label(consent->game_object(), "Message", {0.5f, 0.75f}, {800, 300}, {},
               "We use your data to show ads");
  engine::Ref<Splash> owner(splash);
  splash_button(consent->game_object(), "AcceptButton", {0, -100}, "Accept", [owner] {
    if (owner) owner->Accept();
  });
  splash_button(consent->game_object(), "NoThanksButton", {0, -250}, "No Thanks", [owner] {
    if (owner) owner->NoThanks();
  });
  splash_button(consent->game_object(), "PrivacyPolicyButton", {0, -400}, "Privacy Policy", [owner] {
    if (owner) owner->PrivacyPolicy();
  });
  consent->game_object().set_active(false);
  splash->consentPanel = &consent->game_object();
  return splash;
}

// The objects that live for the whole run, made once: a second boot (a retried splash) finds them.
void build_run_long_objects(engine::Engine& e) {
  if (Orvanta::instance_or_null()) return;
  GameObject* framework = e.create("Orvanta");
  e.keep_across_loads(framework);
  auto* orvanta = framework->add_component<Orvanta>();
  GameObject* bytebrew = e.create("ByteBrewHelper", framework);
  bytebrew->set_active(false);
  bytebrew->add_component<ByteBrewHelper>();
  orvanta->ByteBrewHelperObj = bytebrew;
  GameObject* apps_flyer = e.create("Orvanta_AppsFlyer", framework);
  apps_flyer->set_active(false);
  apps_flyer->add_component<Orvanta_AppsFlyer>();
  orvanta->AppsFlyerObj = apps_flyer;

  GameObject* tuning = e.create("SetFirebaseDefaults");
  e.keep_across_loads(tuning);
  tuning->add_component<SetFirebaseDefaults>();

  GameObject* screenshots = e.create("ScreenshotService");
  e.keep_across_loads(screenshots);
  screenshots->add_component<Common::ScreenshotService>();
}

}  // namespace

void build_splash_scene(engine::Scene&) {
  engine::Engine& e = engine::Engine::current();
  e.service<ui::EventSystem>();
  engine::Engine::Batch batch(e);
  // The splash screen first: its first-open reset runs before the framework's first frame.
  build_splash_screen(e);
  build_run_long_objects(e);
}
