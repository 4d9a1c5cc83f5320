/*
 * Builds two hidden overlays out of kit pieces: a rating dialog with four alternative cards, and a
 * store-style review sheet. The builders decide looks and positions, then hand buttons, labels and
 * stars to the manager component on the same card, which does the reacting. A
 * RateUsOrientationManager on the dialog's root holds the four cards so that one can be picked by
 * design and orientation. Since the cards and the root are hidden separately, showing the dialog
 * takes both a card and the root being switched on.
 */
#include "game/scenes/rating_builder.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "game/scenes/kit/kit.hpp"
#include "game/shell/rate_us_panels.hpp"
#include "game/shell/review_sheet_panel.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

// The sizes also steer the layout. The star builder adds its heart when the card is taller than
// wide, and the plain builder takes the larger heart when the height is over 900: 1000 gives 320,
// 760 gives 220. Changing these numbers can therefore change what a card contains.
constexpr Vec2 portrait_card{900, 1000};
constexpr Vec2 landscape_card{1040, 760};
constexpr float star_size = 130;
const Color empty_star = Color::rgba8(208, 200, 184);

// The card lays its actions out along its lower edge; the close button sits on a layer of its own
// over the card so it keeps its corner.
ui::Button* close_button(GameObject& card) {
  // The layer fills the card, so the top-right anchor inside it lands on the card's own corner,
  // and the offset then moves the button 30 left and 30 down. The exemption goes on the layer
  // because that is the card's direct child.
  auto* corner = kit::element(card, "CloseCorner", kit::fill());
  kit::keep_out_of_layout(*corner);
  return kit::icon_button(corner->game_object(), "CloseBtn",
                          {.place = {.anchor = kit::at::top_right, .size = {120, 120}, .position = {-30, -30}},
                           .icon = "ui_cross",
                           .face = kit::theme::alert})
      .button;
}

// The pal that asks: the game's heart in a soft circle over the message.
void build_heart(GameObject& content, Vec2 at, float side) {
  // The picture's inset is a share of the disc's side, so the heart keeps its proportions at any
  // size: a side of 260 gives an inset of about 47, a side of 320 about 58.
  auto* ring = kit::panel(content, "Heart",
                          {.place = {.size = {side, side}, .position = at}, .color = Color::rgba8(255, 226, 214),
                           .sprite = kit::theme::art::circle, .catches_taps = false});
  kit::picture(ring->game_object(), "Icon", {.place = kit::fill(side * 0.18f), .sprite = "emoji_heart"});
}

// The star design: five empty stars to tap, a filled star over each, and a not-now button that
// becomes "Submit" once stars are chosen.
GameObject* build_star_panel(GameObject& root, const std::string& name, Vec2 size) {
  auto card = kit::popup(root, name,
                         {.place = {.size = size}, .title = "Enjoying the game?", .body = "Tap a star to rate us",
                          .actions = {{"NotNowBtn", RateUSManager::not_now, {}, kit::theme::secondary}}});
  GameObject& panel = card.panel->game_object();
  auto* rating = panel.add_component<RateUSManager>();
  rating->parentObj = &root;
  // The action above has no callback of its own. The manager receives the button and its label
  // instead, and the label is looked up among the button's children because the caption is a
  // separate text object.
  rating->NotNowBtn = card.actions[0];
  rating->NotNowButtonTxt = card.actions[0]->game_object().get_component_in_children<ui::Text>();
  rating->CloseBtn = close_button(panel);
  // The low landscape card has room for the stars alone.
  if (size.y > size.x) build_heart(card.content->game_object(), {0, 90}, 260);
  // Five stars of 130 and four gaps of 20 make the row 730 wide. It is raised by half a star plus
  // 10, which is 75 units above the content's lower edge.
  auto* stars = kit::row(card.content->game_object(), "Stars",
                         {.place = {.anchor = kit::at::bottom, .size = {5 * star_size + 4 * 20, star_size},
                                    .position = {0, star_size / 2 + 10}},
                          .spacing = 20});
  for (int i = 1; i <= 5; ++i) {
    auto* slot = kit::picture(stars->game_object(), "Star" + std::to_string(i),
                              {.place = {.size = {star_size, star_size}}, .sprite = "ui_star", .color = empty_star,
                               .catches_taps = true});
    // Indices count from 1 while filledStars counts from 0, so the star with currentIndex 3 has
    // its filled picture at filledStars[2]. The pictures must be appended in this same order for
    // the two to match.
    auto* model = slot->game_object().add_component<EmptyStarModel>();
    model->manager = rating;
    model->currentIndex = i;
    model->button = slot->game_object().add_component<ui::Button>();
    auto* filled = kit::picture(slot->game_object(), "Filled", {.place = kit::fill(), .sprite = "ui_star", .color = kit::theme::gold});
    rating->filledStars.emplace_back(&filled->game_object());
  }
  return &panel;
}

// The plain design: a heart, a question and two answers.
GameObject* build_plain_panel(GameObject& root, const std::string& name, Vec2 size) {
  auto card = kit::popup(root, name,
                         {.place = {.size = size}, .title = "Enjoying the game?",
                          .body = "A rating in the store helps us a lot!",
                          .actions = {{"NotNowBtn", "Not Now", {}, kit::theme::secondary},
                                      {"ReviewButton", "Rate Us", {}, kit::theme::go}}});
  GameObject& panel = card.panel->game_object();
  auto* plain = panel.add_component<RateUSManagerType2>();
  plain->parentObj = &root;
  // The positions follow the action list above: 0 is the refusal, 1 the rating button. Reordering
  // that list would swap their meaning here.
  plain->NotNowBtn = card.actions[0];
  plain->ReviewButton = card.actions[1];
  plain->CloseBtn = close_button(panel);
  build_heart(card.content->game_object(), {0, 0}, size.y > 900 ? 320 : 220);
  return &panel;
}

}  // namespace

RateUsOrientationManager* build_rating_dialog(GameObject& canvas) {
  auto* layer = kit::backdrop(canvas, "RateUsDialog");
  GameObject& root = layer->game_object();
  auto* chooser = root.add_component<RateUsOrientationManager>();
  chooser->dialogRoot = &root;
  chooser->PortraitDialogType1 = build_star_panel(root, "PortraitDialogType1", portrait_card);
  chooser->LandscapeDialogType1 = build_star_panel(root, "LandscapeDialogType1", landscape_card);
  chooser->PortraitDialogType2 = build_plain_panel(root, "PortraitDialogType2", portrait_card);
  chooser->LandscapeDialogType2 = build_plain_panel(root, "LandscapeDialogType2", landscape_card);
  // Each card is hidden on its own, so that switching the root on later does not bring up four
  // cards on top of one another.
  for (auto* panel : {chooser->PortraitDialogType1.get(), chooser->LandscapeDialogType1.get(),
                      chooser->PortraitDialogType2.get(), chooser->LandscapeDialogType2.get()})
    panel->set_active(false);
  root.set_active(false);
  return chooser;
}

void build_review_sheet(GameObject& canvas) {
  // The panel component sits on a host that stays active, while the object it shows and hides is
  // the layer below that host.
  auto* host = kit::element(canvas, "ReviewSheetHost", kit::fill());
  auto* panel = host->game_object().add_component<ReviewSheetPanel>();
  auto* layer = kit::backdrop(host->game_object(), "ReviewSheet", {.color = Color::rgba8(0, 0, 0, 120)});
  panel->sheet = &layer->game_object();
  engine::Ref<ReviewSheetPanel> ref(panel);
  // Both buttons share this callback. It holds a reference instead of a bare pointer and tests it
  // at press time.
  const auto close = [ref] {
    if (ref) ref->Close();
  };
  // The store's sheet rises from the lower edge, in the store's white rather than the game's paper.
  auto card = kit::popup(layer->game_object(), "Sheet",
                         {.place = {.anchor = kit::at::bottom, .size = {kit::screen.x, 760}, .pivot = kit::at::bottom},
                          .title = "Rate this app",
                          .body = "Tell others what you think",
                          .actions = {{"NotNowButton", "Not now", close, Color::rgba8(120, 124, 140)},
                                      {"SubmitButton", "Submit", close, Color::rgba8(26, 115, 232)}},
                          .color = Color::white(),
                          .body_size = kit::theme::caption_size});
  auto* stars = kit::row(card.content->game_object(), "Stars", {.place = kit::fill(), .spacing = 30});
  for (int i = 1; i <= 5; ++i)
    kit::picture(stars->game_object(), "Star" + std::to_string(i),
                 {.place = {.size = {120, 120}}, .sprite = "ui_star", .color = empty_star});
  layer->game_object().set_active(false);
}
