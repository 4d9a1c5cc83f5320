#pragma once
// Chests and what they hold: the three chest kinds with their opening time and contents, the
// reward entries that pay themselves into the stored counts, the level-end draw of a chest kind,
// and the shared holder of the chest the reward scene opens.

#include <memory>
#include <string>
#include <vector>

class Reward {
 public:
  int quantity = 1;
  std::string rewardName, rewardDiscription, rewardImage, rewardIcon;

  Reward(int amount, std::string name, std::string description, std::string image);
  virtual ~Reward() = default;
  virtual void GiveReward() const = 0;
  // Which kind of reward this is, as `make_reward` takes it: 0 coins, 1 magnifier, 2 compass,
  // 3 time power-up, 4 gems.
  virtual int kind() const = 0;
};

class Coins_RewardDataAsset : public Reward {
 public:
  explicit Coins_RewardDataAsset(int amount);
  void GiveReward() const override;
  int kind() const override { return 0; }
};
class Magnifier_Reward_DataAsset : public Reward {
 public:
  explicit Magnifier_Reward_DataAsset(int amount);
  void GiveReward() const override;
  int kind() const override { return 1; }
};
class Compass_Reward_DataAsset : public Reward {
 public:
  explicit Compass_Reward_DataAsset(int amount);
  void GiveReward() const override;
  int kind() const override { return 2; }
};
class Timer_Reward_DataAsset : public Reward {
 public:
  explicit Timer_Reward_DataAsset(int amount);
  void GiveReward() const override;
  int kind() const override { return 3; }
};
class Gems_Reward_DataAsset : public Reward {
 public:
  explicit Gems_Reward_DataAsset(int amount);
  void GiveReward() const override;
  int kind() const override { return 4; }
};

// A reward of `kind` (as `Reward::kind()`), or none for a kind there is not.
std::shared_ptr<const Reward> make_reward(int kind, int amount);

class Chest {
 public:
  int timer = 0;  // seconds a slot counts down before it opens
  int chestId = 0;
  std::string chestImage = "ui_chest";
  std::vector<std::shared_ptr<const Reward>> quantityOfReward;

  virtual ~Chest() = default;
  virtual void OpenChest() {}
};
class Copper_Chest_DataAsset : public Chest {};
class Silver_Chest_DataAsset : public Chest {};
class Gold_Chest_DataAsset : public Chest {};

// The game's chests by kind: 0 copper, 1 silver, 2 gold.
std::vector<std::shared_ptr<const Chest>> standard_chests();
// The two chests of the daily missions' bar: at half and at full.
std::vector<std::shared_ptr<const Chest>> mission_bar_chests();

// The chest the reward scene opens, set just before it loads.
struct ChestStore_DataAsset {
  std::shared_ptr<const Chest> selectedChest;
};

struct ChestGiven_and_availbility_Checker {
  int totalEquipedSlots = 0;
  float CopperProbability = 0.2f;
  float SilverProbability = 0.5f;
  float GoldProbability = 0.9f;
};

// The kind (0 copper, 1 silver, 2 gold) whose value lies nearest to `r`; ties go to copper, then
// silver. Values outside 0..1 or not numbers still give a kind, never a loop.
int nearest_chest_kind(float r, const ChestGiven_and_availbility_Checker& checker);

class RandomizeChest {
 public:
  ChestGiven_and_availbility_Checker probability;
  // Draws the kind of a level's chest into "NewChest" (1-3), unless all four slots are taken.
  void ProbabilityCheck();
};
