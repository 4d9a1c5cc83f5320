// The reward scene's chest: one reward paid per tap, in the chest's order, while the chest bobs
// about one place however often the bobbing is paused for a reveal, and a closing hint once the
// overview is up.
#include <algorithm>

#include "engine/ui/canvas.hpp"
#include "game/rewards/reward_visualizer.hpp"
#include "tests/game/rewards/timed_fixture.hpp"

namespace {

class RewardVisualizerTest : public timed_test::TimedTest {
 protected:
  RewardVisualizerTest() {
    auto chest = std::make_shared<Gold_Chest_DataAsset>();
    for (int coins : {10, 20, 30}) chest->quantityOfReward.push_back(std::make_shared<Coins_RewardDataAsset>(coins));
    engine.service<ChestStore_DataAsset>().selectedChest = chest;
    auto* canvas = engine::ui::create_canvas(engine, "RewardCanvas");
    auto& root = canvas->game_object();
    visualizer = root.add_component<RewardVisualizer>();
    visualizer->chestImage = engine::ui::create_element(root, "Chest")->game_object().add_component<engine::ui::Image>();
    visualizer->rewardImage = engine::ui::create_element(root, "Reward")->game_object().add_component<engine::ui::Image>();
    visualizer->hintText = engine::ui::create_element(root, "Hint")->game_object().add_component<engine::ui::Text>();
    visualizer->hintText->text = "Tap to open";
    frame();
  }
  float chest_y() const { return visualizer->chestImage->rect_transform()->anchored_position.y; }
  void run(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      frame();
      lowest = std::min(lowest, chest_y());
      highest = std::max(highest, chest_y());
    }
  }

  RewardVisualizer* visualizer = nullptr;
  float lowest = 0, highest = 0;
};

TEST_F(RewardVisualizerTest, EachTapPaysTheNextRewardAndTheChestBobsAboutOnePlace) {
  const float base = chest_y();
  lowest = highest = base;
  int paid = 0;
  for (int coins : {10, 20, 30}) {
    run(0.17);  // mid-bob when the tap comes
    visualizer->Tap();
    visualizer->Tap();  // a second tap during the reveal is ignored
    run(0.9);
    paid += coins;
    EXPECT_EQ(store().get_int("Coins"), paid);
  }
  run(2);
  EXPECT_GE(lowest, base - 0.01f);
  EXPECT_LE(highest, base + 30.01f);
  EXPECT_EQ(visualizer->remaining(), 0);
  visualizer->Tap();
  run(0.6);
  EXPECT_EQ(visualizer->hintText->text, "Tap to close");
  EXPECT_EQ(store().get_int("Coins"), 60);
}

}  // namespace
