/*
 * Keeps each mission's progress in the settings store under keys built from its kind, so the
 * mission objects hold only wording and limits. The manager writes a target first; steps then
 * count up to it, and reaching it marks the mission completed and raises the shared total once.
 */
#include "game/rewards/daily_missions.hpp"

#include "engine/core/log.hpp"
#include "game/core/prefs.hpp"

// These names are part of stored keys, so changing one loses that kind's saved progress.
std::string_view custom_type_name(CustomType type) {
  switch (type) {
    case CustomType::Compass: return "Compass";
    case CustomType::Magnifier: return "Magnifier";
    case CustomType::CollectThings: return "CollectThings";
    case CustomType::WatchAds: return "WatchAds";
    case CustomType::SpecialChalange: return "SpecialChalange";
    case CustomType::HardChalange: return "HardChalange";
    case CustomType::Time: return "Time";
  }
  return "Compass";
}

MissionKeys::MissionKeys(CustomType type) {
  const std::string t(custom_type_name(type));
  quantityToGiven = t + "quantityToGiven";
  CurrentQuantity = t + "CurrentQuantity";
  isCompleted = t + "isCompleted";
  Claimed = t + "Claimed";
}

// The two texts are kept as views and must outlive the mission, as string literals do.
MissionTask::MissionTask(CustomType kind, int max_number, std::string_view before, std::string_view after)
    : before_(before), after_(after) {
  type = kind;
  MaxNumber = max_number;
}

void MissionTask::GiveRewardonTaskCompleted() {
  const MissionKeys keys(type);
  if (prefs::get_int(keys.isCompleted) == 0) {
    const int target = prefs::get_int(keys.quantityToGiven);
    int current = prefs::get_int(keys.CurrentQuantity);
    if (current < target) {
      prefs::set_int(keys.CurrentQuantity, ++current);
      engine::log::info(keys.CurrentQuantity + std::to_string(current));
    }
    // Tested after the step, so with a target of 3 the third step both counts and completes.
    if (current >= target) {
      prefs::set_int(keys.isCompleted, 1);
      prefs::add_int("TotalCompleted", 1);
    }
  }
  engine::log::info(keys.isCompleted + std::to_string(prefs::get_int(keys.isCompleted)));
}

// Leaves the target and the claimed mark alone; the manager sets those itself.
void MissionTask::ResetValues() {
  const MissionKeys keys(type);
  prefs::set_int(keys.CurrentQuantity, 0);
  prefs::set_int(keys.isCompleted, 0);
}

void MissionTask::SetDiscription() {
  // Reads the stored target, so that must be written first: 3 gives "Use 3 Magnifiers".
  taskDiscription = std::string(before_) + std::to_string(prefs::get_int(MissionKeys(type).quantityToGiven)) +
                    std::string(after_);
}

// The order matters: the manager stores a drawn mission as its index in this list.
Daily_Task_Describer_Scriptable Daily_Task_Describer_Scriptable::standard() {
  Daily_Task_Describer_Scriptable catalogue;
  catalogue.AllTasks.push_back(std::make_unique<Task_Compass>());
  catalogue.AllTasks.push_back(std::make_unique<Task_Magnifier>());
  catalogue.AllTasks.push_back(std::make_unique<Task_CollectItems>());
  catalogue.AllTasks.push_back(std::make_unique<Task_Watch_Rewarded_Ad>());
  catalogue.AllTasks.push_back(std::make_unique<Task_PlaySpecialMode>());
  catalogue.AllTasks.push_back(std::make_unique<Task_PlayHardMode>());
  catalogue.AllTasks.push_back(std::make_unique<Task_Timer>());
  return catalogue;
}
