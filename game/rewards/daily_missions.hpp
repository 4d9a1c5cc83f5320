#pragma once
// The mission kinds and the catalogue the day's four missions are drawn from. A mission keeps
// its day in the store under its kind's name (T): T + "quantityToGiven" (today's target),
// T + "CurrentQuantity", T + "isCompleted" and T + "Claimed".

#include <memory>
#include <string>
#include <string_view>
#include <vector>

enum class CustomType { Compass = 0, Magnifier = 1, CollectThings = 2, WatchAds = 3, SpecialChalange = 4, HardChalange = 5, Time = 6 };

std::string_view custom_type_name(CustomType type);

// The store keys of one kind's mission.
struct MissionKeys {
  std::string quantityToGiven, CurrentQuantity, isCompleted, Claimed;
  explicit MissionKeys(CustomType type);
};

class DailyRewardSystem_Scriptable_Base {
 public:
  int MaxNumber = 2;
  std::string taskDiscription;
  CustomType type = CustomType::Compass;

  virtual ~DailyRewardSystem_Scriptable_Base() = default;
  virtual void GiveRewardonTaskCompleted() {}
  virtual void ResetValues() {}
  virtual void SetDiscription() {}
};

// Every kind advances and resets alike; only the wording around the target differs.
class MissionTask : public DailyRewardSystem_Scriptable_Base {
 public:
  MissionTask(CustomType kind, int max_number, std::string_view before, std::string_view after);

  // One step towards today's target; a completed mission stays as it is.
  void GiveRewardonTaskCompleted() override;
  void ResetValues() override;
  void SetDiscription() override;

 private:
  std::string_view before_, after_;
};

struct Task_Compass : MissionTask {
  explicit Task_Compass(int max = 4) : MissionTask(CustomType::Compass, max, "Use ", " Compass") {}
};
struct Task_Magnifier : MissionTask {
  explicit Task_Magnifier(int max = 4) : MissionTask(CustomType::Magnifier, max, "Use ", " Magnifiers") {}
};
struct Task_CollectItems : MissionTask {
  explicit Task_CollectItems(int max = 31) : MissionTask(CustomType::CollectThings, max, " Collect ", " Items") {}
};
struct Task_Watch_Rewarded_Ad : MissionTask {
  explicit Task_Watch_Rewarded_Ad(int max = 4) : MissionTask(CustomType::WatchAds, max, "Watch ", " Rewarded Ads") {}
};
struct Task_PlaySpecialMode : MissionTask {
  explicit Task_PlaySpecialMode(int max = 3)
      : MissionTask(CustomType::SpecialChalange, max, "Play ", " Special Mode") {}
};
struct Task_PlayHardMode : MissionTask {
  explicit Task_PlayHardMode(int max = 3) : MissionTask(CustomType::HardChalange, max, "Play ", " Hard Mode") {}
};
struct Task_Timer : MissionTask {
  explicit Task_Timer(int max = 4) : MissionTask(CustomType::Time, max, "Use ", " Timer") {}
};

class Daily_Task_Describer_Scriptable {
 public:
  int totalTaskToShown = 4;
  std::vector<DailyRewardSystem_Scriptable_Base*> dailyTasks;
  std::vector<std::unique_ptr<DailyRewardSystem_Scriptable_Base>> AllTasks;
  std::vector<int> currentTaskNumbers;

  // The game's catalogue: one mission of each of the seven kinds.
  static Daily_Task_Describer_Scriptable standard();
};
