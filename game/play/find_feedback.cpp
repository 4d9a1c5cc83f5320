/*
 * Plays the visible answer to a tap: a cross, an effect at an item, or the longer sequence of a
 * find. FlyToIcon records the coin as owed, copies what it needs into a Find and starts the
 * feedback routine, which scrolls the bar, waits, then picks the popup, flying picture and coin by
 * game mode. The pools are used in turn through indices held by the level manager and the ui.
 * Hiding is done by delayed calls tied to the shown object, so showing it again first cancels the
 * earlier hide.
 */
#include "game/play/find_feedback.hpp"

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/transform.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "game/core/find_coins.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/player_pref_keys.hpp"
#include "game/core/prefs.hpp"
#include "game/play/area_holder.hpp"
#include "game/play/content_view_handler_for_bottom_bar.hpp"
#include "game/play/level_manager_trove.hpp"
#include "game/play/object_pool.hpp"
#include "game/play/sv_object_icon.hpp"
#include "game/play/ui_manager_trove.hpp"
#include "game/vfx/animatd_image.hpp"
#include "game/vfx/coin_fly_animation.hpp"
#include "game/vfx/info_image.hpp"

namespace find_feedback {
namespace {

using engine::tween::Ease;

// The round-robin element at `index`; null for an empty or damaged pool.
template <class T>
T* pooled(const std::vector<engine::Ref<T>>& pool, int index) {
  // A valid index can still give null, when the reference in that slot is empty, so callers test
  // the result.
  if (pool.empty() || index < 0 || index >= static_cast<int>(pool.size())) return nullptr;
  return pool[static_cast<std::size_t>(index)].get();
}

// The place of the icon standing for `name`; -1 when the bar lists none.
int index_of(const std::vector<engine::Ref<SV_ObjectIcon>>& icons, const std::string& name) {
  // Empty slots are skipped, and of two icons with the same name the first is taken.
  for (std::size_t i = 0; i < icons.size(); ++i)
    if (icons[i] && icons[i]->icon_name() == name) return static_cast<int>(i);
  return -1;
}

// Steps through a pool and wraps round: with three elements 0 goes to 1 and 2 goes back to 0. An
// empty pool gives 0, which pooled() then answers with null.
int next_index(int index, std::size_t size) {
  return size == 0 || index + 1 >= static_cast<int>(size) ? 0 : index + 1;
}

InfoImage* info_popup(const UIManagerTrove& ui) { return pooled(ui.infoImg, ui.infoImageCount); }

// The popup fades as one piece through its group when it has one, else through its picture.
void fade_popup(InfoImage& popup, float alpha, double seconds, Ease ease) {
  // A popup with neither a group nor a picture is scaled without any fade.
  if (auto* group = popup.game_object().get_component<engine::ui::CanvasGroup>())
    engine::ui::fade(*group, alpha, seconds)->set_ease(ease);
  else if (auto* picture = popup.img.get())
    engine::ui::fade(*picture, alpha, seconds)->set_ease(ease);
}

// Moves, scales and fades a popup in one step. With shown false the object is switched off and no
// hide is scheduled.
void place_popup(InfoImage& popup, engine::Vec3 at, bool shown, float scale, float alpha, Ease ease) {
  auto& object = popup.game_object();
  // Also cancels the delayed hide of an earlier show, which has this object as its target;
  // otherwise it could switch the popup off too soon.
  engine::tween::kill_target(&object);
  if (auto* rect = engine::ui::rect_of(&object)) rect->set_world_position(at.xy());
  object.set_active(shown);
  engine::tween::scale(object.transform(), scale, popup_seconds)->set_ease(ease);
  fade_popup(popup, alpha, popup_seconds, ease);
  if (!shown) return;
  engine::Ref<engine::GameObject> ref(&object);
  // Hides the popup 1.4 seconds after the show, 0.2 of motion plus 1.2 of reading time. The handle
  // is tested because the object may be gone by then.
  engine::tween::delayed_call(popup_seconds + popup_linger_seconds, [ref] {
    if (auto* o = ref.get()) o->set_active(false);
  })->set_target(engine::tween::Target(&object));
}

// A copy of the facts of one find, taken at the tap. The routine works from it after its wait,
// when the mode, the area or the bar may have changed.
struct Find {
  int icon_index = 0;
  std::string icon_name;
  engine::Vec3 hit, info, coin;
  GameMode mode = GameMode::Regular;
  bool popable = false;
  bool relaxing = false;
  bool tutorial_done = true;
  engine::SpritePtr picture;
};

engine::Routine feedback(Find find) {
  auto* ui = UIManagerTrove::instance.get();
  if (!ui) co_return;
  // The slide takes 0.01 seconds, so it is over well within the wait that follows. Relaxing levels
  // leave the bar where it is.
  if (find.icon_index >= 0 && find.icon_index < static_cast<int>(ui->SV_IconList.size()))
    if (auto* icon = ui->SV_IconList[static_cast<std::size_t>(find.icon_index)].get())
      if (auto* scroller = contentViewHandlerForBottomBar::instance.get(); scroller && !find.relaxing)
        if (auto* rect = engine::ui::rect_of(&icon->game_object()))
          scroller->bring_into_view(*rect, 0.01, Ease::OutBack);
  co_await engine::wait_seconds(bring_into_view_wait);

  // Both managers are looked up after the wait, since a pointer taken before it may point to an
  // object that has since been destroyed.
  ui = UIManagerTrove::instance;
  auto* level = LevelManagerTrove::instance.get();
  if (!ui || !level) co_return;
  // An area that opened meanwhile rebuilt the bar: the find's icon is found again by its name.
  find.icon_index = index_of(ui->SV_IconList, find.icon_name);
  AnimatdImage* flyer = pooled(ui->AnimatedImage, level->animPoolNum);
  CoinFlyAnimation* coin = pooled(ui->coinCollectionAnimation, level->coinsPoolNum);
  InfoImage* popup = info_popup(*ui);
  bool lift_coin = true;
  // In a popable special level nothing flies and no coin rises, so the find is paid here at once.
  if (find.mode == GameMode::CH_Special && find.popable) {
    if (popup) place_popup(*popup, popup->transform().position(), false, 0.7f, 0, Ease::InQuad);
    if (flyer) flyer->game_object().set_active(false);
    if (coin) coin->game_object().set_active(false);
    find_coins::PayOne();
    lift_coin = false;
  } else if (find.mode == GameMode::CH_Special) {
    if (popup) place_popup(*popup, find.info, true, 1, 0, Ease::OutQuad);
    if (flyer) {
      flyer->game_object().set_active(true);
      // The flying picture pays on landing, so only the branch without one pays directly. Paying
      // in both would count the find's coin twice.
      flyer->AnimateFlyingImage_SpecialLevels(find.hit, find.picture);
    } else {
      find_coins::PayOne();
    }
  } else {
    if (popup) {
      if (auto* rect = engine::ui::rect_of(&popup->game_object())) rect->set_world_position(find.info.xy());
      // The first tutorial keeps the screen clear of the popup.
      if (find.tutorial_done) place_popup(*popup, find.info, true, 1, 1, Ease::OutQuad);
    }
    if (flyer) {
      flyer->game_object().set_active(true);
      flyer->AnimateFlyingImage(find.hit, find.icon_index);
    } else {
      // Without a flying image the find still counts and pays.
      if (auto* icon = pooled(ui->SV_IconList, find.icon_index)) icon->updateCollectedText();
      find_coins::PayOne();
    }
  }
  if (lift_coin && coin) {
    coin->game_object().set_active(true);
    coin->AnimateCoins(find.coin);
  }
  // Both indices move on even when this find used no flyer or coin, so finds in quick succession
  // take different elements until the pool wraps.
  level->animPoolNum = next_index(level->animPoolNum, ui->AnimatedImage.size());
  level->coinsPoolNum = next_index(level->coinsPoolNum, ui->coinCollectionAnimation.size());
}

void show_effect(engine::GameObject* effect, engine::Vec3 world_position) {
  if (!effect) return;
  effect->transform().local_position = world_position;
}

}  // namespace

// Shows the cross at the tap, growing from 0.6 to full size in 0.2 seconds, and hides it after
// 0.6.
void ShowCross(engine::Vec3 p) {
  auto* ui = UIManagerTrove::instance.get();
  auto* cross = ui ? ui->crossImg.get() : nullptr;
  if (!cross) return;
  // Drops the hide left by a previous miss, so a quick second cross gets its full time.
  engine::tween::kill_target(cross);
  if (auto* rect = engine::ui::rect_of(cross)) rect->set_world_position(p.xy());
  cross->set_active(true);
  cross->transform().local_scale = {0.6f, 0.6f, 1};
  engine::tween::scale(cross->transform(), 1.f, cross_seconds / 3)->set_ease(Ease::OutBack);
  engine::Ref<engine::GameObject> ref(cross);
  engine::tween::delayed_call(cross_seconds, [ref] {
    if (auto* c = ref.get()) c->set_active(false);
  })->set_target(engine::tween::Target(cross));
}

void Poof(engine::Vec3 p) {
  if (auto* pool = ObjectPool::Instance.get()) show_effect(pool->GetPoofObject(), p);
}

void SwordHit(engine::Vec3 p) {
  if (auto* pool = ObjectPool::Instance.get()) show_effect(pool->GetSwordHitObject(), p);
}

void FlyToIcon(int icon_index, engine::Vec3 p) {
  // The debt is entered before any animation starts, because payment may come only when the
  // picture lands. Without a ui or level there is no landing to wait for, so it is paid right
  // away.
  find_coins::Owe();
  auto* ui = UIManagerTrove::instance.get();
  auto* level = LevelManagerTrove::instance.get();
  if (!ui || !level) {
    find_coins::PayOne();
    return;
  }
  Find find;
  find.icon_index = icon_index;
  find.hit = p;
  find.info = level->InfoPanelPos;
  find.coin = level->coinAnimationPos;
  find.mode = GameManager::current_mode();
  find.popable = level->AreaHolderObj && level->AreaHolderObj->areaProps.isPopable;
  find.relaxing = level->checkForRelaxingLevel();
  find.tutorial_done = prefs::get_int(progress_keys::TutorialPlayed, 0) != 0;
  // The name is kept besides the index because the bar can be rebuilt during the wait, which makes
  // the index stale.
  if (auto* icon = pooled(ui->SV_IconList, icon_index)) {
    find.picture = icon->sprite;
    find.icon_name = icon->icon_name();
  }
  ui->start_routine(feedback(std::move(find)));
}

void ShowInfoPopup(const engine::SpritePtr& picture, const std::string& title, const std::string& text) {
  auto* ui = UIManagerTrove::instance.get();
  auto* popup = ui ? info_popup(*ui) : nullptr;
  if (!popup) return;
  const auto* level = LevelManagerTrove::instance.get();
  // False in special mode and in relaxing levels. With no level manager, the mode alone decides.
  const bool use_sprite_name =
      GameManager::current_mode() != GameMode::CH_Special && !(level && level->checkForRelaxingLevel());
  popup->SetInfovalues(text, picture, use_sprite_name, title);
}

}  // namespace find_feedback
