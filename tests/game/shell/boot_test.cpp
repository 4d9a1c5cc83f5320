/*
 * Plays the start-up path on a simulated engine: the splash scene, its first-open reset of the
 * store, the consent panel, and the loader that brings in the GamePlay scene. The splash scene
 * comes from the game's own builder, while GamePlay gets a small builder here, so a load can be
 * counted and watched from inside. Checks depend on how many frames were stepped before them. The
 * tests that loop over cases build a fresh engine for each, because stored keys would otherwise
 * carry over.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/scenes/splash_scene.hpp"
#include "game/services/byte_brew_helper.hpp"
#include "game/services/set_firebase_defaults.hpp"
#include "game/shell/my_loading.hpp"
#include "game/shell/splash.hpp"
#include "tests/game/services/services_fixture.hpp"

namespace {

using services_test::ServicesTest;

// Stands in for the game's own store initialisation, which runs when its scene starts.
class GameStoreInit : public engine::Component {
 protected:
  // Coins is written only when the key is missing, so its later value tells the order of events:
  // 50 means the seeded value survived, 0 means it was wiped first and set here afterwards. The
  // accessor takes no engine, yet the reset test expects this write in its own local engine's
  // store.
  void on_created() override {
    auto& store = engine::store::settings();
    if (!store.has_key("Coins")) store.set_int("Coins", 0);
  }
};

class BootTest : public ServicesTest {
 protected:
  BootTest() {
    engine.scenes().register_builder("SplashScene", build_splash_scene);
    // The builder runs when the scene is built, not when a load is requested, so the counter
    // measures real entries into the scene.
    engine.scenes().register_builder("GamePlay", [this](engine::Scene&) {
      ++game_scene_builds;
      engine.create("GameManager")->add_component<GameStoreInit>();
    });
  }
  engine::store::SettingsStore& store() { return engine.service<engine::store::SettingsStore>(); }
  // The null check comes first because no scene need be active yet.
  bool game_scene_active() {
    return engine.scenes().active() && engine.scenes().active()->name() == "GamePlay";
  }
  int game_scene_builds = 0;
};

TEST_F(BootTest, TheFirstOpenResetWipesTheStoreUntilTheTutorialIsPlayedAndTheGameInitialisesAfterIt) {
  struct Case {
    // The name labels failures. When has_tutorial_key is false, tutorial_played is not used.
    const char* name;
    bool has_tutorial_key;
    int tutorial_played;
    bool wiped;
  };
  // Exactly 1 keeps the store. The case with 2 shows that a merely non-zero value is not enough.
  for (const Case& c : {Case{"absent", false, 0, true}, Case{"zero", true, 0, true},
                        Case{"two", true, 2, true}, Case{"played", true, 1, false}}) {
    engine::Engine run_engine;
    run_engine.scenes().register_builder("SplashScene", build_splash_scene);
    run_engine.scenes().register_builder("GamePlay", [&run_engine](engine::Scene&) {
      run_engine.create("GameManager")->add_component<GameStoreInit>();
    });
    auto& s = run_engine.service<engine::store::SettingsStore>();
    // Nothing writes Level again after a wipe, so its absence proves the reset; Coins is recreated
    // by the game scene and proves the order.
    s.set_int("Coins", 50);
    s.set_int("Level", 3);
    if (c.has_tutorial_key) s.set_int("TutorialPlayed", c.tutorial_played);
    run_engine.scenes().load("SplashScene");
    // Must be enough frames for the splash delay and the load together; the assertion after it
    // stops the test if GamePlay is not in yet.
    for (int i = 0; i < 180; ++i) run_engine.step(frame);
    ASSERT_EQ(run_engine.scenes().active()->name(), "GamePlay") << c.name;
    EXPECT_EQ(s.has_key("Level"), !c.wiped) << c.name;
    // The fallback of -1 tells a missing key from a stored 0. In the "zero" case 50 is wiped, the
    // key is gone, and the game's start writes 0; in "played" the key exists and 50 stays.
    EXPECT_EQ(s.get_int("Coins", -1), c.wiped ? 0 : 50)
        << c.name << ": the game's own start runs after the reset";
    EXPECT_EQ(s.has_key("FT"), c.wiped) << c.name;
    if (c.wiped) {
      EXPECT_EQ(s.get_int("FT"), 1) << c.name;
    }
    EXPECT_TRUE(s.has_key("FirstAppOpen")) << c.name;
    EXPECT_EQ(s.get_int("FirstAppOpen", -1), 0) << c.name;
  }
}

TEST_F(BootTest, TheSplashLoadsTheGameSceneOnceAfterItsDelayAndThenStartsByteBrew) {
  // Loaded before the scene, since both the version text and the ItemCount checked below come from
  // this profile.
  load_profile(
      R"({"application":{"version":"1.4.0"},"remote_config":{"bytebrew":{"values":{"ItemCount":"9"}}}})");
  engine.scenes().load("SplashScene");
  // The first frame makes the scene's objects findable; the text is read after one more.
  engine.step(frame);
  auto* version = engine.find_path("SplashScene/Canvas/SafeArea/VersionText");
  ASSERT_TRUE(version);
  engine.step(frame);
  EXPECT_EQ(version->get_component<engine::ui::Text>()->text, "1.4.0");
  EXPECT_EQ(game_scene_builds, 0) << "held until the framework's start-up is done";
  run(2.4);
  EXPECT_TRUE(game_scene_active());
  EXPECT_EQ(game_scene_builds, 1);
  ASSERT_TRUE(ByteBrewHelper::Instance()) << "ByteBrew starts once the game scene is in";
  // Time for the tuning values to arrive, and for a wrongly repeated load to show in the counter.
  run(6);
  EXPECT_EQ(game_scene_builds, 1) << "the game scene is entered once";
  EXPECT_EQ(SetFirebaseDefaults::instance().GetItemCountValue(), 9) << "tuning values arrived";
  EXPECT_TRUE(engine.find_path("Kept/Orvanta"));
  EXPECT_TRUE(engine.find_path("Kept/SetFirebaseDefaults"));
}

// Follows one slowed load frame by frame, then catches the bar's value at the moment the new scene
// is built.
TEST_F(BootTest, TheProgressBarFollowsTheLoadAndJumpsToFullAtNinetyPercentBeforeTheSceneActivates) {
  engine.scenes().simulated_load_seconds = 0.5;
  auto* canvas = engine::ui::create_canvas(engine, "Canvas");
  auto* bar_rect = engine::ui::create_element(canvas->game_object(), "FillBar");
  auto* bar = bar_rect->game_object().add_component<engine::ui::Image>();
  // Starts away from zero, so the zero expected after LoadScene proves that the bar was reset.
  bar->set_fill_amount(0.4f);
  auto* loader = engine.create("Loader")->add_component<MyLoading>();
  loader->FillBar = bar;
  // Lies outside the range of a fill, so it stays recognisable if the builder below never runs.
  float fill_at_activation = -1;
  // Takes the place of the fixture's builder under the same name. It reads the bar during the
  // build, which a check after the step could not do.
  engine.scenes().register_builder("GamePlay", [&](engine::Scene&) {
    ++game_scene_builds;
    fill_at_activation = bar->fill_amount();
  });
  engine.step(frame);
  loader->LoadScene();
  loader->LoadScene();
  EXPECT_FLOAT_EQ(bar->fill_amount(), 0.f);

  // The bar shows the progress the load had reached when the frame began.
  int partial_frames = 0;
  for (int i = 0; i < 120 && !game_scene_active(); ++i) {
    // Read before the step, because the bar is compared with the progress from the start of the
    // frame, not its end.
    const float progress = loader->asyncOperation->progress();
    engine.step(frame);
    // The activating frame jumps to full, so the partial-progress checks no longer apply to it.
    if (game_scene_active()) break;
    EXPECT_LT(progress, MyLoading::ready_progress);
    EXPECT_FLOAT_EQ(bar->fill_amount(), progress);
    EXPECT_FALSE(loader->asyncOperation->allow_scene_activation);
    if (progress > 0.f) ++partial_frames;
  }
  // Guards against a load that finishes at once, which would leave the loop's checks with nothing
  // to prove.
  EXPECT_GT(partial_frames, 10);
  ASSERT_TRUE(game_scene_active());
  EXPECT_FLOAT_EQ(fill_at_activation, 1.f) << "full before the scene activates";
  EXPECT_EQ(game_scene_builds, 1) << "a second LoadScene starts no second load";
}

TEST_F(BootTest, TheConsentPanelShowsOnTheFirstLaunchOnlyWhateverTheAnswer) {
  for (bool accept : {true, false}) {
    engine::Engine run_engine;
    run_engine.scenes().register_builder("SplashScene", build_splash_scene);
    run_engine.scenes().register_builder("GamePlay", [](engine::Scene&) {});
    auto& s = run_engine.service<engine::store::SettingsStore>();
    // A played tutorial keeps the first-open reset from wiping the store, as the reset test's
    // "played" case shows.
    s.set_int("TutorialPlayed", 1);
    run_engine.scenes().load("SplashScene");
    run_engine.step(frame);
    auto* splash = run_engine.find_path("SplashScene/Splash")->get_component<Splash>();
    auto* panel = run_engine.find_path("SplashScene/Canvas/SafeArea/ConsentPanel");
    splash->CheckConsent();
    EXPECT_TRUE(panel->active_self());
    // Showing the panel already writes the Consents key, before there is an answer; the fallback
    // of -1 would reveal a missing write.
    EXPECT_EQ(s.get_int("Consents", -1), 0);
    if (accept)
      splash->Accept();
    else
      splash->NoThanks();
    EXPECT_EQ(s.get_int("ConsentGrantValue", -1), accept ? 1 : 0);
    // The panel shrinks over several frames before it is hidden, so it is not checked right after
    // the press.
    for (int i = 0; i < 30; ++i) run_engine.step(frame);
    EXPECT_FALSE(panel->active_self()) << "hidden once it has shrunk";

    // The next launch finds the answer and goes straight on.
    panel->set_active(false);
    // The same Splash object plays the next launch: with the keys stored, the panel stays hidden
    // and the level load is started instead.
    splash->CheckConsent();
    EXPECT_FALSE(panel->active_self());
    EXPECT_TRUE(splash->LoadLevelCor);
  }
}

}  // namespace
