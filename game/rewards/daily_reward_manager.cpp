/*
 * Draws a set of missions, tracks their progress, and turns claimed missions into a filling bar
 * that unlocks two chests. The settings store holds the real state; the mission list, rows, marker
 * and bar are rebuilt or refreshed from it. A draw stores catalogue indexes and targets, and setup
 * turns those indexes back into missions and rows. From there game events advance missions, a
 * claim raises the claimed total, that total sets the bar, and the bar moves the chests from
 * locked to ready. Opening a chest hands over to a callback that must be set beforehand.
 */
#include "game/rewards/daily_reward_manager.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/device/random.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "game/core/player_pref_keys.hpp"
#include "game/core/prefs.hpp"
#include "game/core/service_calls.hpp"
#include "game/rewards/daily_reward_calendar.hpp"
#include "game/rewards/daily_task_definer_sc.hpp"

namespace {

constexpr double claim_flight_seconds = 0.6;
constexpr double bar_fill_seconds = 0.3;
// With four missions, each claim adds 0.25, so the first chest becomes ready at the second claim
// (0.5) and not at the first.
constexpr float first_chest_share = 0.45f;

std::string slot_key(int slot) { return std::to_string(slot) + "RandomizedNum"; }
const char* chest_key(int num) { return num == 0 ? "Chest1" : "Chest2"; }

}  // namespace

// Missions of other kinds are left alone. The steps only set values; the one save at the end
// writes them together.
void DailyRewardManager::advance(CustomType kind, const char* trigger) {
  engine::log::info(std::string("DailyRewardManager.") + trigger);
  for (auto* mission : _Task) {
    if (!mission || mission->type != kind) continue;
    mission->GiveRewardonTaskCompleted();
    TaskCompletionCheck();
  }
  prefs::save();
}

void DailyRewardManager::StartupData() {
  if (prefs::get_int("CanInitializeData") == 0) {
    InitializedData();
    return;
  }
  SetupData();
  refresh_marker();
}

void DailyRewardManager::InitializedData() {
  // The flag makes the draw happen once until a reset clears it, so calling this again keeps the
  // current missions.
  if (prefs::get_int("CanInitializeData") != 0) return;
  auto& catalogue = _Task_Describer;
  catalogue.currentTaskNumbers.clear();
  prefs::set_int("CanInitializeData", 1);
  const int entries = static_cast<int>(catalogue.AllTasks.size());
  // Never more slots than missions: the loop below looks for unused ones and would not end if they
  // ran out.
  const int slots = std::min(catalogue.totalTaskToShown, entries);
  if (slots < catalogue.totalTaskToShown)
    engine::log::warning("Daily missions: the catalogue has " + std::to_string(entries) + " missions for " +
                         std::to_string(catalogue.totalTaskToShown) + " slots; only " + std::to_string(slots) +
                         " are drawn");
  // Sized for all wanted slots, so any that cannot be filled stay null and are skipped later.
  catalogue.dailyTasks.assign(static_cast<std::size_t>(std::max(catalogue.totalTaskToShown, 0)), nullptr);
  auto& random = engine().service<engine::Random>();
  for (int slot = 0; slot < slots;) {
    const int drawn = random.range(0, entries);
    // A repeated draw is thrown away without moving to the next slot, which keeps the missions
    // distinct.
    if (std::ranges::find(catalogue.currentTaskNumbers, drawn) != catalogue.currentTaskNumbers.end()) continue;
    catalogue.currentTaskNumbers.push_back(drawn);
    catalogue.dailyTasks[static_cast<std::size_t>(slot)] = catalogue.AllTasks[static_cast<std::size_t>(drawn)].get();
    prefs::set_int(slot_key(slot), drawn);
    ++slot;
  }
  for (auto* mission : catalogue.dailyTasks) {
    if (!mission) continue;
    // The upper bound itself is never drawn.
    const int target = mission->MaxNumber <= 1 ? 1 : random.range(1, mission->MaxNumber);
    prefs::set_int(MissionKeys(mission->type).quantityToGiven, target);
    mission->ResetValues();
    // Must follow the storing of the target, which the text quotes.
    mission->SetDiscription();
  }
  prefs::set_int("TotalCompleted", 0);
  prefs::set_int("Chest1", 0);
  prefs::set_int("Chest2", 0);
  prefs::save();
}

void DailyRewardManager::SetupData() {
  auto& catalogue = _Task_Describer;
  const int entries = static_cast<int>(catalogue.AllTasks.size());
  const int slots = std::max(catalogue.totalTaskToShown, 0);
  catalogue.dailyTasks.assign(static_cast<std::size_t>(slots), nullptr);
  catalogue.currentTaskNumbers.assign(static_cast<std::size_t>(slots), -1);
  for (int slot = 0; slot < slots; ++slot) {
    // The default is -1 because 0 is a valid catalogue index; a missing or out-of-range entry
    // leaves the slot null.
    const int index = prefs::get_int(slot_key(slot), -1);
    if (index < 0 || index >= entries) continue;
    catalogue.currentTaskNumbers[static_cast<std::size_t>(slot)] = index;
    catalogue.dailyTasks[static_cast<std::size_t>(slot)] = catalogue.AllTasks[static_cast<std::size_t>(index)].get();
  }
  // Rows are built only when missions are lacking, so opening the panel again keeps the existing
  // ones. A reset empties the list to get here.
  if (static_cast<int>(_Task.size()) < slots) {
    clear_rows();
    _Task.clear();
    for (auto* mission : catalogue.dailyTasks)
      if (mission) _Task.push_back(mission);
    build_rows();
    // One claim's share of the bar: 0.25 for four slots, and 0 without slots to avoid dividing by
    // zero.
    numbertofillamount = slots > 0 ? 1.f / static_cast<float>(slots) : 0.f;
  }
  TaskCompletionCheck();
}

void DailyRewardManager::build_rows() {
  for (std::size_t slot = 0; slot < _Task.size(); ++slot) {
    auto* mission = _Task[slot];
    mission->SetDiscription();
    if (!rowTemplate || !TaskDefinerSpawnPos) continue;
    engine::GameObject* made = rowTemplate.instantiate(&TaskDefinerSpawnPos->game_object());
    auto* row = made ? made->get_component<DailyTaskDefinerSc>() : nullptr;
    if (!row) continue;
    made->set_name("MissionRow" + std::to_string(slot));
    row->dailyRewardManager = this;
    row->DefinerNumber = static_cast<int>(slot);
    row->taskType = mission->type;
    if (row->description) row->description->text = mission->taskDiscription;
    if (row->hatanim) row->hatanim->FinalPos = hatposFinalTransforn;
    TaskDefinerText.emplace_back(row);
  }
}

void DailyRewardManager::clear_rows() {
  // Destroyed before the references are dropped, since afterwards nothing here could reach the
  // rows.
  for (auto& row : TaskDefinerText)
    if (row) engine().destroy(&row->game_object());
  TaskDefinerText.clear();
}

// Redraws each row from the store. Any claimed mission also refreshes the bar, which restores bar
// and chests after a restart; repeating that is harmless because the fill comes from the total and
// is not added up.
void DailyRewardManager::TaskCompletionCheck() {
  for (std::size_t slot = 0; slot < _Task.size(); ++slot) {
    const MissionKeys keys(_Task[slot]->type);
    const bool claimed = prefs::get_int(keys.Claimed) == 1;
    DailyTaskDefinerSc* row = slot < TaskDefinerText.size() ? TaskDefinerText[slot].get() : nullptr;
    if (row)
      row->show_state(claimed, prefs::get_int(keys.isCompleted) == 1, prefs::get_int(keys.CurrentQuantity),
                      prefs::get_int(keys.quantityToGiven));
    if (claimed) FillMainBar();
  }
  refresh_marker();
}

void DailyRewardManager::refresh_marker() {
  // Shown while a completed mission waits to be claimed, for example with 2 completed and 1
  // claimed.
  if (missionMarker) missionMarker->set_active(prefs::get_int("TotalClaimed") < prefs::get_int("TotalCompleted"));
}

void DailyRewardManager::Claim(int slot) {
  if (slot < 0 || slot >= static_cast<int>(_Task.size())) return;
  const MissionKeys keys(_Task[static_cast<std::size_t>(slot)]->type);
  if (prefs::get_int(keys.isCompleted) != 1 || prefs::get_int(keys.Claimed) == 1) return;
  // Counted and marked together, at once: a second press, or a game closed during the flight,
  // can neither count the mission twice nor lose it.
  prefs::add_int("TotalClaimed", 1);
  prefs::set_int(keys.Claimed, 1);
  prefs::save();
  if (slot < static_cast<int>(TaskDefinerText.size())) {
    if (auto* row = TaskDefinerText[static_cast<std::size_t>(slot)].get()) {
      if (row->claimButton) row->claimButton->set_active(false);
      if (row->hatanim) row->hatanim->game_object().set_active(true);
    }
  }
  start_routine(finish_claim(slot));
}

engine::Routine DailyRewardManager::finish_claim(int) {
  // The button is already hidden and the claim saved; the wait only holds back the row and bar
  // until the row's animation has had time to play.
  co_await engine::wait_seconds(claim_flight_seconds);
  TaskCompletionCheck();
  FillMainBar();
  refresh_marker();
}

void DailyRewardManager::FillMainBar() {
  // Computed afresh from the stored total, so 3 claims of 0.25 give 0.75 however often this runs.
  bar_fill_ = std::clamp(numbertofillamount * static_cast<float>(prefs::get_int("TotalClaimed")), 0.f, 1.f);
  // A bar that is not visible is set directly and its chests are handled at once, instead of
  // waiting for a tween to complete.
  if (!BarFiller || !BarFiller->game_object().active_in_hierarchy()) {
    if (BarFiller) BarFiller->set_fill_amount(bar_fill_);
    GiveChestOnFillMainBar();
    return;
  }
  // The manager may be gone when the tween ends, so the callback tests a reference instead of
  // using this.
  engine::Ref<DailyRewardManager> self(this);
  engine::ui::fill_amount(*BarFiller, bar_fill_, bar_fill_seconds)->on_complete([self] {
    if (self) self->GiveChestOnFillMainBar();
  });
}

// Chest states are 0 locked, 1 ready and 2 opened. An opened chest is never put back to ready,
// though the bar stays full and this runs again.
void DailyRewardManager::GiveChestOnFillMainBar() {
  if (bar_fill_ > first_chest_share) {
    if (prefs::get_int("Chest1") != 2) prefs::set_int("Chest1", 1);
    ChestChest(0);
  }
  // The shares add up to one in floats; a hair below still means a full bar.
  if (bar_fill_ >= 0.999f) {
    if (prefs::get_int("Chest2") != 2) prefs::set_int("Chest2", 1);
    ChestChest(1);
  }
}

void DailyRewardManager::ChestChest(int num) {
  if (num < 0 || num > 1) return;
  const int state = prefs::get_int(chest_key(num));
  if (num == 0) engine::log::info(state == 0 ? "!2222" : state == 1 ? "!333" : "!111");
  if (auto& button = chestButtons[static_cast<std::size_t>(num)]) {
    // The closed chest stays visible while locked but can be pressed only when ready; once opened,
    // the other picture replaces it.
    button->game_object().set_active(state != 2);
    button->interactable = state == 1;
  }
  if (auto& opened = _Open_chestButtons[static_cast<std::size_t>(num)]) opened->set_active(state == 2);
}

void DailyRewardManager::SelectChest(int chestNum) {
  if (chestNum < 0 || chestNum > 1 || prefs::get_int(chest_key(chestNum)) != 1) return;
  // A chest is only taken when something will pay it out; otherwise it stays for later.
  if (!openChestReward) {
    engine::log::warning("Daily missions: no reward scene to open the bar chest in; it stays available");
    return;
  }
  // Stored as opened before the callback runs, so a second press fails the state check above and
  // cannot pay twice.
  prefs::set_int(chest_key(chestNum), 2);
  prefs::save();
  ChestChest(chestNum);
  selectedChest = chestNum;
  openChestReward(chestNum);
}

void DailyRewardManager::ResetMissions() {
  engine::log::info("lg gye");
  // Must come before InitializedData, which returns at once while the flag is set.
  prefs::set_int("CanInitializeData", 0);
  // Every kind, not only today's: a kind drawn again later must not come back claimed.
  for (const auto& mission : _Task_Describer.AllTasks) {
    const MissionKeys keys(mission->type);
    prefs::set_int(keys.Claimed, 0);
    prefs::set_int(keys.isCompleted, 0);
    mission->ResetValues();
  }
  clear_rows();
  prefs::set_int("TotalClaimed", 0);
  // An empty list is what makes SetupData build new rows below.
  _Task.clear();
  _Task_Describer.currentTaskNumbers.clear();
  InitializedData();
  SetupData();
  ChestChest(0);
  ChestChest(1);
  // Runs after the claimed total is zeroed, so the bar drops back to empty.
  FillMainBar();
  refresh_marker();
}

void DailyRewardManager::GoNow() { ClosePanel(); }

std::string DailyRewardManager::LockedMessage() {
  return "Complete " + std::to_string(service_calls::tuning::LevelToUnlockDailyMission()) +
         " levels to unlock daily missions";
}

void DailyRewardManager::OpenPanel() {
  const int unlocked = prefs::get_int(PlayerPrefKeys::levelUnlocked);
  engine::log::info("Unlocked level are " + std::to_string(unlocked));
  const int needed = service_calls::tuning::LevelToUnlockDailyMission();
  // If 5 levels are needed, the panel is locked at a stored value of 3 and opens at 4.
  const bool locked = unlocked + 1 < needed;
  if (lockedInfoText) lockedInfoText->text = LockedMessage();
  if (lockedInfoPanel) lockedInfoPanel->set_active(locked);
  if (missionPanel) missionPanel->set_active(!locked);
  if (!locked) StartupData();
}

void DailyRewardManager::ClosePanel() {
  if (missionPanel) missionPanel->set_active(false);
  if (lockedInfoPanel) lockedInfoPanel->set_active(false);
}

namespace daily_rewards {
// Needs no manager: it forwards to a static call that does nothing once the calendar has started.
void StartDayTimer() { DailyRewardCalendar::StartDayTimer(); }
}  // namespace daily_rewards
