/*
 * Runs the in-game rating dialog, from picking a panel to recording a rating and opening the
 * store's review sheet. Each panel attaches its button listeners when shown and drops them when
 * hidden, so showing it again does not stack them. In the star panel a star's click passes its
 * number to RateUSManager, which fills the stars and turns the not-now button into a submit
 * button. That button's caption is the state closeButtonPressed later reads to tell a rating from
 * a refusal. The plain panel has no stars and goes straight to the sheet.
 */
#include "game/shell/rate_us_panels.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/orvanta.hpp"
#include "game/core/prefs.hpp"
#include "game/core/service_calls.hpp"
#include "game/services/live_instance.hpp"
#include "game/shell/google_play_review_manager.hpp"
#include "game/shell/show_optional.hpp"

namespace {

engine::Ref<RateUsOrientationManager> live_dialog;

// A rating given through the game's own panel is never asked for again.
void record_rating() {
  service_calls::log_event("UserRatedInGame");
  Orvanta::Instance().setUserReviewValue(1);
  prefs::save();
}

}  // namespace

RateUsOrientationManager* RateUsOrientationManager::instance_or_null() { return find_live_instance(live_dialog); }

void RateUsOrientationManager::on_created() {
  // A manager created later does not replace one already recorded.
  if (!live_dialog) live_dialog = this;
}

engine::GameObject* RateUsOrientationManager::chosen_panel() const {
  const auto orientation = engine::Engine::current().screen().orientation();
  const bool portrait =
      orientation == engine::Orientation::Portrait || orientation == engine::Orientation::PortraitUpsideDown;
  const auto* reviews = GooglePlayReviewManager::instance_or_null();
  // Without a review manager, or with a type other than 1, the second design is used.
  const bool first_design = reviews && reviews->ReviewDialogType == 1;
  if (portrait) return (first_design ? PortraitDialogType1 : PortraitDialogType2).get();
  return (first_design ? LandscapeDialogType1 : LandscapeDialogType2).get();
}

void RateUsOrientationManager::Show() {
  engine::GameObject* chosen = chosen_panel();
  // All four are switched, so a panel left showing from another orientation goes away. If the
  // chosen reference is empty, it matches only other empty ones, which show_optional skips, and no
  // panel shows.
  for (const auto* panel : {&PortraitDialogType1, &LandscapeDialogType1, &PortraitDialogType2, &LandscapeDialogType2})
    show_optional(*panel, panel->get() == chosen);
  show_optional(dialogRoot, true);
}

void PanelListeners::listen(engine::ui::Button* button, engine::ui::ButtonListeners::Listener fn) {
  if (!button) return;
  held_.push_back({engine::Ref<engine::ui::Button>(button), button->on_click.add(std::move(fn))});
}

void PanelListeners::drop_all() {
  // A button that no longer exists gives null here and is skipped.
  for (auto& h : held_)
    if (auto* button = h.button.get()) button->on_click.remove(h.id);
  held_.clear();
}

void RateUSManager::on_shown() {
  for (auto& star : filledStars) show_optional(star, false);
  mIndex = 0;
  engine::Ref<RateUSManager> self(this);
  // The listeners hold a reference instead of a bare this, so a click that outlives the panel does
  // nothing.
  listeners_.listen(CloseBtn.get(), [self] {
    if (self) self->closePanel();
  });
  listeners_.listen(NotNowBtn.get(), [self] {
    if (self) self->closeButtonPressed();
  });
  // Puts back the caption a previous showing may have left at submit; otherwise closing without
  // choosing a star would count as a rating.
  if (NotNowButtonTxt) NotNowButtonTxt->text = not_now;
}

void RateUSManager::on_hidden() { listeners_.drop_all(); }

void RateUSManager::onRateClicked(int index) {
  mIndex = index;
  // Index 3 fills positions 0, 1 and 2 and empties the rest, so a lower second choice also takes
  // stars away.
  for (int i = 0; i < static_cast<int>(filledStars.size()); ++i) show_optional(filledStars[static_cast<std::size_t>(i)], i < index);
  if (NotNowButtonTxt) NotNowButtonTxt->text = submit;
}

void RateUSManager::hide() {
  game_object().set_active(false);
  show_optional(parentObj, false);
}

void RateUSManager::closePanel() { hide(); }

void RateUSManager::closeButtonPressed() {
  // Caption and star count are read before hide(), so nothing that hiding sets off can change the
  // answer. A panel without a caption text never submits.
  const bool submitted = NotNowButtonTxt && NotNowButtonTxt->text == submit;
  const int stars = mIndex;
  hide();
  if (!submitted) return;
  record_rating();
  // One to three stars are recorded but stop here; four or more go on to the store's sheet.
  if (stars < 4) {
    service_calls::log_event("BadRatingGiven");
    return;
  }
  Orvanta::Instance().openReviewDialogByGoogle();
  service_calls::log_event("GoodRatingGiven");
}

void EmptyStarModel::on_shown() {
  engine::Ref<EmptyStarModel> self(this);
  listeners_.listen(button.get(), [self] {
    if (self) self->onRateClicked();
  });
}

void EmptyStarModel::on_hidden() { listeners_.drop_all(); }

void EmptyStarModel::onRateClicked() {
  if (auto* m = manager.get()) m->onRateClicked(currentIndex);
}

void RateUSManagerType2::on_shown() {
  engine::Ref<RateUSManagerType2> self(this);
  for (auto* button : {CloseBtn.get(), NotNowBtn.get()})
    listeners_.listen(button, [self] {
      if (self) self->closePanel();
    });
  listeners_.listen(ReviewButton.get(), [self] {
    if (self) self->onReviewClicked();
  });
}

void RateUSManagerType2::on_hidden() { listeners_.drop_all(); }

void RateUSManagerType2::hide() {
  game_object().set_active(false);
  show_optional(parentObj, false);
}

void RateUSManagerType2::onReviewClicked() {
  // The click itself counts as the rating and is saved before the sheet opens.
  record_rating();
  Orvanta::Instance().openReviewDialogByGoogle();
  hide();
}

void RateUSManagerType2::closePanel() {
  hide();
  service_calls::log_event("UserCancelledRating");
}
