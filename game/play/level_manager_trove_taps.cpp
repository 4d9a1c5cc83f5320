// A tap on the level: matching it to an item, storing the find and pacing the appreciation popup.
#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/tween/tween.hpp"
#include "engine/world/sprite_renderer.hpp"
#include "game/core/game_data.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/player_pref_keys.hpp"
#include "game/core/prefs.hpp"
#include "game/core/service_calls.hpp"
#include "game/play/area_holder.hpp"
#include "game/play/env_object_to_find.hpp"
#include "game/play/find_feedback.hpp"
#include "game/play/level_complete_manager.hpp"
#include "game/play/level_manager_trove.hpp"
#include "game/shell/sounds_manager.hpp"
#include "game/play/sv_object_icon.hpp"
#include "game/play/ui_manager_trove.hpp"
#include "game/powerups/timer_compass.hpp"
#include "game/rewards/currency_animation_handler.hpp"
#include "game/powerups/treasure_box.hpp"
#include "game/rewards/daily_reward_manager.hpp"
#include "game/rewards/events.hpp"

using engine::GameObject;

namespace {
constexpr const char* findable_tag = "HidddenObject";
}

// Keeps the tap's screen point in three copies, because CheckSelectedHiddenObject shifts each by a
// different offset. OnPickItemLM uses the point stored last, so this has to run before the pick of
// the same tap.
void LevelManagerTrove::OnInputClick(engine::Vec2 clickScreenPosition, bool, bool) {
  const engine::Vec3 p{clickScreenPosition.x, clickScreenPosition.y, 0};
  HitPos = p;
  InfoPanelPos = p;
  coinAnimationPos = p;
}

// Handles a picked object in stages: the treasure box first, then misses, then a find, which is
// hidden, stored, counted and finally checked against the threshold.
void LevelManagerTrove::OnPickItemLM(const engine::world::PickHit& hitInfo) {
  GameObject* item = hitInfo.game_object;
  // The treasure box takes its own taps, at any time, and is no miss.
  if (auto* treasure = item ? item->get_component<TreasureBox_OnClick>() : nullptr) {
    treasure->OnMouseDown();
    return;
  }
  if (gameStatus != GameStatus::PLAYING) return;
  if (!item) return;
  hitobj = item;
  if (!item->compare_tag(findable_tag)) {
    find_feedback::ShowCross(HitPos);
    return;
  }
  // Clearing the tag first means the same object can no longer match as a find, so it cannot be
  // counted twice.
  item->set_tag("Untagged");

  const GameMode mode = GameManager::current_mode();
  const engine::Vec3 at = item->transform().position();
  AreaHolder* holder = AreaHolderObj.get();
  // Special mode plays one effect, chosen by whether the level's items pop. The other modes play
  // the sword hit, with a poof added until the tutorial is marked as played.
  if (mode == GameMode::CH_Special) {
    if (holder && holder->areaProps.isPopable)
      find_feedback::Poof(at);
    else
      find_feedback::SwordHit(at);
  } else {
    if (prefs::get_int(progress_keys::TutorialPlayed, 0) == 0) find_feedback::Poof(at);
    find_feedback::SwordHit(at);
  }

  item->set_active(false);
  if (auto* findable = item->get_component<Env_ObjectToFind>()) findable->IsTaken = true;
  // Refs whose object is gone are dropped in the same pass as the found item.
  std::erase_if(activeHiddenObjectList,
                [item](const engine::Ref<GameObject>& r) { return !r || r.get() == item; });
  // When the found item is the one the hint points at, the hint has done its work: the circle is
  // hidden, the reference cleared and the compass buttons enabled again.
  if (MagnifObj && MagnifObj.get() == item) {
    if (holder) set_shown(holder->MagnifyingCircle, false);
    MagnifObj = nullptr;
    if (auto* compass = TimerCompass::instance.get()) compass->EnableButtons();
  }

  // This runs before the total is raised, so the code it calls sees the total without this find.
  // The progress value and the finds left are corrected by one there; moving the increment up
  // would put both off by one.
  CheckSelectedHiddenObject(*item, hitInfo.point);
  ++totalHiddenObjectsFound;
  const int level = GameData::GetLevelNumber();
  if (mode == GameMode::Regular) count_find_in_regular_mode(level);
  engine::log::info("Object found" + std::to_string(totalHiddenObjectsFound));
  if (auto* ui = UIManagerTrove::instance.get()) ui->ShowCounter(totalHiddenObjectsFound, maxHiddenObjectToFound);
  if (prefs::sound_on()) {
    SoundsManager& sounds = SoundsManager::Instance();
    if (checkForRelaxingLevel())
      sounds.playRelaxingNode(sounds.AS.get());
    else
      sounds.PlayTroveSound(sounds.clips.AssetFound_Trove);
  }
  // Tested with at least, not equality, so a total that is already past the threshold still
  // completes it.
  if (totalHiddenObjectsFound >= maxHiddenObjectToFound) complete_threshold();
  if (auto* missions = DailyRewardManager::instance.get()) missions->Collect_Item();
}

// Called after the total is raised, so the stored total includes the current find. It also updates
// the spin wheel button and the daily reward timer, which depend on that total.
void LevelManagerTrove::count_find_in_regular_mode(int level) {
  Events::DoFireOnGameTreasureBoxEnabled();
  prefs::set_int(progress_keys::total_found(level), totalHiddenObjectsFound);
  SetPowerupTutorialOnItemCollection();
  if (auto* ui = UIManagerTrove::instance.get()) {
    // The button appears on level 0 only, until the first spinner has been given, and the limit
    // itself is not enough: with a limit of 10 it first shows at the eleventh find. As this is
    // worked out on each find, the button is also hidden once a condition fails.
    const bool spinner = totalHiddenObjectsFound > service_calls::tuning::ItemsForSpinWheel() &&
                         service_calls::tuning::IsSpinnerEnable() && level == 0 &&
                         prefs::get_int(progress_keys::SpinnerGivenFirstTime, 0) == 0;
    set_shown(ui->SpinWheelBtn, spinner);
    if (spinner && prefs::get_int(PlayerPrefKeys::SpinWheelTutorial, 0) == 0)
      set_shown(ui->SpinWheelTutorial, true);
  }
  if (totalHiddenObjectsFound >= service_calls::tuning::ItemsForDailyReward()) daily_rewards::StartDayTimer();
  // The find total goes to disk with the find itself, so a resumed level never counts fewer
  // finds than it hides.
  prefs::save();
}

// In the challenge modes reaching the threshold ends the level at once, with no further areas.
// Regular mode goes on to CheckNextArea, which decides between the next area and the end; relaxing
// levels get there two seconds later.
void LevelManagerTrove::complete_threshold() {
  const GameMode mode = GameManager::current_mode();
  if (mode != GameMode::Regular) {
    if (auto* complete = LevelCompleteManager::instance.get()) complete->LevelComplete(1);
    SetCompEvent();
    if (auto* missions = DailyRewardManager::instance.get()) {
      if (mode == GameMode::Ch_Hard) missions->Hard_Chalange();
      if (mode == GameMode::CH_Special) missions->Special_Chalange();
    }
    if (auto* compass = TimerCompass::instance.get()) compass->StopCompass();
  } else if (checkForRelaxingLevel()) {
    invoke_after(2, [this] { CheckNextArea(); });
  } else {
    CheckNextArea();
  }
}

// Finds the icon whose name equals the object's name; with no interface or no such icon it returns
// before anything is stored. Otherwise it stores the find, paces the popup and starts the feedback
// that flies to the icon.
void LevelManagerTrove::CheckSelectedHiddenObject(GameObject& objtrans, engine::Vec3) {
  auto* ui = UIManagerTrove::instance.get();
  if (!ui) return;
  const auto& icons = ui->SV_IconList;
  const auto match = std::find_if(icons.begin(), icons.end(), [&](const engine::Ref<SV_ObjectIcon>& icon) {
    return icon && icon->icon_name() == objtrans.name();
  });
  if (match == icons.end()) return;
  SV_ObjectIcon& icon = **match;
  const int icon_index = static_cast<int>(match - icons.begin());

  const GameMode mode = GameManager::current_mode();
  const int level = GameData::GetLevelNumber();
  if (mode == GameMode::Regular) {
    // Marks this one object as taken, whereas the collected count further down is kept per icon
    // name and can cover several objects.
    prefs::set_int(taken_key(objtrans), 1);
    const std::string picked = progress_keys::picked_items(level);
    // The picked count is read before it is raised: it is 0 at the first find, which sets only the
    // first flag, and 1 at the second, which sets both. The flags are thus ready when
    // count_find_in_regular_mode calls the power-up tutorial step.
    if (prefs::get_int(progress_keys::TutorialPlayed, 0) == 0) {
      FirstItemPicked = true;
      if (prefs::get_int(picked, 0) == 1) SecondItemPicked = true;
    }
    prefs::add_int(picked, 1);
    engine::log::info("Selected Items are " + std::to_string(prefs::get_int(picked, 0)));
  }
  if (mode == GameMode::Regular || mode == GameMode::Ch_Hard) checkAppericite();
  VibrateIt();
  // The stored tap points are changed in place, so each tap needs a fresh OnInputClick, or the
  // offsets would add up.
  HitPos.y += 150;
  InfoPanelPos.y -= 200;
  coinAnimationPos.y += 5;
  icon.updateCollectedText();
  find_feedback::FlyToIcon(icon_index, HitPos);

  const bool popable = AreaHolderObj && AreaHolderObj->areaProps.isPopable;
  if (mode == GameMode::CH_Special) {
    if (!popable)
      find_feedback::ShowInfoPopup(
          icon.sprite, objtrans.name(),
          std::to_string(totalHiddenObjectsFound) + "/" + std::to_string(icon.TotalObjects));
    // Special mode leaves here, so it stores no collected counts or level progress.
    return;
  }
  const std::string key = progress_keys::collected(level, icon.icon_name());
  // The key is remembered so that CheckNextArea can remove it when the level ends. The count is
  // raised before the text is built, so the second of five reads "2/5".
  PrefListForCollected.push_back(key);
  prefs::add_int(key, 1);
  const std::string count_text =
      std::to_string(prefs::get_int(key, 0)) + "/" + std::to_string(icon.TotalObjects);
  // An icon without a sprite has no sprite name to read, so the object's own name is used, as it
  // is on relaxing levels.
  const std::string title = checkForRelaxingLevel() || !icon.sprite ? objtrans.name() : icon.sprite->name;
  find_feedback::ShowInfoPopup(icon.sprite, title, count_text);
  if (mode == GameMode::Regular) {
    // The total does not include this find yet, hence the one added: with 4 finds counted before
    // it, 5 is stored.
    prefs::set_int(progress_keys::progress(level, isWordLevel), totalHiddenObjectsFound + 1);
    prefs::save();
  }
}

// Counts each regular or hard mode find towards the ads and the missions, then lets the
// appreciation popup through only if a series of conditions holds. The early returns come after
// the counting, so a find without a popup still counts.
void LevelManagerTrove::checkAppericite() {
  ++objectCounterForAds;
  prefs::add_int(PlayerPrefKeys::ItemCoutForFirstAd, 1);
  const int since_install = prefs::get_int(PlayerPrefKeys::ItemCoutForFirstAd, 0);
  engine::log::info("ItemCoutForFirstAd is: " + std::to_string(since_install));
  const int first_ad_after = service_calls::tuning::ItemCountForFirstAd();
  // Tested for equality, so the cooldown restarts on the find that reaches the limit and not on
  // those after it.
  if (since_install == first_ad_after) service_calls::restart_interstitial_cooldown();
  check10thItem();

  // The current find is not in the total yet, hence the one taken off: with a threshold of 20 and
  // a total of 12, this is the thirteenth find and 7 are left. At 0 the threshold is met and
  // complete_threshold takes over, so no popup is shown.
  const int left = maxHiddenObjectToFound - totalHiddenObjectsFound - 1;
  if (left <= 0) return;
  if (!service_calls::interstitial_cooldown_passed()) return;
  if (objectCounterForAds < service_calls::tuning::ItemCount()) return;
  const auto* gm = GameManager::instance.get();
  // The find that reaches the first-ad count is still held back: with a limit of 10, the eleventh
  // is the first that can pass.
  if (since_install <= first_ad_after || (gm && gm->isChestTutorialPlaying) ||
      !service_calls::network_reachable())
    return;
  auto* ui = UIManagerTrove::instance.get();
  if (ui)
    if (auto* text = ui->ApperText.get())
      text->text = "Only " + std::to_string(left) + " are left to be found to unlock next area.";
  // The count starts over before the ForcedAds test, so with forced ads off the next round is also
  // a full ItemCount of finds.
  objectCounterForAds = 0;
  if (!service_calls::tuning::ForcedAds()) return;
  if (ui) set_shown(ui->Appericiatepanel, true);

  const char* fill_key = PlayerPrefKeys::AppericiatePanelFill;
  // The fill is stored as a fraction where 1 is full, while the share is a percentage: a share of
  // 25 adds 0.25, so four popups fill an empty meter.
  if (prefs::get_float(fill_key, 0) < 1) {
    const int share = service_calls::tuning::AppreciationValue();
    prefs::set_float(fill_key, prefs::get_float(fill_key, 0) + static_cast<float>(share) / 100.f);
    if (ui) {
      if (auto* percent = ui->ticketFillAmount.get()) percent->text = std::to_string(share) + "%";
      if (auto* meter = ui->ticketFill.get()) {
        // The store already holds the new fill and the meter only catches up with it. The tween
        // waits 0.5 seconds and runs for 1.5, so it ends before the popup closes at three seconds.
        const float target = prefs::get_float(fill_key, 0);
        engine::tween::to(
            engine::tween::Target(meter), [meter] { return meter->fill_amount(); },
            [meter](float v) { meter->set_fill_amount(v); }, target, 1.5)
            ->set_delay(0.5);
      }
    }
  }
  // Also for a meter left full by a kill during its ticket's flight, which pays now.
  invoke_after(3, [] {
    // The interface is looked up again when the delay is over, since it may be gone by then.
    if (auto* bar = UIManagerTrove::instance.get()) bar->CloseAppericiation();
  });
  if (prefs::get_float(fill_key, 0) >= 1) pay_full_meter();
}

// The full meter's ticket flies from the popup to the ticket counter and is paid when it lands.
// The meter stays full in the store until then, so a kill during the flight pays the ticket at
// the next popup instead of losing it.
void LevelManagerTrove::pay_full_meter() {
  engine::log::info("CurrencyAnimationHandler.playAnimation ticket");
  auto pay = [] {
    prefs::set_float(PlayerPrefKeys::AppericiatePanelFill, 0);
    if (auto* ui = UIManagerTrove::instance.get())
      if (auto* meter = ui->ticketFill.get()) {
        // The fill the find started must not fill the meter again.
        engine::tween::kill_target(meter);
        meter->set_fill_amount(0);
      }
    AddTickets();
  };
  auto* flights = CurrencyAnimationHandler::instance.get();
  // Without the animation handler there is no flight to wait for, so the ticket is paid at once.
  if (!flights) return pay();
  auto place = [](engine::ui::RectTransform* rect) { return rect ? rect->world_position() : engine::Vec2{}; };
  const auto* ui = UIManagerTrove::instance.get();
  engine::ui::RectTransform* from = flights->RewardPosition.get();
  // The flight starts from the reward position if there is one, else from the meter itself; with
  // neither, place gives the zero point.
  if (!from && ui && ui->ticketFill) from = ui->ticketFill->rect_transform();
  flights->start_routine(
      flights->playAnimation(place(from), place(flights->TicketTargetPos.get()), flights->Tickets, 1, pay));
}
