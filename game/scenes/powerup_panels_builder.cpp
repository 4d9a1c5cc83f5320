/*
 * Builds three dialogs that trade a watched video for a power-up, each made of a script component
 * on the managers object and a card on a full cover under the canvas root. The component is added
 * first, because starting texts and pictures are read from its fields in two of the dialogs; it
 * then receives the objects it will drive. Button actions set here hold a Ref to the component or
 * look up TimerCompass::instance when pressed, and do nothing if there is none. Each cover is
 * switched off last, so the dialogs start hidden.
 */
#include "game/scenes/powerup_panels_builder.hpp"

#include <functional>
#include <string>

#include "game/powerups/in_app_panel_manager.hpp"
#include "game/powerups/in_game_rewarded_items_manager.hpp"
#include "game/powerups/rewarded_offer_panel.hpp"
#include "game/powerups/timer_compass.hpp"
#include "game/scenes/kit/kit.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

const Color glow_colour = Color::rgba8(255, 210, 120, 200);
const char* const watch_caption = "Watch video";
constexpr Vec2 wide_action{520, 140};

// A kit popup on a dimmed cover that catches every tap meant for the game below; the cover is
// what the panel's script shows and hides.
kit::Popup dimmed_popup(GameObject& canvas_root, const std::string& name, const kit::PopupDef& def) {
  auto* cover = kit::backdrop(canvas_root, name);
  return kit::popup(cover->game_object(), "Card", def);
}

// The card has to remain a direct child of the cover: this single step up is how the close button
// and the components' show and hide fields find it.
GameObject* cover_of(const kit::Popup& popup) { return popup.panel->game_object().parent(); }

// On the cover rather than the card, whose layout group places only the dialog's actions; it
// stands over the card's corner, clear of the title.
void close_button(const kit::Popup& popup, std::function<void()> on_press) {
  constexpr float side = 110, overhang = 0.25f * side;
  // Measured from the cover's centre, so it fits a card that is centred there. It is half the card
  // less 27.5 (half the button, 55, minus the overhang, 27.5): the 860 by 980 card gives (402.5,
  // 462.5), and the button's right edge reaches 457.5, a quarter of its width past the card's edge
  // at 430. A card moved off centre would leave its button behind.
  const Vec2 corner = popup.panel->size_delta * 0.5f - Vec2{side / 2 - overhang, side / 2 - overhang};
  kit::icon_button(*cover_of(popup), "CloseButton",
                   {.place = {.size = {side, side}, .position = corner},
                    .icon = "ui_cross",
                    .face = kit::theme::alert,
                    .on_click = std::move(on_press)});
}

ui::Text* heading(GameObject& parent, const std::string& name, float y, const std::string& text) {
  return kit::label(parent, name,
                    {.place = {.size = {760, 90}, .position = {0, y}}, .text = text,
                     .font_size = kit::theme::title_size - 8, .bold = true, .shrink_to_fit = true});
}

ui::Text* detail(GameObject& parent, const std::string& name, float y, const std::string& text) {
  return kit::label(parent, name,
                    {.place = {.size = {720, 140}, .position = {0, y}}, .text = text,
                     .font_size = kit::theme::body_size - 4, .color = kit::theme::ink_soft, .shrink_to_fit = true});
}

void glow(GameObject& parent, float side, float y, Color colour = glow_colour) {
  kit::picture(parent, "Glow", {.place = {.size = {side, side}, .position = {0, y}}, .sprite = "ui_glow", .color = colour});
}

// The owned count on the offer's picture.
void build_offer_badge(GameObject& icon, RewardedOfferPanel& offer) {
  auto* badge = kit::panel(icon, "NotifBg",
                           {.place = {.anchor = kit::at::top_right, .size = {80, 80}, .position = {-6, -6}},
                            .color = kit::theme::alert, .sprite = kit::theme::art::circle, .catches_taps = false});
  offer.NotifText = kit::label(badge->game_object(), "NotifText",
                               {.place = kit::fill(6), .text = "0", .font_size = kit::theme::body_size,
                                .color = Color::white(), .bold = true, .shrink_to_fit = true, .one_line = true});
  offer.NotifBg = &badge->game_object();
}

// The name is a prefix for two objects: "Compass" makes CompassMain and CompassSubPanel.
struct PageText {
  const char* name;
  const char* picture;
  const char* heading;
  const char* detail;
};

// One power-up's page: its picture, heading and what it does, and the video button under it.
GameObject* build_page(GameObject& content, const PageText& page, GameObject*& watch_row,
                       std::function<void()> on_watch) {
  // The page and its video row are siblings under the content, so they can be switched separately;
  // the page is pinned to the top and the row to the bottom. The page is the return value and the
  // row comes back through watch_row. Calls with the same content put their pages in the same
  // place, so they overlap unless only one is active.
  auto* rect = kit::element(content, std::string(page.name) + "Main",
                            {.anchor = kit::at::top, .size = {820, 620}, .pivot = kit::at::top});
  GameObject& p = rect->game_object();
  glow(p, 360, 120);
  kit::picture(p, "Icon", {.place = {.size = {230, 216}, .position = {0, 120}}, .sprite = page.picture});
  heading(p, "Heading", -80, page.heading);
  detail(p, "Detail", -190, page.detail);
  auto* row = kit::element(content, std::string(page.name) + "SubPanel",
                           {.anchor = kit::at::bottom, .size = {820, 180}, .pivot = kit::at::bottom});
  kit::button(row->game_object(), "WatchButton",
              {.place = {.size = wide_action}, .caption = watch_caption, .face = kit::theme::go,
               .on_click = std::move(on_watch)});
  watch_row = &row->game_object();
  return &p;
}

}  // namespace

RewardedOfferPanel* build_offer_panel(GameObject& canvas_root, GameObject& managers) {
  auto* offer = managers.add_component<RewardedOfferPanel>();
  // Only one of the two watch buttons shows at a time, so the row centres the one that does.
  auto popup = dimmed_popup(canvas_root, "RewardedOfferPanel",
                            {.place = {.size = {860, 980}},
                             .title = "Free power-up!",
                             .actions = {{"CompRewBtn", watch_caption, [] {
                                            // Looked up at press time, not captured, so the action
                                            // holds no pointer to the component and is idle while
                                            // there is no instance.
                                            if (auto* tc = TimerCompass::instance.get()) tc->ShowRewardedForCompass();
                                          }, kit::theme::go},
                                         {"MagnifRewBtn", watch_caption, [] {
                                            if (auto* tc = TimerCompass::instance.get()) tc->ShowRewardedFormagnifier();
                                          }, kit::theme::go}},
                             .action_size = wide_action});
  GameObject& c = popup.content->game_object();
  glow(c, 380, 150);
  // The starting picture, heading and detail come from the component's own compass fields, so the
  // panel reads as a compass offer until they are changed.
  offer->IconImg = kit::picture(c, "IconImg", {.place = {.size = {240, 226}, .position = {0, 150}}, .sprite = offer->CompassSprite});
  build_offer_badge(offer->IconImg->game_object(), *offer);
  offer->HeadingTxt = heading(c, "HeadingTxt", -60, offer->CompassHeading);
  offer->DetailTxt = detail(c, "DetailTxt", -170, offer->CompDetail);
  // The indexes follow the order of the .actions list above: 0 is the compass button, 1 the
  // magnifier's. Reordering that list without these lines would swap the two buttons in the
  // component.
  offer->CompRewBtn = &popup.actions[0]->game_object();
  offer->MagnifRewBtn = &popup.actions[1]->game_object();
  engine::Ref<RewardedOfferPanel> ref(offer);
  close_button(popup, [ref] {
    if (ref) ref->CloseOfferPanel();
  });
  // The component gets the cover, not the card, because the close button is the cover's child and
  // would stay on screen if only the card were hidden.
  offer->OfferPanel = cover_of(popup);
  offer->OfferPanel->set_active(false);
  return offer;
}

inAppPanelManager* build_power_up_panel(GameObject& canvas_root, GameObject& managers) {
  auto* panel = managers.add_component<inAppPanelManager>();
  auto popup = dimmed_popup(canvas_root, "PowerUpPanel", {.place = {.size = {900, 1100}}, .title = "Power-ups"});
  panel->content = popup.content;
  GameObject& c = popup.content->game_object();
  engine::Ref<inAppPanelManager> ref(panel);
  // Shared by the three build_page calls, each of which overwrites it, so it must be copied into
  // the panel's field before the next call; otherwise two power-ups would end up with the same
  // row.
  GameObject* row = nullptr;
  panel->CompassMain = build_page(
      c, {"Compass", "emoji_compass", "Compass", "An arrow points at a hidden item for 30 seconds."}, row,
      [ref] {
        if (ref) ref->showRewardedVideoCompass();
      });
  panel->CompassSubPanel = row;
  panel->MagnifierMain = build_page(
      c,
      {"Magnifier", "emoji_magnifier", "Magnifier", "A magnifying glass shows you where a hidden item is."},
      row, [ref] {
        if (ref) ref->showRewardedVideoMagnifier();
      });
  panel->MagnifierSubPanel = row;
  panel->TimerMain = build_page(
      c, {"Timer", "emoji_hourglass", "Extra time", "Adds 30 seconds to a timed level."}, row, [ref] {
        if (ref) ref->showRewardedVideoTimer();
      });
  panel->TimerSubPanel = row;
  close_button(popup, [ref] {
    if (ref) ref->closeMainPanel();
  });
  panel->mainPanelGO = &popup.panel->game_object();
  panel->MainCanvasGO = cover_of(popup);
  panel->MainCanvasGO->set_active(false);
  return panel;
}

InGameRewardedItemsManager* build_treasure_offer_panel(GameObject& canvas_root, GameObject& managers) {
  auto* offer = managers.add_component<InGameRewardedItemsManager>();
  engine::Ref<InGameRewardedItemsManager> ref(offer);
  // The watch button's action is the offer's own: it is set when the box is opened.
  auto popup = dimmed_popup(canvas_root, "ItemPickablePanel",
                            {.place = {.size = {860, 1000}},
                             .title = "Treasure found!",
                             .body = "Watch a video to take this power-up.",
                             .actions = {{"NoThanksButton", "No thanks", [ref] {
                                            if (ref) ref->NoThanksButton();
                                          }, kit::theme::secondary},
                                         {"collectionButton", watch_caption, {}, kit::theme::go}},
                             .action_size = {360, 140}});
  GameObject& c = popup.content->game_object();
  // The offered power-up rises out of the open chest.
  auto* chest = kit::element(c, "Chest", {.size = {360, 360}, .position = {0, -40}});
  glow(chest->game_object(), 360, 40, Color::rgba8(255, 210, 120, 220));
  kit::picture(chest->game_object(), "OpenChest", {.place = {.size = {260, 260}, .position = {0, -40}}, .sprite = "ui_chest_open"});
  // Starts with the component's first sprite, so iconSprites must hold at least one entry when
  // this runs.
  offer->icon_Image = kit::picture(c, "icon_Image", {.place = {.size = {170, 160}, .position = {0, 150}}, .sprite = offer->iconSprites[0]});
  // The button itself is kept, not its game object as in the offer panel, because its action, left
  // empty in the list above, is still to be attached. Index 1 is the second entry of .actions.
  offer->collectionButton = popup.actions[1];
  offer->ItemPickablePanel = cover_of(popup);
  offer->ItemPickablePanel->set_active(false);
  return offer;
}
