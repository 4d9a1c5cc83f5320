// The first level's teaching sequence in the "GamePlay" scene of a first launch: what it locks,
// what it waits for, the masks and hands, the camera it takes over and gives back.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/resources/resources.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/world/camera.hpp"
#include "game/core/game_manager.hpp"
#include "game/modes/resource_loader.hpp"
#include "game/play/area_holder.hpp"
#include "game/play/level_manager_trove.hpp"
#include "game/play/tutorial_views.hpp"
#include "game/play/ui_manager_trove.hpp"
#include "game/scenes/scene_registry.hpp"

namespace {

std::filesystem::path content_dir() {
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "content";
}

class FirstLevelTutorialTest : public ::testing::Test {
 protected:
  static constexpr double frame = 1.0 / 60;

  FirstLevelTutorialTest() {
    engine::log::add_sink(ring);
    engine.screen().set_size(1080, 1920);
    engine.service<engine::Resources>().set_root(content_dir());
    register_game_scenes(engine);
    engine.scenes().load("GamePlay");
    run(0.5);
  }
  ~FirstLevelTutorialTest() override { engine::log::remove_sink(ring); }

  void run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += frame) engine.step(frame);
  }
  // Each wait of the sequence ends on a frame boundary, so later steps drift by a few frames.
  bool run_until(const std::function<bool()>& done, double timeout) {
    for (double t = 0; t < timeout; t += frame) {
      if (done()) return true;
      engine.step(frame);
    }
    return done();
  }
  LevelManagerTrove& level() { return *LevelManagerTrove::instance; }
  AreaHolder& holder() { return *level().AreaHolderObj; }
  TutorialViews& views() { return *TutorialViews::instance; }
  engine::world::CameraController& cam() { return *level().Cam; }
  int pref(const char* key) { return engine.service<engine::store::SettingsStore>().get_int(key, -1); }
  bool pressable(const engine::Ref<engine::GameObject>& button) {
    return button->get_component<engine::ui::Button>()->interactable;
  }
  void tap(const std::string& name) {
    for (const auto& ref : holder().HiddenObjectList) {
      engine::GameObject* item = ref.get();
      if (!item || item->name() != name) continue;
      engine::world::PickHit hit;
      hit.game_object = item;
      hit.point = item->transform().position();
      level().OnPickItemLM(hit);
      return;
    }
    FAIL() << "no item " << name;
  }

  std::shared_ptr<engine::log::RingSink> ring = std::make_shared<engine::log::RingSink>();
  engine::Engine engine;
};

TEST_F(FirstLevelTutorialTest, TeachesTwoItemsAndThenHandsTheGameBack) {
  ASSERT_NE(LevelManagerTrove::instance, nullptr);
  ASSERT_TRUE(level().AreaHolderObj);
  EXPECT_FALSE(level().TouchInput->draggable);
  EXPECT_FALSE(views().HomeBtnInGP->interactable);
  EXPECT_FALSE(pressable(UIManagerTrove::instance->MagnifyBtn));
  EXPECT_FALSE(pressable(UIManagerTrove::instance->CompasBtn));

  // It waits for the intro dialogue, however long that takes.
  run(12);
  EXPECT_TRUE(UIManagerTrove::instance->TutorialPanel->active_self());
  EXPECT_FALSE(views().tutorialLogo->game_object().active_self());
  EXPECT_FALSE(holder().tutorailmask->active_self());
  level().isPlushpalIntroComplete = true;
  // Each step is checked just before and just after its moment (counted from the dialogue's
  // close): the mask 2 s on, the tap info when the logo's 1-second fade that starts 0.5 s later
  // ends, the hand 2.5 s after that fade began.
  struct Moment {
    const char* what;
    double at;
    std::function<bool()> shown;
  };
  const Moment moments[] = {
      {"mask", 2, [&] { return holder().tutorailmask->active_self() && holder().TutorailBG->active_self(); }},
      {"tap info", 2 + 0.5 + 1, [&] { return views().TutInfoGp->active_self(); }},
      {"hand", 2 + 0.5 + 2.5, [&] { return views().TutInfoGpHand->active_self(); }},
  };
  double now = 0;
  for (const Moment& m : moments) {
    run(m.at - 0.1 - now);
    EXPECT_FALSE(m.shown()) << m.what << " before " << m.at << " s";
    run(0.2);
    now = m.at + 0.1;
    EXPECT_TRUE(m.shown()) << m.what << " after " << m.at << " s";
  }
  EXPECT_FALSE(cam().enabled());  // pan and zoom off since the tap info; taps still pick
  run(5);
  EXPECT_TRUE(views().TutInfoGpHand->active_self());  // until the first item is tapped

  tap("teddy");
  run(0.6);
  EXPECT_TRUE(cam().enabled());
  EXPECT_FALSE(views().TutInfoGpHand->active_self());
  EXPECT_FALSE(views().TutInfoGp->active_self());
  EXPECT_FLOAT_EQ(cam().cam_zoom_min(), holder().minCamValue);
  EXPECT_FLOAT_EQ(cam().cam_zoom_max(), holder().maxCamValue);
  run(1.1);
  EXPECT_TRUE(views().TutInfoBar->active_self());
  run(2.6);
  EXPECT_FALSE(views().TutInfoBar->active_self());
  EXPECT_FALSE(holder().tutorailmask->active_self());
  EXPECT_TRUE(holder().secondTutorailmask->active_self());
  run(2);
  const engine::Vec3 at = cam().transform().position();
  EXPECT_NEAR(at.x, holder().secondTutorailPos.x, 0.01);
  EXPECT_NEAR(at.y, holder().secondTutorailPos.y, 0.01);
  EXPECT_FLOAT_EQ(at.z, -10);
  EXPECT_TRUE(views().TutInfoGpHand->active_self());
  EXPECT_EQ(pref("TutorialPlayed"), 0);

  tap("bunny");
  run(0.1);
  EXPECT_EQ(pref("TutorialPlayed"), 1);
  EXPECT_TRUE(level().TouchInput->draggable);
  for (const auto& item : holder().HiddenObjectList) EXPECT_EQ(item->tag(), "HidddenObject") << item->name();

  // The pinch-zoom demonstration: in to 7, out to 25, then the level's limits again.
  run(10 + 1.25);
  EXPECT_TRUE(views().zoomTutorialPanel->game_object().active_in_hierarchy());
  run(1.6);
  EXPECT_NEAR(cam().camera()->orthographic_size, 7, 0.01);
  EXPECT_TRUE(run_until([&] { return cam().camera()->orthographic_size > 24.99f; }, 2.5));
  EXPECT_TRUE(run_until([&] { return cam().enabled(); }, 1));
  EXPECT_TRUE(
      run_until([&] { return !views().zoomTutorialPanel->game_object().active_in_hierarchy(); }, 3.5));
  EXPECT_TRUE(views().HomeBtnInGP->interactable);
  EXPECT_TRUE(pressable(UIManagerTrove::instance->MagnifyBtn));
  EXPECT_TRUE(ring->contains_since(0, "Banner asked at Default"));
}

TEST(FirstLevelTutorialWithoutViews, RunsToTheEndWhenTheSceneLacksItsTutorialParts) {
  auto ring = std::make_shared<engine::log::RingSink>();
  engine::log::add_sink(ring);
  {
    engine::Engine engine;
    LevelManagerTrove* level = engine.create("LevelManagerTrove")->add_component<LevelManagerTrove>();
    engine.step(1.0 / 60);
    level->StartTutorial();
    level->isPlushpalIntroComplete = true;
    level->FirstItemPicked = true;
    level->SecondItemPicked = true;
    for (int i = 0; i < 60 * 40; ++i) engine.step(1.0 / 60);
    EXPECT_EQ(engine.service<engine::store::SettingsStore>().get_int("TutorialPlayed"), 1);
    EXPECT_TRUE(ring->contains_since(0, "Banner asked at Default"));
  }
  engine::log::remove_sink(ring);
}

}  // namespace
