/*
 * Assembles one run of the game around an engine and takes it apart again. Starting installs the
 * services, registers the scenes and then asks for the first one; if the services cannot be set
 * up, the caller gets null and an error text. Closing has two ways, one that saves the store and
 * one that does not, and they share a flag so that only the first to be called takes effect. The
 * engine is gone after either, so anything wanted from it must be read before.
 */
#include "apps/app/app.hpp"

#include <chrono>
#include <cstdlib>

#include "apps/app/scenes.hpp"
#include "backends/art/art_catalogue.hpp"
#include "engine/core/log.hpp"
#include "engine/core/sprite.hpp"
#include "engine/device/audio_listener.hpp"
#include "engine/device/device_profile.hpp"
#include "engine/device/random.hpp"
#include "engine/device/wall_clock.hpp"
#include "engine/resources/resources.hpp"
#include "engine/store/data_folder.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/tween/tween.hpp"
#include "sdk/core/probes_install.hpp"

namespace findables {

std::filesystem::path default_content_dir() {
  // A variable that is set but empty counts as unset, so the build's own folder is used.
  if (const char* env = std::getenv("FINDABLES_CONTENT_DIR"); env && *env) return env;
  return FINDABLES_BUILD_CONTENT_DIR;
}

std::unique_ptr<App> App::start(const AppOptions& options, std::string& error) {
  std::unique_ptr<App> app(new App());
  app->engine_ = std::make_unique<engine::Engine>();
  if (!app->install_services(options, error)) {
    app->engine_->abandon();
    return nullptr;
  }
  register_scenes(*app->engine_);
  // Scenes must be registered before this request. The switch itself happens at the end of a
  // frame, so the scene is not in place when start returns.
  app->engine_->scenes().load(options.first_scene.empty() ? first_scene_name() : options.first_scene);
  return app;
}

bool App::install_services(const AppOptions& options, std::string& error) {
  engine::Engine& e = *engine_;

  // The clock first: the store names a damaged file after it.
  if (options.use_system_clock) {
    // The system clock counts UTC and the offset passed below is zero, so local time in such a run
    // equals UTC.
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    e.install_service(std::make_shared<engine::WallClock>(e, engine::LocalSeconds{now.time_since_epoch()},
                                                          std::chrono::minutes{0}));
  } else {
    e.service<engine::WallClock>();
  }
  e.service<engine::Random>().seed(options.seed);

  auto& profile = e.service<engine::DeviceProfile>();
  // A carried-over device wins over a profile path. With neither, the profile service stays as it
  // was created.
  if (options.device) {
    // Handed over as it stands: writing it out and reading it back could fail on what outside
    // text put into it, and would lose the device.
    if (auto loaded = profile.load_document(options.device->profile, "as the last run left it"); !loaded) {
      error = loaded.error;
      return false;
    }
    auto& clock = e.service<engine::WallClock>();
    clock.set_utc_offset(options.device->utc_offset);
    clock.set_local(options.device->clock_local);
  } else if (options.profile_path) {
    if (auto loaded = profile.load_file(*options.profile_path); !loaded) {
      error = loaded.error;
      return false;
    }
  }

  // Called by the store when it needs a name, so it reads the clock at that moment. A text like
  // 2031-04-05T06:07:08 becomes 20310405T060708, which is fit for a file name.
  auto stamp = [&e] {
    std::string text = engine::format_date_time(e.service<engine::WallClock>().now_local());
    std::erase_if(text, [](char c) { return c == ':' || c == '-'; });
    return text;
  };
  auto& store = e.service<engine::store::SettingsStore>();
  if (auto folder = engine::store::prepare_data_folder(options.data_dir)) {
    store.open(*folder / engine::store::settings_file_name, stamp);
  } else {
    engine::log::error("Playing without a data folder: progress will not be kept");
  }

  engine::art::register_sprites(e.service<engine::SpriteLibrary>());
  e.service<engine::Resources>().set_root(options.content_dir.empty() ? default_content_dir()
                                                                      : options.content_dir);
  // Systems that hook into the frame loop exist from the first frame on.
  // Shakes draw from the game's one seeded generator, so a replayed run shakes the same way.
  e.service<engine::tween::TweenManager>().set_random_source(
      [&random = e.service<engine::Random>()] { return random.value(); });
  e.service<engine::AudioListener>();
  sdk::install_probes(e);
  return true;
}

// The result owns its data, so it can outlive the engine and be handed to the next start.
DeviceState App::device_state() {
  const auto& clock = engine_->service<engine::WallClock>();
  return {engine_->service<engine::DeviceProfile>().document(), clock.now_local(), clock.utc_offset()};
}

bool App::quit_requested() const { return engine_->service<engine::Application>().quit_requested(); }

void App::quit() {
  if (closed_) return;
  closed_ = true;
  // The store is a service of the engine, so it has to be saved before the engine is destroyed.
  engine_->service<engine::store::SettingsStore>().save();
  engine_.reset();
}

void App::crash() {
  if (closed_) return;
  closed_ = true;
  engine_->abandon();
  engine_.reset();
}

// After an explicit quit or crash this does nothing, so destroying a crashed app does not save its
// progress.
App::~App() { quit(); }

}  // namespace findables
