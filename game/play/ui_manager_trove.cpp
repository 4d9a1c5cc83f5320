/*
 * Drives the interface inside a level, from filling the item bar to leaving for home.
 * PopulateHiddenObjectIcons rebuilds the bar from the area's items, taking icons from the object
 * pool or building them when there is no pool, and return_icons gives the old ones back first.
 * ScrollToTarget only records a target, and on_frame then moves the bar's content towards it until
 * it arrives. Both ways home destroy the level on screen and then share leave_level, which stops
 * the timer and compass and swaps the level's dialogues for the home panels.
 */
#include "game/play/ui_manager_trove.hpp"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/device/application.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "game/ads/orvanta.hpp"
#include "game/core/game_data.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/prefs.hpp"
#include "game/core/service_calls.hpp"
#include "game/modes/challenge/challenge_tabs.hpp"
#include "game/modes/level_list_tabs.hpp"
#include "game/play/area_holder.hpp"
#include "game/play/env_object_to_find.hpp"
#include "game/play/level_manager_trove.hpp"
#include "game/play/object_pool.hpp"
#include "game/play/sv_object_icon.hpp"
#include "game/play/ui_manager.hpp"
#include "game/powerups/timer_compass.hpp"
#include "game/powerups/timer_manager.hpp"
#include "game/rewards/daily_reward_manager.hpp"

namespace {
// The gap at or below which a glide counts as arrived and the rest is covered in one step.
constexpr float scroll_arrival = 0.01f;
}  // namespace

void set_shown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (auto* o = object.get()) o->set_active(shown);
}

void UIManagerTrove::on_created() {
  // A second instance removes its own object and leaves the first one registered.
  if (instance && instance != this) {
    engine().destroy(&game_object());
    return;
  }
  instance = this;
  SV_IconList.clear();
}

void UIManagerTrove::on_first_frame() {
  SetDailyDaskButtonWithFirebase();
  SetAppericiatePanel();
}

void UIManagerTrove::Ch_SwitchToWordMode() {
  if (auto* tabs = levelListTabs.get()) tabs->Ch_SwitchToWordMode();
}

void UIManagerTrove::Ch_SwitchToSpecial() {
  if (auto* tabs = challengeTabs.get()) tabs->Ch_SwitchToSpecial();
}

void UIManagerTrove::Ch_SwitchToHard() {
  if (auto* tabs = challengeTabs.get()) tabs->Ch_SwitchToHard();
}

void UIManagerTrove::OpenHome(bool tutorialPlayed) {
  if (tutorialPlayed) {
    set_shown(lowerBar_Buttons, true);
    return;
  }
  set_shown(HomeUIPanels, false);
  set_shown(lowerBar_Buttons, false);
  if (auto* bar = SvAnim.get()) bar->set_trigger("Down");
}

void UIManagerTrove::SetDailyDaskButtonWithFirebase() {
  set_shown(dailyMissionBtn, service_calls::tuning::DailyMissionButtonEnabled());
}

void UIManagerTrove::SetAppericiatePanel() {
  const char* key = "AppericiatePanelFill";
  if (!prefs::has(key)) prefs::set_float(key, 0);
  const float stored = prefs::get_float(key, 0);
  // Only the display starts over: a stored 1 shows as 0 while the preference keeps its value, and
  // a stored 0.4 shows as 0.4.
  if (auto* meter = ticketFill.get()) meter->set_fill_amount(stored == 1.f ? 0.f : stored);
}

void UIManagerTrove::rateUs() {
  const auto& app = engine().service<engine::Application>();
  engine().service<engine::Application>().open_url("https://play.google.com/store/apps/details?id=" +
                                                   app.identifier);
}

void UIManagerTrove::NoInternetPanelBackBtton() {
  set_shown(noInternetPanel, false);
  // Fires the home button's own click actions, so leaving from this panel takes the same path as a
  // tap on that button.
  if (auto* home = HomeBtnInGP.get()) home->on_click.invoke(home->game_object().name());
  if (auto* ads = Orvanta::instance_or_null()) ads->disableNoInternetDialog();
}

void UIManagerTrove::TimeOfferMethod() {
  Orvanta::Instance().showRewardedVideoAds(Orvanta::Placeholders::Default, "",
                                           [this] { OnrewardedCompleted(); });
}

void UIManagerTrove::OnrewardedCompleted() {
  if (auto* missions = DailyRewardManager::instance.get()) missions->Watch_RewardedAds();
}

void UIManagerTrove::on_destroyed() {
  // The test keeps a duplicate turned away by on_created from clearing the first instance's
  // pointer.
  if (instance == this) instance = nullptr;
}

// Builds the icon under the holder, or under this object when no holder is set. The two count
// texts are children of the icon and are handed to it before it is returned, so the caller can
// refresh its counters straight away.
SV_ObjectIcon* UIManagerTrove::make_icon(const std::string& name) {
  engine::GameObject* parent = hiddenObjectIconHolder ? hiddenObjectIconHolder.get() : &game_object();
  engine::Engine::Batch batch(engine());
  auto* rect = engine::ui::create_element(*parent, name);
  rect->set_size({140, 140});
  auto& icon_object = rect->game_object();
  auto* icon = icon_object.add_component<SV_ObjectIcon>();
  icon->childImg = icon_object.add_component<engine::ui::Image>();
  auto* collected = engine::ui::create_element(icon_object, "CollectedObjectsText");
  icon->CollectedObjectsText = collected->game_object().add_component<engine::ui::Text>();
  auto* total = engine::ui::create_element(icon_object, "TotalObjectsText");
  icon->TotalObjectsText = total->game_object().add_component<engine::ui::Text>();
  return icon;
}

SV_ObjectIcon* UIManagerTrove::take_icon(const std::string& name) {
  auto* pool = ObjectPool::Instance.get();
  if (!pool) return make_icon(name);
  SV_ObjectIcon* icon = pool->GetHiddenObject();
  // When the pool has nothing to give, null is passed on and no icon is built in its place;
  // PopulateHiddenObjectIcons then leaves the item out.
  if (!icon) return nullptr;
  engine::GameObject* parent = hiddenObjectIconHolder ? hiddenObjectIconHolder.get() : &game_object();
  icon->game_object().set_parent(parent);
  // A reused icon goes to the end of the row, so the icons stand in the order in which their items
  // first appear.
  icon->game_object().set_as_last_sibling();
  return icon;
}

void UIManagerTrove::return_icons() {
  auto* content = _container ? &_container->game_object() : hiddenObjectIconHolder.get();
  if (!content) return;
  auto* pool = ObjectPool::Instance.get();
  const auto children = content->children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    auto* icon = (*it)->get_component<SV_ObjectIcon>();
    // With a pool, children that are icons go back to it and other children stay where they are.
    // Without one, every child is destroyed at once, so none is left beside the icons built next.
    if (pool && icon)
      pool->ReturnHiddenObject(*icon);
    else if (!pool)
      engine().destroy_immediate(*it);
  }
}

void UIManagerTrove::PopulateHiddenObjectIcons(
    const std::vector<engine::Ref<engine::GameObject>>& AreaObjects) {
  set_shown(scrollRect ? engine::Ref<engine::GameObject>(&scrollRect->game_object()) : nullptr, false);
  SV_IconList.clear();
  // The old icons go back before new ones are taken, so the pool can hand them out again. Items
  // named cup, key, cup then give two icons in SV_IconList, with TotalObjects raised twice for cup
  // and once for key.
  return_icons();
  const auto* level = LevelManagerTrove::instance.get();
  const AreaHolder* area_holder = level ? level->AreaHolderObj.get() : nullptr;
  const bool separate_icons = area_holder && area_holder->isSeprateItemIcons;
  // In the special mode the strip hidden above stays hidden, though its icons and totals are still
  // built.
  const bool strip_shown = GameManager::current_mode() != GameMode::CH_Special;
  // Lookups by name keep a rebuild linear in the number of items.
  std::unordered_map<std::string, SV_ObjectIcon*> by_name;
  std::unordered_set<std::string> left_out;
  for (const auto& ref : AreaObjects) {
    engine::GameObject* item = ref.get();
    if (!item) continue;
    // A reference into the map, so the icon assigned below is found again by later items of the
    // same name. The lookup itself adds a null entry for a new name, and that entry stays null if
    // no icon is free.
    SV_ObjectIcon*& icon = by_name[item->name()];
    if (!icon) {
      // Further items of a name that got no icon are passed over here, without asking the pool or
      // logging again.
      if (left_out.count(item->name())) continue;
      icon = take_icon(item->name());
      if (!icon) {
        left_out.insert(item->name());
        engine::log::warning("Item bar: no free icon for \"" + item->name() +
                             "\"; it is left out of the bar");
        continue;
      }
      engine::SpritePtr picture;
      const auto* findable = item->get_component<Env_ObjectToFind>();
      // The special bar picture needs both the area's flag and a picture on the item; otherwise
      // the item's own sprite serves. With neither, the picture stays empty.
      if (separate_icons && findable && findable->HighResItemIconForUIBar)
        picture = findable->HighResItemIconForUIBar;
      else if (const auto* renderer = item->get_component<engine::world::SpriteRenderer>())
        picture = renderer->sprite;
      icon->setIconProperties(item->name(), picture);
      SV_IconList.emplace_back(icon);
    }
    // Shown before the counters refresh, so the first icon settles like the others.
    if (strip_shown && scrollRect) scrollRect->game_object().set_active(true);
    ++icon->TotalObjects;
    icon->updateCollectedText();
  }
}

void UIManagerTrove::DropDownTheSV() {
  engine::log::info("sv down ");
  if (auto* anim = SvAnim.get()) anim->set_trigger("Down");
  // The two buttons swap with each move, so only the opposite move is offered next.
  set_shown(SVUpBtn, true);
  set_shown(SVDownBtn, false);
}

void UIManagerTrove::UpTheSV() {
  engine::log::info("sv up ");
  if (auto* anim = SvAnim.get()) anim->set_trigger("UP");
  set_shown(SVUpBtn, false);
  set_shown(SVDownBtn, true);
}

void UIManagerTrove::ScrollToTarget(engine::ui::RectTransform* targetPosition) {
  if (!scrollRect || !_container || !targetPosition) return;
  // A new target replaces one the bar is still gliding towards.
  scroll_target_ = targetPosition;
}

void UIManagerTrove::on_frame() {
  auto* target = scroll_target_.get();
  auto* content = _container.get();
  if (!target || !content) {
    scroll_target_ = nullptr;
    return;
  }
  content->refresh();
  target->refresh();
  const engine::Vec2 position = content->transform().local_position.xy();
  const engine::Vec2 goal = target->transform().local_position.xy();
  // The content is placed by its anchored position, so each step moves that by the share of the
  // remaining gap in the parent's space.
  engine::Vec2 step = goal - position;
  // The share is frame time times scrollSpeed: at 0.02 seconds and speed 5 it is 0.1, so a gap of
  // 100 shrinks to 90. The clamp stops a slow frame from overshooting. Once the gap is small
  // enough the step stays whole and the target is dropped, which ends the glide.
  if (engine::distance(position, goal) > scroll_arrival)
    step = step * std::clamp(static_cast<float>(engine().time().delta_time()) * scrollSpeed, 0.f, 1.f);
  else
    scroll_target_ = nullptr;
  content->anchored_position = content->anchored_position + step;
}

void UIManagerTrove::CloseAppericiation() {
  set_shown(Appericiatepanel, false);
  if (service_calls::tuning::ForcedAds()) service_calls::show_interstitial("Default", "Appericiationclosed");
}

void UIManagerTrove::CloseOutOfCashPanel() { set_shown(notEnoughCoins, false); }

void UIManagerTrove::ShowCounter(int found, int threshold) {
  // The cast avoids integer division, so 3 of 4 fills 0.75 of the bar. Finds beyond the threshold
  // keep the bar full while the text goes on counting, as in 5/4.
  if (auto* bar = Sv_FillBar.get())
    bar->set_fill_amount(threshold == 0 ? 0.f : std::clamp(static_cast<float>(found) / threshold, 0.f, 1.f));
  if (auto* text = Sv_fillText.get()) text->text = std::to_string(found) + "/" + std::to_string(threshold);
}

void UIManagerTrove::SetContentX(float x) {
  if (auto* content = _container.get()) content->anchored_position.x = x;
}

void UIManagerTrove::MoveContentX(float x, double seconds) {
  auto* content = _container.get();
  if (!content) return;
  // OutBack runs a little past x and then settles back on it.
  engine::tween::to(
      engine::tween::Target(content), [content] { return content->anchored_position.x; },
      [content](float v) { content->anchored_position.x = v; }, x, seconds)
      ->set_ease(engine::tween::Ease::OutBack);
}

void UIManagerTrove::leave_level() {
  if (auto* timer = TimerManager::instance.get()) timer->FinishTimer();
  if (auto* compass = TimerCompass::instance.get()) compass->StopCompass();
  if (auto* ui = UIManager::instance.get()) ui->SetNextFromLevelCompleteForAllModes();
  set_shown(HomeUIPanels, true);
  set_shown(lowerBar_Buttons, true);
}

// Calling an unset std::function would throw, so it is tested first; null stands for no level to
// destroy.
engine::GameObject* UIManagerTrove::level_on_screen() const { return loadedLevel ? loadedLevel() : nullptr; }

void UIManagerTrove::BackToHome() {
  if (auto* level = level_on_screen()) engine().destroy(level);
  leave_level();
  if (auto* timer = TimerManager::instance.get())
    if (auto* button = timer->TimerButton.get()) button->game_object().set_active(false);
  service_calls::log_event("Home");
}

void UIManagerTrove::BackToHomeForNext() {
  if (auto* level = level_on_screen()) {
    engine::log::info("destroying " + level->name());
    engine().destroy(level);
  }
  leave_level();
  if (auto* ads = Orvanta::instance_or_null()) ads->ShowRateUsDialog(GameData::GetLevelNumber() + 1);
  // Leaving a regular level this way shows no ad; the other modes show one only while ForcedAds is
  // on.
  if (GameManager::current_mode() != GameMode::Regular && service_calls::tuning::ForcedAds())
    service_calls::show_interstitial("Default", "BacktoMenu");
}

void UIManagerTrove::NextButton() {
  // Loads the active scene again by its own name; with no active scene nothing happens.
  if (auto* scene = engine().scenes().active()) engine().scenes().load(scene->name());
}

// Linear and not clamped: from the range 0 to 10 into 0 to 100, a value of 5 gives 50 and 15 gives
// 150. from1 and to1 must differ, because their difference is the divisor.
float UIManagerTrove::Remap(float value, float from1, float to1, float from2, float to2) {
  return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}
