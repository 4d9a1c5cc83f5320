#pragma once
// The home screen's four chest slots. A chest won at a level's end waits in "NewChest" until the
// row shows with a free slot; pressing a holding slot starts its countdown, and pressing it when
// the countdown is over opens the chest in the reward scene "Reward Demo".
//
// Slot keys carry the slot's id: "Slot" + id (1 when it holds a chest), "SlotChest" + id (the
// chest kind), "ReadyToUse" + id, and the countdown "IsStarted" + id and "Chest" + id. The ids
// start at 3 so that "Chest" + id never names the mission bar's "Chest1" or "Chest2".

#include <array>
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "engine/prefab/prefab.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/rewards/chests.hpp"
#include "game/rewards/timer_managers.hpp"

inline constexpr std::array<int, 4> chest_slot_ids{3, 4, 5, 6};
inline constexpr const char* reward_scene_name = "Reward Demo";

// Hands `chest` to the reward scene and loads it over the current one.
void open_chest_in_reward_scene(std::shared_ptr<const Chest> chest);

class Chest_to_Select : public engine::Component {
 public:
  int id = 0;
};

class ChestManager;

class Slot : public TimerManagerForSlots {
 public:
  engine::Ref<engine::ui::Text> timerDisplayer;
  int id = 0;
  int chestId = 0;
  int time = 0;
  bool isEquiped = false;
  bool isReadytoUse = false;
  engine::Ref<engine::GameObject> currentChest;
  engine::Ref<engine::ui::RectTransform> chestPos;
  ChestManager* manager = nullptr;

  void selectChest();
  void continueTime();
  void show(const std::string& text);

 protected:
  void on_frame() override;

 private:
  // `left` seconds of countdown, or the chest's own time when that is less; the target follows.
  double keep_within_chest_time(double left);
};

class ChestManager : public engine::Component {
 public:
  std::vector<std::shared_ptr<const Chest>> chest = standard_chests();
  ChestGiven_and_availbility_Checker checker;
  std::vector<engine::Prefab> chesttoSelect;
  std::vector<Slot*> slots;
  engine::Ref<engine::ui::RectTransform> StartSpawnPos;
  int slotNumber = -1;

  void newChestGiven();
  void CheckAvailableChest();
  void GiveChest(int kind);
  void setAvailableChest(Slot& slot, int kind);
  void SelectChest(int slotId, int kind);

 protected:
  void on_shown() override { newChestGiven(); }

 private:
  void recount_equipped_slots();
  void settle_moving_chests();
  engine::GameObject* place_chest(Slot& slot, int kind, engine::ui::RectTransform* at);
  engine::Routine move_into_slot(engine::Ref<Slot> slot, engine::Ref<engine::GameObject> copy);
};
