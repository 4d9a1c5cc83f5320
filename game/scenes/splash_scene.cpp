/*
 * Builds the first scene: a camera, a loading screen with a hidden consent panel, and the service
 * objects that outlast it. Splash and MyLoading share one object and are handed the interface
 * pieces they drive, while the consent buttons call back into Splash. The screen is rebuilt
 * whenever the scene is, but the services are made just once, behind a check for an existing
 * Orvanta instance. Within the services, the framework comes before the ads bridge that relies on
 * its values.
 */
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
#include "game/ads/ads_bridge_script.hpp"
#include "game/ads/open_ads_manager.hpp"
#include "game/ads/orvanta.hpp"
#include "game/scenes/kit/kit.hpp"
#include "game/scenes/platform_sheets_builder.hpp"
#include "game/services/byte_brew_helper.hpp"
#include "game/services/fb_init.hpp"
#include "game/services/orvanta_apps_flyer.hpp"
#include "game/services/set_firebase_defaults.hpp"
#include "game/shell/camera_resize.hpp"
#include "game/shell/my_loading.hpp"
#include "game/shell/quality_adjuster.hpp"
#include "game/shell/safe_area_script.hpp"
#include "game/shell/screenshot_service.hpp"
#include "game/shell/sounds_manager.hpp"
#include "game/shell/splash.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

Splash* build_splash_screen(engine::Engine& e) {
  GameObject* camera_object = e.create("Main Camera");
  camera_object->set_tag("MainCamera");
  // Set back along z so that content at z = 0 lies in front of the camera and not at its own
  // position.
  camera_object->transform().set_position({0, 0, -10});
  camera_object->add_component<engine::world::Camera>();
  camera_object->add_component<CameraResize>();

  auto* canvas = ui::create_canvas(e, "Canvas");
  // The screen's pieces go under this element and not directly on the canvas, so an adjustment
  // SafeAreaScript makes to it carries over to them.
  auto* safe = ui::create_element(canvas->game_object(), "SafeArea");
  safe->stretch_to_parent();
  safe->game_object().add_component<SafeAreaScript>();
  GameObject& root = safe->game_object();

  kit::backdrop(root, "Background", {.color = kit::theme::sky, .catches_taps = false});
  kit::label(root, "Title",
             {.place = {.anchor = {0.5f, 0.6f}, .size = {900, 200}}, .text = "Findables", .font_size = 120,
              .color = Color::white(), .bold = true});
  ui::Text* version = kit::label(root, "VersionText",
                                 {.place = {.anchor = kit::at::bottom_right, .size = {300, 60}, .position = {-170, 50}},
                                  .font_size = kit::theme::caption_size,
                                  .color = Color::rgba8(255, 255, 255, 180)});

  // The bar's two parts go to different owners: the loader gets the fill to show progress, and
  // Splash gets the whole track.
  const kit::Bar loading =
      kit::progress_bar(root, "Loading", {.place = {.anchor = {0.5f, 0.25f}, .size = {700, 60}}, .fill_name = "FillBar"});
  ui::Image* fill = loading.fill;

  GameObject* splash_object = e.create("Splash");
  auto* splash = splash_object->add_component<Splash>();
  auto* loader = splash_object->add_component<MyLoading>();
  loader->FillBar = fill;
  splash->myLoading = loader;
  splash->versionText = version;
  splash->loading = &loading.track->game_object();

  engine::Ref<Splash> owner(splash);
  // Turns a Splash method into a button callback. The inner function copies the reference and the
  // method pointer, so it stays valid after this builder returns, and it does nothing if the
  // reference is empty when pressed.
  const auto answer = [owner](void (Splash::*choice)()) {
    return [owner, choice] {
      if (auto* s = owner.get()) (s->*choice)();
    };
  };
  auto* consent = kit::panel(root, "ConsentPanel", {.place = {.size = {900, 900}}});
  kit::label(consent->game_object(), "Message",
             {.place = {.anchor = {0.5f, 0.75f}, .size = {800, 300}}, .text = "We use your data to show ads",
              .font_size = kit::theme::heading_size, .bold = true});
  // Three buttons of 120 and two gaps of 30 come to exactly 420, the height of the column; another
  // button needs a taller one.
  auto* choices = kit::column(consent->game_object(), "Choices",
                              {.place = {.size = {360, 420}, .position = {0, -250}}, .spacing = 30});
  for (const auto& [name, caption, choice, face] :
       {std::tuple{"AcceptButton", "Accept", &Splash::Accept, kit::theme::go},
        std::tuple{"NoThanksButton", "No Thanks", &Splash::NoThanks, kit::theme::secondary},
        std::tuple{"PrivacyPolicyButton", "Privacy Policy", &Splash::PrivacyPolicy, kit::theme::secondary}})
    kit::button(choices->game_object(), name,
                {.place = {.size = {360, 120}}, .caption = caption, .face = face, .on_click = answer(choice)});
  consent->game_object().set_active(false);
  splash->consentPanel = &consent->game_object();
  return splash;
}

// The objects that live for the whole run, made once: a second boot (a retried splash) finds them.
void build_run_long_objects(engine::Engine& e) {
  // One object stands for the whole set. Anything added below is therefore skipped on a second
  // boot, and anything placed above this check would be made again.
  if (Orvanta::instance_or_null()) return;
  GameObject* framework = e.create("Orvanta");
  // The helpers created with the framework as parent belong to the object kept here, so they need
  // no call of their own.
  e.keep_across_loads(framework);
  auto* orvanta = framework->add_component<Orvanta>();
  GameObject* bytebrew = e.create("ByteBrewHelper", framework);
  // Switched off before the component is added, so the helper is not attached to an active object.
  // The framework gets the object and can switch it on when it is ready; the next helper is set up
  // the same way.
  bytebrew->set_active(false);
  bytebrew->add_component<ByteBrewHelper>();
  orvanta->ByteBrewHelperObj = bytebrew;
  GameObject* apps_flyer = e.create("Orvanta_AppsFlyer", framework);
  apps_flyer->set_active(false);
  apps_flyer->add_component<Orvanta_AppsFlyer>();
  orvanta->AppsFlyerObj = apps_flyer;
  e.create("OpenAdsManager", framework)->add_component<OpenAdsManager>();

  e.create("FBInit")->add_component<FBInit>();
  build_platform_sheets(e);

  GameObject* tuning = e.create("SetFirebaseDefaults");
  e.keep_across_loads(tuning);
  tuning->add_component<SetFirebaseDefaults>();

  GameObject* screenshots = e.create("ScreenshotService");
  e.keep_across_loads(screenshots);
  screenshots->add_component<Common::ScreenshotService>();

  // Called for its effect alone, so that the sound manager exists from the start; the result is
  // dropped.
  SoundsManager::Instance();

  // After the framework, so the game's initialisation call finds its start values set.
  e.create("AdsBridgeScript")->add_component<AdsBridgeScript>();

  GameObject* quality = e.create("QualityAdjuster");
  quality->add_component<QualityAdjuster>();
}

}  // namespace

void build_splash_scene(engine::Scene&) {
  engine::Engine& e = engine::Engine::current();
  // Requested for its effect as well, before the canvas and its buttons are made, so that the
  // event system is there to serve them.
  e.service<ui::EventSystem>();
  engine::Engine::Batch batch(e);
  // The splash screen first: its first-open reset runs before the framework's first frame.
  build_splash_screen(e);
  build_run_long_objects(e);
}
