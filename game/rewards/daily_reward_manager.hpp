#pragma once
// The daily missions: four distinct missions drawn each day from the catalogue, advanced by
// play, claimed from their rows, and a main bar that opens two chests at half and at full.
//
// Stored per day: i + "RandomizedNum" (catalogue index of slot i), "CanInitializeData" (1 once
// drawn), "TotalCompleted", "TotalClaimed", and the bar chests "Chest1" and "Chest2"
// (0 locked, 1 available, 2 taken). Each mission keeps its own keys (see daily_missions.hpp).

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "engine/prefab/prefab.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/rewards/daily_missions.hpp"

class DailyTaskDefinerSc;
#include "game/core/run_scoped.hpp"

class DailyRewardManager : public engine::Component {
 public:
  static inline RunScoped<DailyRewardManager*> instance;

  Daily_Task_Describer_Scriptable _Task_Describer = Daily_Task_Describer_Scriptable::standard();
  std::vector<DailyRewardSystem_Scriptable_Base*> _Task;
  std::vector<engine::Ref<DailyTaskDefinerSc>> TaskDefinerText;
  // Builds one mission row; without it the missions run with no rows to show them.
  engine::Prefab rowTemplate;
  engine::Ref<engine::ui::RectTransform> TaskDefinerSpawnPos;
  engine::Ref<engine::ui::Image> BarFiller;
  float numbertofillamount = 0.25f;
  std::array<engine::Ref<engine::ui::Button>, 2> chestButtons;
  std::array<engine::Ref<engine::GameObject>, 2> _Open_chestButtons;
  engine::Ref<engine::ui::RectTransform> hatposFinalTransforn;
  // The home button's marker: shown while a completed mission waits to be claimed.
  engine::Ref<engine::GameObject> missionMarker;
  // The panel as the home button opens it, and the card shown instead while still locked.
  engine::Ref<engine::GameObject> missionPanel;
  engine::Ref<engine::GameObject> lockedInfoPanel;
  engine::Ref<engine::ui::Text> lockedInfoText;
  // The bar chest last opened (0 or 1), and who opens it in the reward scene.
  int selectedChest = -1;
  std::function<void(int chest)> openChestReward;

  // Progress from play: each advances every active mission of its kind.
  void Use_Compass() { advance(CustomType::Compass, "Use_Compass"); }
  void Use_Magnifier() { advance(CustomType::Magnifier, "Use_Magnifier"); }
  void Collect_Item() { advance(CustomType::CollectThings, "Collect_Item"); }
  void Watch_RewardedAds() { advance(CustomType::WatchAds, "Watch_RewardedAds"); }
  void Special_Chalange() { advance(CustomType::SpecialChalange, "Special_Chalange"); }
  void Hard_Chalange() { advance(CustomType::HardChalange, "Hard_Chalange"); }
  void Use_Timer() { advance(CustomType::Time, "Use_Timer"); }

  void ResetMissions();
  void StartupData();
  void InitializedData();
  void SetupData();
  void TaskCompletionCheck();
  void FillMainBar();
  void GiveChestOnFillMainBar();
  void ChestChest(int num);
  void SelectChest(int chestNum);
  void GoNow();

  // The home button: the panel, or the locked card below the level that unlocks it.
  void OpenPanel();
  void ClosePanel();
  // What the locked card says: the number of levels comes from tuning.
  static std::string LockedMessage();
  // A row's claim button. A mission pays into the bar once however often it is pressed.
  void Claim(int slot);

  float bar_fill() const { return bar_fill_; }

 protected:
  void on_created() override { instance = this; }
  void on_first_frame() override { StartupData(); }
  void on_destroyed() override {
    if (instance == this) instance = nullptr;
  }

 private:
  // `trigger` names the operation in the developer log, so a trace shows which play event arrived.
  void advance(CustomType kind, const char* trigger);
  void refresh_marker();
  void build_rows();
  void clear_rows();
  engine::Routine finish_claim(int slot);

  float bar_fill_ = 0;
};

// The daily-reward calendar's day timer, started once enough items were found.
namespace daily_rewards {
void StartDayTimer();
}
