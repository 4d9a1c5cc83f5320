#include "game/scenes/powerup_panels_builder.hpp"

#include <string>

#include "game/powerups/in_app_panel_manager.hpp"
#include "game/powerups/in_game_rewarded_items_manager.hpp"
#include "game/powerups/rewarded_offer_panel.hpp"
#include "game/powerups/timer_compass.hpp"
#include "game/scenes/powerup_widgets.hpp"
#include "game/scenes/ui_parts.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;
namespace w = powerup_widgets;

const Color heading_colour = Color::rgba8(40, 44, 70);
const Color detail_colour = Color::rgba8(90, 96, 120);
const Color watch_colour = Color::rgba8(70, 185, 95);
const char* const watch_caption = "Watch video";

GameObject* cover_of(GameObject* card) { return card->parent(); }

// The owned count on the offer's picture.
void build_offer_badge(GameObject& icon, RewardedOfferPanel& offer) {
  auto* badge = ui_parts::element(icon, "NotifBg", {1, 1}, {80, 80}, {-6, -6});
  ui_parts::picture(*badge, "ui_circle", Color::rgba8(230, 60, 70));
  offer.NotifText = ui_parts::label(badge->game_object(), "NotifText", {80, 80}, {0, 2}, "0", 44);
  offer.NotifBg = &badge->game_object();
}

struct PageText {
  const char* name;
  const char* picture;
  const char* heading;
  const char* detail;
};

// One power-up's page: its picture, heading and what it does, and the video button under it.
GameObject* build_page(GameObject& content, const PageText& page, GameObject*& watch_row,
                       std::function<void()> on_watch) {
  auto* rect = ui_parts::element(content, std::string(page.name) + "Main", {0.5f, 0.5f}, {820, 620}, {0, 60});
  GameObject& p = rect->game_object();
  auto* glow = ui_parts::element(p, "Glow", {0.5f, 0.5f}, {360, 360}, {0, 120});
  ui_parts::picture(*glow, "ui_glow", Color::rgba8(255, 210, 120, 200));
  w::icon(p, "Icon", {230, 216}, {0, 120}, page.picture);
  w::text(p, "Heading", {760, 90}, {0, -80}, page.heading, 64, heading_colour);
  w::text(p, "Detail", {720, 140}, {0, -190}, page.detail, 40, detail_colour)->bold = false;
  auto* row =
      ui_parts::element(content, std::string(page.name) + "SubPanel", {0.5f, 0}, {820, 180}, {0, 110});
  w::action_button(row->game_object(), "WatchButton", {0, 90}, watch_caption, watch_colour,
                   std::move(on_watch));
  watch_row = &row->game_object();
  return &p;
}

}  // namespace

RewardedOfferPanel* build_offer_panel(GameObject& canvas_root, GameObject& managers) {
  auto* offer = managers.add_component<RewardedOfferPanel>();
  GameObject* card = w::popup(canvas_root, "RewardedOfferPanel", {860, 980});
  w::text(*card, "Title", {760, 90}, {0, 400}, "Free power-up!", 56, heading_colour);
  auto* glow = ui_parts::element(*card, "Glow", {0.5f, 0.5f}, {380, 380}, {0, 170});
  ui_parts::picture(*glow, "ui_glow", Color::rgba8(255, 210, 120, 200));
  offer->IconImg = w::icon(*card, "IconImg", {240, 226}, {0, 170}, offer->CompassSprite);
  build_offer_badge(offer->IconImg->game_object(), *offer);
  offer->HeadingTxt =
      w::text(*card, "HeadingTxt", {760, 90}, {0, -30}, offer->CompassHeading, 64, heading_colour);
  offer->DetailTxt = w::text(*card, "DetailTxt", {720, 140}, {0, -140}, offer->CompDetail, 40, detail_colour);
  offer->DetailTxt->bold = false;
  offer->CompRewBtn = &w::action_button(*card, "CompRewBtn", {0, 130}, watch_caption, watch_colour, [] {
                         if (auto* tc = TimerCompass::instance) tc->ShowRewardedForCompass();
                       })->game_object();
  offer->MagnifRewBtn = &w::action_button(*card, "MagnifRewBtn", {0, 130}, watch_caption, watch_colour, [] {
                           if (auto* tc = TimerCompass::instance) tc->ShowRewardedFormagnifier();
                         })->game_object();
  engine::Ref<RewardedOfferPanel> ref(offer);
  w::close_button(*card, [ref] {
    if (ref) ref->CloseOfferPanel();
  });
  offer->OfferPanel = cover_of(card);
  offer->OfferPanel->set_active(false);
  return offer;
}

inAppPanelManager* build_power_up_panel(GameObject& canvas_root, GameObject& managers) {
  auto* panel = managers.add_component<inAppPanelManager>();
  GameObject* card = w::popup(canvas_root, "PowerUpPanel", {900, 1100});
  w::text(*card, "Title", {800, 100}, {0, 470}, "Power-ups", 64, heading_colour);
  auto* content = ui_parts::element(*card, "Content", {0.5f, 0.5f}, {900, 1100});
  panel->content = content;
  GameObject& c = content->game_object();
  engine::Ref<inAppPanelManager> ref(panel);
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
  w::close_button(*card, [ref] {
    if (ref) ref->closeMainPanel();
  });
  panel->mainPanelGO = card;
  panel->MainCanvasGO = cover_of(card);
  panel->MainCanvasGO->set_active(false);
  return panel;
}

InGameRewardedItemsManager* build_treasure_offer_panel(GameObject& canvas_root, GameObject& managers) {
  auto* offer = managers.add_component<InGameRewardedItemsManager>();
  GameObject* card = w::popup(canvas_root, "ItemPickablePanel", {860, 1000});
  w::text(*card, "Title", {760, 90}, {0, 410}, "Treasure found!", 60, heading_colour);
  auto* chest = ui_parts::element(*card, "Chest", {0.5f, 0.5f}, {420, 420}, {0, 150});
  ui_parts::picture(*chest, "ui_glow", Color::rgba8(255, 210, 120, 220));
  w::icon(chest->game_object(), "OpenChest", {300, 300}, {0, -40}, "ui_chest_open");
  offer->icon_Image = w::icon(*card, "icon_Image", {200, 188}, {0, 230}, offer->iconSprites[0]);
  w::text(*card, "Detail", {720, 120}, {0, -130}, "Watch a video to take this power-up.", 42, detail_colour)
      ->bold = false;
  offer->collectionButton =
      w::action_button(*card, "collectionButton", {0, 250}, watch_caption, watch_colour, {});
  engine::Ref<InGameRewardedItemsManager> ref(offer);
  w::action_button(*card, "NoThanksButton", {0, 90}, "No thanks", Color::rgba8(150, 156, 180), [ref] {
    if (ref) ref->NoThanksButton();
  });
  offer->ItemPickablePanel = cover_of(card);
  offer->ItemPickablePanel->set_active(false);
  return offer;
}
