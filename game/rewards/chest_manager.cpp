#include "game/rewards/chest_manager.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "game/core/prefs.hpp"
#include "game/rewards/unpaid_rewards.hpp"

namespace {

std::string key(const char* prefix, int id) { return prefix + std::to_string(id); }
bool valid_kind(int kind, std::size_t count) { return kind >= 0 && static_cast<std::size_t>(kind) < count; }

}  // namespace

void open_chest_in_reward_scene(std::shared_ptr<const Chest> chest) {
  if (chest) unpaid_rewards::keep(chest->quantityOfReward, 0);
  auto& engine = engine::Engine::current();
  engine.service<ChestStore_DataAsset>().selectedChest = std::move(chest);
  engine.scenes().load(reward_scene_name, engine::LoadMode::Additive);
}

void Slot::show(const std::string& text) {
  if (timerDisplayer && timerDisplayer->text != text) timerDisplayer->text = text;
}

double Slot::keep_within_chest_time(double left) {
  // A clock set back stretches the stored target; a chest never needs more than its own time,
  // so a clock that ran far ahead and was put right cannot lock the slot for as long.
  if (left <= time + 1.0) return left;
  engine::log::warning("Chest slot " + std::to_string(id) + ": the countdown ended further off than the chest's " +
                       std::to_string(time) + " s (the clock went back); it now ends " + std::to_string(time) +
                       " s from now");
  _Time->SaveNewDateTimeTarget(stored_time::now() + std::chrono::seconds{time});
  SaveChest(*_Time, id);
  prefs::save();
  return time;
}

void Slot::on_frame() {
  if (!_Time) return;
  // Due at zero seconds left, as CanBeUsed counts it.
  if (keep_within_chest_time(_Time->GetTotalSeconds()) > 0) {
    show(_Time->GetRemainingTimeStringHours());
    return;
  }
  _Time.reset();
  DeleteDay(id);
  show("Complete");
  isReadytoUse = true;
  prefs::set_int(key("ReadyToUse", id), 1);
  prefs::set_int(key("IsStarted", id), 0);
  prefs::save();
}

void Slot::continueTime() {
  engine::log::info("hhlihg");
  setTime(id, time);
}

void Slot::selectChest() {
  if (!isEquiped) return;
  if (!isReadytoUse) {
    // Starts the countdown, or reloads the running one: a second press changes nothing.
    setTime(id, time);
    return;
  }
  isReadytoUse = false;
  engine::log::info("moved");
  isEquiped = false;
  if (manager) manager->SelectChest(id, chestId);
}

void ChestManager::settle_moving_chests() {
  // A chest still on its way when the row was hidden (its move ends with the row) is put
  // straight into its slot rather than left where it appeared.
  for (auto* slot : slots) {
    auto* chest = slot ? slot->currentChest.get() : nullptr;
    if (!chest || !slot->chestPos || chest->parent() == &slot->chestPos->game_object()) continue;
    chest->set_parent(&slot->chestPos->game_object());
    if (auto* rect = chest->get_component<engine::ui::RectTransform>()) rect->anchored_position = {0, 0};
  }
}

void ChestManager::newChestGiven() {
  settle_moving_chests();
  const int waiting = prefs::get_int("NewChest");
  CheckAvailableChest();
  if (waiting > 0) GiveChest(waiting - 1);
}

engine::GameObject* ChestManager::place_chest(Slot& slot, int kind, engine::ui::RectTransform* at) {
  const auto index = static_cast<std::size_t>(kind);
  engine::GameObject* copy =
      index < chesttoSelect.size() ? chesttoSelect[index].instantiate(at ? &at->game_object() : nullptr) : nullptr;
  slot.currentChest = copy;
  slot.isEquiped = true;
  auto* picked = copy ? copy->get_component<Chest_to_Select>() : nullptr;
  slot.chestId = picked ? picked->id : kind;
  slot.time = chest[index]->timer;
  return copy;
}

void ChestManager::CheckAvailableChest() {
  for (auto* slot : slots) {
    if (!slot || slot->isEquiped || prefs::get_int(key("Slot", slot->id)) != 1) continue;
    const int kind = prefs::get_int(key("SlotChest", slot->id));
    engine::log::info("Slot" + std::to_string(slot->id) + "1");
    if (!valid_kind(kind, chest.size())) {
      engine::log::warning("Chest slot " + std::to_string(slot->id) + " holds unknown chest kind " +
                           std::to_string(kind) + "; it is read as copper");
      prefs::set_int(key("SlotChest", slot->id), 0);
    }
    place_chest(*slot, valid_kind(kind, chest.size()) ? kind : 0, slot->chestPos.get());
    if (prefs::get_int(key("ReadyToUse", slot->id)) == 1) {
      slot->isReadytoUse = true;
      slot->show("Complete");
    } else if (prefs::get_int(key("IsStarted", slot->id)) == 1) {
      slot->continueTime();
    } else {
      slot->show("Tap to start");
    }
  }
  recount_equipped_slots();
}

void ChestManager::recount_equipped_slots() {
  // A count that drifted from the slots (a damaged store) would stop every level's chest draw,
  // or let a fifth chest be drawn: the slots themselves are the truth.
  int equipped = 0;
  for (const auto* slot : slots)
    if (slot && slot->isEquiped) ++equipped;
  checker.totalEquipedSlots = equipped;
  const int stored = prefs::get_int("totalEquipedSlots");
  if (stored == equipped) return;
  engine::log::warning("Chest slots: the stored count " + std::to_string(stored) + " does not match the " +
                       std::to_string(equipped) + " slots holding a chest; it is set to " + std::to_string(equipped));
  prefs::set_int("totalEquipedSlots", equipped);
  prefs::save();
}

void ChestManager::GiveChest(int kind) {
  if (!valid_kind(kind, chest.size())) {
    engine::log::warning("New chest of unknown kind " + std::to_string(kind) + " dropped");
    prefs::set_int("NewChest", 0);
    return;
  }
  Slot* free = nullptr;
  for (auto* slot : slots)
    if (slot && !slot->isEquiped) {
      free = slot;
      break;
    }
  if (!free) return;
  prefs::set_int("NewChest", 0);
  prefs::add_int("totalEquipedSlots", 1);
  checker.totalEquipedSlots += 1;
  slotNumber = free->id;
  engine::GameObject* copy = place_chest(*free, kind, StartSpawnPos.get());
  // Stored with the hand-over from "NewChest", so a game closed during the move keeps it.
  setAvailableChest(*free, kind);
  free->show("Tap to start");
  start_routine(move_into_slot(free, copy));
}

engine::Routine ChestManager::move_into_slot(engine::Ref<Slot> slot, engine::Ref<engine::GameObject> copy) {
  co_await engine::wait_seconds(0.5);
  if (!slot || !copy || !slot->chestPos) co_return;
  auto* rect = copy->get_component<engine::ui::RectTransform>();
  if (!rect) co_return;
  copy->set_parent(&slot->chestPos->game_object(), true);
  engine::ui::anchor_move(*rect, {0, 0}, 0.5);
}

void ChestManager::setAvailableChest(Slot& slot, int kind) {
  if (prefs::get_int(key("Slot", slot.id)) != 1) {
    prefs::set_int(key("Slot", slot.id), 1);
    prefs::set_int(key("SlotChest", slot.id), kind);
  }
  prefs::save();
}

void ChestManager::SelectChest(int slotId, int kind) {
  prefs::set_int(key("Slot", slotId), 0);
  prefs::set_int(key("ReadyToUse", slotId), 0);
  prefs::set_int(key("SlotChest", slotId), 0);
  checker.totalEquipedSlots -= 1;
  prefs::set_int("totalEquipedSlots", std::max(0, prefs::get_int("totalEquipedSlots") - 1));
  prefs::save();
  for (auto* slot : slots)
    if (slot && slot->id == slotId) {
      if (slot->currentChest) engine().destroy(slot->currentChest.get());
      slot->currentChest = nullptr;
      slot->show("Empty");
    }
  open_chest_in_reward_scene(chest[valid_kind(kind, chest.size()) ? static_cast<std::size_t>(kind) : 0]);
}
