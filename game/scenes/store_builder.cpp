/*
 * Builds the store as one tree of objects under a scrolling, clipped panel, and ties its parts
 * together with pointers and callbacks; the shop's behaviour itself is in the components it adds.
 * The content column takes a title with a countdown, two rows of two slot cards, and a foot with a
 * video button and owned-item chips. The slot builders append widgets to lists inside
 * Shop_Manager, so the order of the build calls sets the indices the shop works with. Button
 * callbacks carry the slot number into the shop, and the shop calls back into the store through
 * rewardsLanded. What must run while the panel is hidden goes on the managers object instead.
 */
#include "game/scenes/store_builder.hpp"

#include <string>

#include "engine/ui/content_size_fitter.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "game/modes/content_view_handler_script.hpp"
#include "game/play/ui_manager_trove.hpp"
#include "game/rewards/day_counters.hpp"
#include "game/rewards/shop_manager.hpp"
#include "game/rewards/store_script.hpp"
#include "game/scenes/home_panel_area.hpp"
#include "game/scenes/kit/kit.hpp"
#include "game/vfx/sparkle_burst.hpp"

namespace {

using engine::Color;
using engine::GameObject;
namespace ui = engine::ui;

// Keep this even: build_slots makes the cards in pairs, so 3 would still build four. The height of
// the "DailyShop" line in build_store is written for two rows and has to grow with a third.
constexpr int shop_slot_count = 4;
constexpr engine::Vec2 shop_slot_size{446, 460};
constexpr float shop_slot_gap = 24;
constexpr engine::Vec2 shop_button_size{380, 120};
constexpr int sparkles_per_slot = 8;

// The shop gets these same colours for its button sprites in build_store, so a button looks the
// same at build time as when the shop sets its free or normal face again.
const Color free_face = kit::theme::go;
const Color price_face = kit::theme::primary;
const Color taken_face = Color::rgba8(150, 146, 170);

// A content line that the store's column places: its height is its own.
template <class Build>
ui::RectTransform* line(GameObject& column, const std::string& name, engine::Vec2 size, Build build) {
  // The rect's own size is not enough inside the column: the fitter on the content adds up
  // preferred heights, so the height is stated a second time in the LayoutElement. The build
  // callback has finished before this returns, which is why callers can capture their locals by
  // reference.
  auto* rect = kit::element(column, name, {.size = size});
  rect->game_object().add_component<ui::LayoutElement>()->preferred_height = size.y;
  build(rect->game_object());
  return rect;
}

// Called once for each slot, in slot order, so that the burst's index in Particles is the slot's
// number.
void build_sparkles(GameObject& slot, Shop_Manager& shop) {
  auto* burst_rect = kit::element(slot, "Particles", {.anchor = kit::at::centre, .size = {10, 10}, .position = {0, 60}});
  auto* burst = burst_rect->game_object().add_component<SparkleBurst>();
  // Even sparkles are white and odd ones gold, which gives four of each for the eight in a burst.
  for (int i = 0; i < sparkles_per_slot; ++i)
    burst->sparkles.emplace_back(kit::picture(burst_rect->game_object(), "Sparkle" + std::to_string(i),
                                              {.place = {.size = {70, 70}}, .sprite = "ui_sparkle",
                                               .color = i % 2 ? kit::theme::gold : Color::white()}));
  shop.Particles.emplace_back(burst);
}

// One slot card: the reward's picture and amount, and the button that takes it, with a price
// (or "Claim") on its buy face and a tick on its taken face.
void build_slot(GameObject& row, Shop_Manager& shop, int slot) {
  // Each call adds exactly one entry to PowerupImages, ItemCountText, PriceText, shopButtons and
  // Particles. Calling in the order 0, 1, 2, 3 makes entry n of every list belong to card n, and
  // PressForReward receives that same n. A card that skipped one of the lists would shift the
  // entries of the cards after it. Slot 0 is the free one: it has a green glow, a FREE tag, a
  // green button and no coin beside its price label.
  auto* card = kit::panel(row, "Slot" + std::to_string(slot), {.place = {.size = shop_slot_size}, .color = kit::theme::paper});
  GameObject& slot_object = card->game_object();
  auto* glow = kit::picture(slot_object, "Glow", {.place = {.size = {260, 260}, .position = {0, 70}}, .sprite = "ui_glow",
                                                  .color = slot == 0 ? Color::rgba8(140, 230, 150, 200) : Color::rgba8(255, 214, 120, 200)});
  shop.PowerupImages.emplace_back(
      kit::picture(glow->game_object(), "Picture", {.place = kit::fill(60), .sprite = "emoji_coin"}));
  auto* amount_group = kit::panel(slot_object, "Amount",
                                  {.place = {.size = {170, 74}, .position = {120, -30}}, .color = kit::theme::chip,
                                   .sprite = kit::theme::art::bar, .catches_taps = false});
  shop.ItemCountText.emplace_back(kit::label(amount_group->game_object(), "ItemCountText",
                                             {.text = "X1", .font_size = 44, .color = Color::white(), .bold = true}));
  if (slot == 0)
    kit::label(kit::panel(slot_object, "FreeTag", {.place = {.anchor = kit::at::top_left, .size = {170, 70}, .position = {105, -50}},
                                                   .color = kit::theme::alert, .sprite = kit::theme::art::bar, .catches_taps = false})
                   ->game_object(),
               "Label", {.text = "FREE", .font_size = kit::theme::caption_size, .color = Color::white(), .bold = true});

  // The callback holds a Ref and tests it at the tap, so a button that outlives the shop does
  // nothing. The slot number is copied into it, since the parameter is gone by then.
  auto* button = kit::button(slot_object, "BuyButton",
                             {.place = {.anchor = kit::at::bottom, .size = shop_button_size, .position = {0, 85}},
                              .face = slot == 0 ? free_face : price_face,
                              .on_click = [ref = engine::Ref<Shop_Manager>(&shop), slot] { if (ref) ref->PressForReward(slot); }});
  GameObject& button_object = button->game_object();
  // BuyFace and TakenFace fill the same area of the button, so just one of them may be active at a
  // time. A new card starts with the buy face showing.
  auto* buy = kit::row(button_object, "BuyFace", {.place = kit::fill(14), .spacing = 14});
  if (slot > 0) kit::picture(buy->game_object(), "Coin", {.place = {.size = {74, 74}}, .sprite = "emoji_coin"});
  shop.PriceText.emplace_back(kit::label(buy->game_object(), "PriceText",
                                         {.place = {.size = {220, 90}}, .text = "0", .font_size = kit::theme::heading_size,
                                          .color = Color::white(), .bold = true, .shrink_to_fit = true, .one_line = true}));
  auto* done = kit::row(button_object, "TakenFace", {.place = kit::fill(14), .spacing = 14});
  kit::picture(done->game_object(), "Tick", {.place = {.size = {70, 70}}, .sprite = "ui_tick"});
  kit::label(done->game_object(), "Label", {.place = {.size = {200, 90}}, .text = "Taken", .font_size = kit::theme::heading_size,
                                            .color = Color::white(), .bold = true, .shrink_to_fit = true});
  done->game_object().set_active(false);
  // The label under the button lies in the face's lip; the faces are placed above it.
  if (auto* old_label = button_object.find("Label")) old_label->set_active(false);
  // The order is button, background image, buy face, taken face. The faces are passed as whole
  // objects, so switching one also switches its icon and text.
  shop.shopButtons.push_back({button, button_object.get_component<ui::Image>(), &buy->game_object(), &done->game_object()});
  build_sparkles(slot_object, shop);
}

// The pass with first = 0 makes "SlotRow0" with slots 0 and 1, and the pass with first = 2 makes
// "SlotRow1" with slots 2 and 3. A row is 446 * 2 + 24 = 916 wide.
void build_slots(GameObject& column, Shop_Manager& shop) {
  for (int first = 0; first < shop_slot_count; first += 2)
    line(column, "SlotRow" + std::to_string(first / 2), {shop_slot_size.x * 2 + shop_slot_gap, shop_slot_size.y}, [&](GameObject& row) {
      auto* lined = kit::row(row, "Slots", {.place = kit::fill(), .spacing = shop_slot_gap});
      build_slot(lined->game_object(), shop, first);
      build_slot(lined->game_object(), shop, first + 1);
    });
}

// The video that draws new offers, and the power-ups the player owns, where bought power-ups fly.
void build_foot(GameObject& column, storeScript& store, Shop_Manager& shop) {
  // The foot is as wide as a slot row, 916. Its contents take 360 for the button, 3 * 166 for the
  // chips and 3 * 16 for the gaps, 906 in all, so a fourth chip would need narrower ones.
  line(column, "Foot", {shop_slot_size.x * 2 + shop_slot_gap, 130}, [&](GameObject& foot) {
    auto* strip = kit::row(foot, "Line", {.place = kit::fill(), .spacing = 16});
    kit::button(strip->game_object(), "WatchAdtoResetShop",
                {.place = {.size = {360, 124}}, .caption = "New offers", .icon = "emoji_sparkles", .face = kit::theme::secondary,
                 .font_size = 36, .on_click = [ref = engine::Ref<Shop_Manager>(&shop)] { if (ref) ref->WatchAdtoResetShop(); }});
    const auto chip = [&](const char* name, const char* icon) {
      return kit::chip(strip->game_object(), name, {.place = {.size = {166, 96}}, .icon = icon, .color = kit::theme::night,
                                                     .font_size = 44});
    };
    const kit::Chip compass = chip("Compass", "emoji_compass");
    const kit::Chip magnifier = chip("Magnifier", "emoji_magnifier");
    const kit::Chip timer = chip("Timer", "emoji_hourglass");
    store.compassCount = compass.value;
    store.magnifierCount = magnifier.value;
    store.timerCount = timer.value;
    // These go behind the coin target that build_store has already added, giving coins 0, compass
    // 1, magnifier 2 and timer 3. Calling build_foot before that step would move every index.
    shop.rewardTargets.insert(shop.rewardTargets.end(), {compass.rect, magnifier.rect, timer.rect});
  });
}

void build_title(GameObject& column, engine::GameObject& managers) {
  line(column, "Title", {kit::screen.x - 80, 160}, [&](GameObject& title) {
    kit::label(title, "Name", {.place = {.anchor = kit::at::top, .size = {900, 100}, .position = {0, -45}},
                               .text = "Daily Shop", .font_size = kit::theme::title_size, .color = Color::white(), .bold = true});
    // The countdown lives on managers while its label is in the store, so hiding the store panel
    // does not switch the component off. The pointer from add_component is kept because managers
    // can hold more than one NextDayCountdown, as the timed systems add their own.
    auto* countdown = managers.add_component<NextDayCountdown>();
    kit::label(title, "NextOffers", {.place = {.anchor = kit::at::bottom, .size = {520, 60}, .position = {-140, 30}},
                                     .text = "New offers in", .font_size = 38, .color = Color::rgba8(210, 220, 255),
                                     .align = ui::Alignment::MiddleRight});
    countdown->label = kit::label(title, "Countdown", {.place = {.anchor = kit::at::bottom, .size = {260, 60}, .position = {260, 30}},
                                                       .text = "00:00:00", .font_size = 40, .color = kit::theme::gold,
                                                       .bold = true, .align = ui::Alignment::MiddleLeft});
  });
}

// The dialog is placed on the bar's canvas and not in the store panel, so it is not clipped by the
// store's mask or hidden along with it. The OK button looks up the UIManagerTrove instance at the
// moment of the tap and does nothing if there is none.
void build_not_enough_coins(GameObject& canvas, UIManagerTrove& bar) {
  auto* layer = kit::backdrop(canvas, "NotEnoughCoins");
  auto popup = kit::popup(layer->game_object(), "Card",
                          {.place = {.size = {860, 760}}, .title = "Not enough coins",
                           .body = "Find hidden items in the levels to earn more coins.",
                           .actions = {{"OkButton", "OK", [] {
                                          if (auto* ui = UIManagerTrove::instance.get()) ui->CloseOutOfCashPanel();
                                        }, kit::theme::go}}});
  kit::picture(popup.content->game_object(), "Coins", {.place = kit::fill(20), .sprite = "emoji_money_bag"});
  bar.notEnoughCoins = &layer->game_object();
  layer->game_object().set_active(false);
}

}  // namespace

// The home's "CurrencyHeader/Coins" should exist before this call, because it is looked up once
// here and not again.
storeScript* build_store(GameObject& home, UIManagerTrove& bar, GameObject& managers) {
  auto* area = home_panel_area(home, "StorePanel");
  GameObject& panel = area->game_object();
  panel.add_component<ui::RectMask>();
  auto* scroll = panel.add_component<ui::ScrollRect>();
  scroll->horizontal = false;
  scroll->movement_type = ui::ScrollRect::Movement::Clamped;
  auto* content = kit::column(panel, "Content",
                              {.place = {.anchor = kit::at::top, .size = {kit::screen.x, 100}, .pivot = kit::at::top},
                               .spacing = 24, .padding = {.top = 10, .bottom = 30}, .align = ui::Alignment::UpperCenter});
  // The height of 100 given above is only a start; the fitter replaces it with what the lines
  // need. With the present lines that is 10 + 160 + 24 + 944 + 24 + 130 + 30 = 1322.
  content->game_object().add_component<ui::ContentSizeFitter>()->vertical_fit = ui::ContentSizeFitter::Fit::PreferredSize;
  scroll->content = content;
  scroll->viewport = area;

  auto* store = panel.add_component<storeScript>();
  auto* scroller = panel.add_component<contentViewHandlerScript>();
  scroller->viewport = area;
  scroller->content = content;
  store->contentScript = scroller;

  GameObject& column = content->game_object();
  build_title(column, managers);
  // The line is made empty because the slots need a Shop_Manager to register with, and that
  // component has to sit on this object first. The height is two rows and one gap, 2 * 460 + 24 =
  // 944.
  auto* shop_area = line(column, "DailyShop", {kit::screen.x, 2 * shop_slot_size.y + shop_slot_gap}, [](GameObject&) {});
  auto* shop = shop_area->game_object().add_component<Shop_Manager>();
  shop->FreeButtonSprite = {kit::theme::art::button, free_face};
  shop->NormalButtonSprite = {kit::theme::art::button, price_face};
  shop->ClaimedButtonSprite = {kit::theme::art::button, taken_face};
  shop->PowerupSprites = standard_shop_sprites();
  auto* slots = kit::column(shop_area->game_object(), "Slots", {.place = kit::fill(), .spacing = shop_slot_gap});
  build_slots(slots->game_object(), *shop);
  store->target = shop_area;

  GameObject* coins = home.find("CurrencyHeader/Coins");
  // A null entry is added when the home has no coin display, so the power-up targets keep their
  // places at 1 to 3.
  shop->rewardTargets.emplace_back(coins ? engine::ui::rect_of(coins) : nullptr);
  build_foot(column, *store, *shop);
  engine::Ref<storeScript> store_ref(store);
  // The owned counts are shown again once the shop reports that its rewards have landed. The shop
  // needs no knowledge of storeScript for this.
  shop->rewardsLanded = [store_ref] { if (store_ref) store_ref->ShowOwnedCounts(); };

  // The calendar check sits on managers for the same reason as the countdown: the store panel is
  // switched off at the end of this build.
  auto* day_check = managers.add_component<Date_Counter_for_Shop_Manager>();
  day_check->ResetShop = [ref = engine::Ref<Shop_Manager>(shop)] { if (ref) ref->ResetShop(); };
  build_not_enough_coins(bar.game_object(), bar);
  panel.set_active(false);
  return store;
}
