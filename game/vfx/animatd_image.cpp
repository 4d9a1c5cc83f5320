/*
 * Flies a found item's picture to its icon or to the found counter, and pays the find's coin at
 * the end. start_flight prepares the image, a move tween kept in flight_ carries it, and the
 * tween's completion does the landing work: sound and icon refresh in normal levels, a second
 * flight by the shared gem in special ones. A flight that cannot set off pays through
 * stay_grounded instead. Completions hold Refs, because the image, icon or bar may be gone when
 * they run.
 */
#include "game/vfx/animatd_image.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "game/core/find_coins.hpp"
#include "game/core/prefs.hpp"
#include "game/shell/sounds_manager.hpp"
#include "game/play/sv_object_icon.hpp"
#include "game/play/ui_manager_trove.hpp"
#include "game/vfx/screen_moves.hpp"

namespace {

using engine::tween::Ease;

constexpr double icon_pop_seconds = 0.15;
constexpr float icon_pop_scale = 1.25f;
constexpr double gem_flight_seconds = 1;
constexpr double late_elasticity_seconds = 2;

void pop_icon_picture(SV_ObjectIcon& icon) {
  auto* picture = icon.childImg.get();
  if (!picture) return;
  auto& t = picture->transform();
  // Finds in quick succession can hit the same icon, so the earlier pop is stopped first. Its
  // reset is lost with it, but the new pop's completion sets the scale back to 1.
  engine::tween::kill_target(&picture->game_object());
  engine::Ref<engine::ui::Image> ref(picture);
  engine::tween::scale(t, icon_pop_scale, icon_pop_seconds)->on_complete([ref] {
    if (auto* p = ref.get()) p->transform().local_scale = {1, 1, 1};
  });
}

}  // namespace

void AnimatdImage::land_now() {
  if (is_flying()) {
    // The completion resets flight_ while kill(true) is still running, so a local handle keeps
    // hold of the tween until the call returns.
    auto landing = flight_;
    landing->kill(true);
  }
}

engine::ui::RectTransform* AnimatdImage::start_flight(engine::Vec3 startPos, engine::SpritePtr picture) {
  // Has to come before anything else: landing ends in rest(), which would hide and shrink an image
  // already set up for the new flight, and the plain kill_target below does not ask for
  // completion, which could lose the earlier coin.
  land_now();
  auto* image = myImg.get();
  if (!image) return nullptr;
  auto* rect = image->rect_transform();
  if (!rect) return nullptr;
  engine::tween::kill_target(&image->game_object());
  image->game_object().set_active(true);
  image->sprite = std::move(picture);
  rect->set_world_position(startPos.xy());
  engine::tween::scale(image->transform(), flight_scale, flight_seconds);
  return rect;
}

void AnimatdImage::rest() {
  if (auto* image = myImg.get()) {
    engine::tween::kill_target(&image->game_object());
    image->transform().local_scale = {rest_scale, rest_scale, 1};
    image->game_object().set_active(false);
  }
}

// Also called after start_flight has already shown the image, so it hides it again before paying.
void AnimatdImage::stay_grounded() {
  rest();
  find_coins::PayOne();
}

void AnimatdImage::AnimateFlyingImage(engine::Vec3 startPos, int iconNum) {
  auto* bar = UIManagerTrove::instance.get();
  // Valid indexes run from 0 to the list size minus 1; with five icons, 5 is refused and the coin
  // is paid at once.
  if (!bar || iconNum < 0 || iconNum >= static_cast<int>(bar->SV_IconList.size())) return stay_grounded();
  engine::Ref<SV_ObjectIcon> icon = bar->SV_IconList[static_cast<std::size_t>(iconNum)];
  if (!icon) return stay_grounded();
  // An icon without a child picture is still a target through its own rect.
  auto* target =
      icon->childImg ? icon->childImg->rect_transform() : engine::ui::rect_of(&icon->game_object());
  auto* rect = start_flight(startPos, icon->sprite);
  if (!rect || !target) return stay_grounded();
  const int icon_count = static_cast<int>(bar->SV_IconList.size());
  engine::Ref<AnimatdImage> self(this);
  flight_ = screen_moves::move_to(*rect, *target, flight_seconds)->set_ease(Ease::InBack);
  flight_->on_complete([self, icon, iconNum, icon_count] {
    if (prefs::sound_on()) SoundsManager::Instance().PlayItemCollectionSound(SoundsManager::Instance().AS.get());
    if (auto* landed = icon.get()) {
      landed->updateCollectedText();
      pop_icon_picture(*landed);
    }
    if (auto* me = self.get()) {
      // Cleared before rest() so that is_flying() is already false when the image is hidden.
      me->flight_.reset();
      me->rest();
      if (iconNum != 0 && iconNum != icon_count)
        me->changeElasticity();
      else
        engine::tween::delayed_call(late_elasticity_seconds, [self] {
          // Looked up again because the image may be destroyed during the two second delay.
          if (auto* later = self.get()) later->changeElasticity();
        });
    }
    // Stands outside the checks on icon and image, so the find is paid even if both have gone
    // during the flight.
    find_coins::PayOne();
  });
}

void AnimatdImage::AnimateFlyingImage_SpecialLevels(engine::Vec3 startPos, engine::SpritePtr itemSprite) {
  auto* bar = UIManagerTrove::instance.get();
  auto* counter = bar && bar->Sv_fillText ? bar->Sv_fillText->rect_transform() : nullptr;
  // Called before the counter is checked, so an earlier flight lands and pays even when this one
  // cannot set off.
  auto* rect = start_flight(startPos, std::move(itemSprite));
  if (!rect || !counter) return stay_grounded();
  engine::Ref<AnimatdImage> self(this);
  flight_ = screen_moves::move_to(*rect, *counter, flight_seconds)->set_ease(Ease::InBack);
  flight_->on_complete([self] {
    if (auto* me = self.get()) {
      me->flight_.reset();
      me->rest();
    }
    // Fetched anew because a second has passed since take-off. Without a gem or a goal the coin is
    // paid here; otherwise it waits for the gem's own one second flight.
    auto* ui = UIManagerTrove::instance.get();
    auto* gem = ui && ui->FlyingGem ? engine::ui::rect_of(ui->FlyingGem.get()) : nullptr;
    auto* goal = ui && ui->GemCounter ? engine::ui::rect_of(ui->GemCounter.get()) : nullptr;
    if (!gem || !goal) {
      find_coins::PayOne();
      return;
    }
    // One gem serves every find: one still flying lands (and pays) before it flies again.
    engine::tween::kill_target(&gem->game_object(), true);
    gem->game_object().set_active(true);
    // The gem's completion depends only on the gem, not on this image, so the coin is paid even if
    // the image is destroyed meanwhile.
    engine::Ref<engine::GameObject> gem_object(&gem->game_object());
    screen_moves::move_to(*gem, *goal, gem_flight_seconds)->set_ease(Ease::InBack)->on_complete([gem_object] {
      if (auto* g = gem_object.get()) g->set_active(false);
      find_coins::PayOne();
    });
  });
}

void AnimatdImage::changeElasticity() {
  if (auto* bar = UIManagerTrove::instance.get())
    if (auto* scroll = bar->scrollRect.get()) scroll->elasticity = settled_elasticity;
}
