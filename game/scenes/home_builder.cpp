/*
 * Builds the home screen as a tree of interface objects and hands their pointers to the scripts
 * that run it. build_home_screen lays the header, one clipped scroll view and two card columns
 * inside that view, then the tab strip that switches between the columns. Regular and word cards
 * come from the same build_card and differ in the press action passed in. Each list keeps its
 * cards and its level data in two vectors filled in step, so one index addresses both.
 * build_home_tabs makes the lower bar separately, and the list leaves room for it through
 * home_tabs_height.
 */
#include "game/scenes/home_builder.hpp"

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/content_size_fitter.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "game/modes/challenge/challenge_screen.hpp"
#include "game/modes/content_view_handler_script.hpp"
#include "game/modes/home_currency_header.hpp"
#include "game/modes/level_catalogue.hpp"
#include "game/modes/level_card_info.hpp"
#include "game/modes/level_list_tabs.hpp"
#include "game/modes/level_manager_word_mode.hpp"
#include "game/modes/level_progress_bar.hpp"
#include "game/modes/level_selection_script.hpp"
#include "game/modes/word_level_selection_script.hpp"
#include "game/scenes/kit/kit.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

// The x also sets the width of both list columns, and the card's inner layout is measured against
// it: picture from 20 to 196, texts from 220 to 740, play button from 785 to 935.
constexpr engine::Vec2 card_size{960, 210};
// The play button, the completion badge and the lock share the card's right end.
constexpr kit::Place play_place{.anchor = kit::at::right, .size = {150, 150}, .position = {-100, 0}};

// The tab strip hangs this far below the top and the list's upper edge includes it, so a change
// here moves both together.
constexpr float header_height = 170;

// The balances are filled in later through the two text pointers stored on the header script; the
// chips themselves need no further access.
void build_header(GameObject& home) {
  auto* bar = kit::row(home, "CurrencyHeader",
                       {.place = {.anchor = kit::at::top, .size = {kit::screen.x, header_height}, .pivot = kit::at::top},
                        .spacing = 40,
                        .backing = kit::theme::night,
                        .backing_sprite = kit::theme::art::flat});
  auto* header = bar->game_object().add_component<HomeCurrencyHeader>();
  header->coinsText = kit::chip(bar->game_object(), "Coins", {.icon = "emoji_coin"}).value;
  header->ticketsText = kit::chip(bar->game_object(), "Tickets", {.icon = "ui_ticket"}).value;
}

// A locked card's face is washed out under a light veil that lies below its title and picture,
// so the title stays dark on a pale card, with a lock where the play button would be.
void build_locked_veil(GameObject& card_object, LevelCardInfo& card) {
  // Taps pass through the veil and its badge, so a press on a locked card still reaches the card's
  // button. The badge is a child of the veil, so switching lockedPanel on or off takes the lock
  // with it.
  auto* locked = kit::panel(card_object, "LockedPanel",
                            {.place = kit::fill(), .color = Color::rgba8(255, 255, 255, 130), .catches_taps = false});
  auto* lock = kit::panel(locked->game_object(), "LockBadge",
                          {.place = play_place, .color = Color::rgba8(120, 118, 150), .sprite = kit::theme::art::circle,
                           .catches_taps = false});
  kit::picture(lock->game_object(), "Lock", {.place = kit::fill(26), .sprite = "ui_lock"});
  card.lockedPanel = &locked->game_object();
}

// What a card's press does after its own bookkeeping.
using CardPress = std::function<void(LevelCardInfo&)>;

// Makes one card under content and returns its script, which the card object owns. base_index is
// the zero-based position within the card's own kind, so a regular and a word card can both have
// index 0. The card leaves here locked, with its completion badge hidden.
LevelCardInfo* build_card(GameObject& content, const CatalogueLevel& level, int base_index, const CardPress& press) {
  auto* rect = kit::panel(content, level.name, {.place = {.anchor = kit::at::top, .size = card_size}, .color = level.cardTint});
  GameObject& card_object = rect->game_object();
  auto* button = card_object.add_component<ui::Button>();
  auto* card = card_object.add_component<LevelCardInfo>();
  card->cardButton = button;
  card->levelIndex = base_index;
  card->Name = level.name;
  engine::Ref<LevelCardInfo> ref(card);
  // The press action is copied into the handler because the caller's function object may be a
  // temporary that ends with this call. The card is held by a checked reference, and its own
  // buttonPressed runs before the action.
  button->on_click.add([ref, press] {
    if (!ref) return;
    ref->buttonPressed();
    press(*ref);
  });
  // Has to come before the picture and the title are added: siblings added later are drawn over
  // it, which keeps them unveiled.
  build_locked_veil(card_object, *card);

  // Centred at 108 and 176 wide, the frame spans 20 to 196 from the card's left edge, leaving 24
  // before the text column at 220.
  auto* frame = kit::panel(card_object, "PictureFrame",
                           {.place = {.anchor = kit::at::left, .size = {176, 176}, .position = {108, 0}},
                            .color = Color::rgba8(255, 255, 255, 200),
                            .catches_taps = false});
  card->levelImageBG =
      kit::picture(frame->game_object(), "Picture", {.place = kit::fill(18), .sprite = level.picture});
  // The title, the progress line and the bar share the middle of the card.
  const auto middle = [](float y, engine::Vec2 size) {
    // Positions are centres, so half the width is added to keep left edges aligned at 220: a 520
    // wide title is centred at 480, the 500 wide bar at 470.
    return kit::Place{.anchor = kit::at::left, .size = size, .position = {220 + size.x / 2, y}};
  };
  // The three rows are stacked around the card's middle without touching: the title covers 13 to
  // 83, the progress line -35 to 11 and the bar -79 to -45, within the card's half height of 105.
  card->levelName = kit::label(card_object, "Name",
                               {.place = middle(48, {520, 70}), .text = level.displayName, .font_size = 54,
                                .bold = true, .align = ui::Alignment::MiddleLeft, .shrink_to_fit = true});
  card->progressText = kit::label(card_object, "ProgressText",
                                  {.place = middle(-12, {520, 46}), .font_size = 36, .color = kit::theme::ink_soft,
                                   .align = ui::Alignment::MiddleLeft});
  const kit::Bar track = kit::progress_bar(
      card_object, "ProgressBar", {.place = middle(-62, {500, 34}), .track = Color::rgba8(40, 44, 70, 60), .inset = 5});
  auto* bar = track.track->game_object().add_component<LevelProgressBar>();
  bar->fill = track.fill;
  bar->set_value(0);
  card->_slider = bar;

  // This is a picture of a button only: it lets taps through, and the whole card is what gets
  // pressed.
  auto* play = kit::panel(card_object, "PlayButton",
                          {.place = play_place, .color = kit::theme::primary, .sprite = kit::theme::art::round_button,
                           .catches_taps = false});
  kit::label(play->game_object(), "Label",
             {.place = kit::fill(12), .text = "Play", .font_size = 42, .color = Color::white(), .bold = true});
  card->playButton = &play->game_object();
  // An underline 920 wide and 8 high, lying 6 to 14 above the card's lower edge.
  auto* selected = kit::panel(card_object, "SelectedPanel",
                              {.place = {.anchor = kit::at::bottom, .size = {card_size.x - 40, 8}, .position = {0, 10}},
                               .color = kit::theme::primary,
                               .sprite = kit::theme::art::bar,
                               .catches_taps = false});
  card->selectedPanel = &selected->game_object();

  // Occupies the same spot as the play button and the lock, so only one of the three should be
  // showing at a time.
  auto* badge = kit::panel(card_object, "CompleteBadge",
                           {.place = play_place, .color = kit::theme::go, .sprite = kit::theme::art::circle,
                            .catches_taps = false});
  kit::picture(badge->game_object(), "Tick", {.place = kit::fill(30), .sprite = "ui_tick"});
  card->completeBadge = &badge->game_object();
  badge->game_object().set_active(false);

  // Called last, once the panels, texts and buttons are assigned, so the locked state is applied
  // to a fully wired card.
  card->levelLocked();
  return card;
}

}  // namespace

// The canvas must be the object that holds HomeUIPanels, since the challenge screen is looked up
// by path from it.
GameObject* build_home_tabs(GameObject& canvas) {
  auto* strip = kit::row(canvas, "lowerBar_Buttons",
                         {.place = {.anchor = kit::at::bottom, .size = {kit::screen.x, home_tabs_height}, .pivot = kit::at::bottom},
                          .spacing = 16,
                          .backing = kit::theme::night,
                          .backing_sprite = kit::theme::art::flat});
  struct TabLook {
    const char* name;
    const char* icon;
    const char* caption;
  };
  for (const auto& [name, icon, caption] : {TabLook{"shopButton", "emoji_money_bag", "Shop"},
                                            TabLook{"homeButton", "emoji_house", "Home"},
                                            TabLook{"challengeModeButton", "emoji_target", "Challenge"},
                                            TabLook{"eventsButton", "emoji_party_popper", "Events"}}) {
    // The object names double as keys: renaming a tab in the table without changing these
    // comparisons would cost it its selected look or its action.
    const bool home = std::string(name) == "homeButton";
    const bool challenge = std::string(name) == "challengeModeButton";
    engine::Ref<GameObject> root(&canvas);
    // The screen is searched for at the press, not here, so it may be built after the tab bar. If
    // the canvas, the screen or its script is absent, the press does nothing.
    std::function<void()> open_challenges = [root] {
      GameObject* screen = root ? root->find("HomeUIPanels/ChallengeScreen") : nullptr;
      if (auto* challenges = screen ? screen->get_component<ChallengeScreen>() : nullptr) challenges->toggle();
    };
    auto* button = kit::tab(strip->game_object(), name,
                            {.icon = icon, .caption = caption, .selected = home,
                             .on_click = challenge ? open_challenges : std::function<void()>()});
    // The home tab is where the player already is: it shows as selected and does nothing.
    button->interactable = home || challenge;
  }
  return &strip->game_object();
}

namespace {

// Together with the header this puts the list's upper edge 300 below the top of the home panel.
constexpr float tabs_height = 130;

// A list's content: the cards stacked from the top, as tall as they need.
ui::RectTransform* build_list_content(ui::RectTransform& view, const char* name) {
  // The height of 100 is only a starting value, replaced by the fitter below. With the pivot at
  // the top the column grows downwards: three cards need 3 x 210 + 2 x 26 + 60 = 742.
  auto* content = kit::column(view.game_object(), name,
                              {.place = {.anchor = kit::at::top, .size = {card_size.x, 100}, .pivot = kit::at::top},
                               .spacing = 26,
                               .padding = {.top = 30, .bottom = 30},
                               .align = ui::Alignment::UpperCenter});
  content->game_object().add_component<ui::ContentSizeFitter>()->vertical_fit =
      ui::ContentSizeFitter::Fit::PreferredSize;
  return content;
}

// The word list places this script on its own column, so it is inactive along with it; the regular
// list places it on the shared view.
contentViewHandlerScript* add_scroller(GameObject& on, ui::RectTransform& view, ui::RectTransform& content) {
  auto* scroller = on.add_component<contentViewHandlerScript>();
  scroller->viewport = &view;
  scroller->content = &content;
  return scroller;
}

void build_word_list(ui::RectTransform& view, ui::RectTransform& content, const std::vector<CatalogueLevel>& levels) {
  // Created inactive: the list sets up its keys the first time the word tab opens it.
  content.game_object().set_active(false);
  // Attached after the column is switched off, which is what delays the list's setup until the tab
  // opens it.
  auto* list = content.game_object().add_component<WordLevelSelectionScript>();
  list->contentScript = add_scroller(content.game_object(), view, content);
  for (std::size_t k = 0; k < levels.size(); ++k) {
    // Two numberings are in play: the card keeps the zero-based k, while the starter is given k
    // counted on from firstWordLevelNumber. The handler captures the number by value, so each card
    // keeps its own.
    const int level_number = LevelManagerWordMode::firstWordLevelNumber + static_cast<int>(k);
    LevelCardInfo* card = build_card(content.game_object(), levels[k], static_cast<int>(k), [level_number](LevelCardInfo& pressed) {
      // The word flag is set before the level starts. With no starter alive the flag is still set,
      // but no level begins.
      pressed.SetWordsLevelCheck();
      if (auto* starter = LevelManagerWordMode::Instance.get()) starter->SetlevelByCountSimple(level_number);
    });
    // Both vectors grow once per pass, so entry k of one describes entry k of the other; skipping
    // a level in only one would shift the rest.
    list->levelCards.push_back({levels[k].name, card});
    list->_levelsData.push_back({levels[k].displayName, "Find the words", levels[k].picture, true, 0});
  }
}

// The tab strip under the balances: each tab a pressable button over its selected-look twin.
void build_list_tabs(GameObject& home, LevelListTabs& tabs) {
  auto* strip = kit::panel(home, "LevelTabs",
                           {.place = {.anchor = kit::at::top, .size = {kit::screen.x, tabs_height}, .position = {0, -header_height},
                                      .pivot = kit::at::top},
                            .color = kit::theme::night,
                            .sprite = kit::theme::art::flat,
                            .catches_taps = false});
  engine::Ref<LevelListTabs> ref(&tabs);
  // Centres at -235 and 235 with a width of 440 leave a gap of 30 between the two tabs.
  const auto place = [](float x) { return kit::Place{.anchor = kit::at::centre, .size = {440, 110}, .position = {x, 0}}; };
  // Makes both looks of a tab in the same place and returns the pressable one first. The twin gets
  // no click action, so pressing the tab already open changes nothing.
  const auto pair = [&](const char* name, float x, const char* icon, const char* caption, std::function<void()> open) {
    auto* pressable = kit::tab(strip->game_object(), name, {.place = place(x), .icon = icon, .caption = caption, .on_click = std::move(open)});
    auto* dummy = kit::tab(strip->game_object(), std::string(name) + "Dummy",
                           {.place = place(x), .icon = icon, .caption = caption, .selected = true});
    return std::pair<GameObject*, GameObject*>{&pressable->game_object(), &dummy->game_object()};
  };
  std::tie(tabs.NormalLevelsBtn, tabs.NormalLevelsBtnDummy) =
      pair("NormalLevelsBtn", -235, "emoji_house", "Levels", [ref] { if (ref) ref->openLevelSelection(); });
  std::tie(tabs.WordLevelsBtn, tabs.WordLevelsBtnDummy) =
      pair("WordLevelsBtn", 235, "emoji_books", "Words", [ref] { if (ref) ref->Ch_SwitchToWordMode(); });
  // Matches the starting contents: the regular column is showing, so its tab wears the selected
  // look, and the word tab is the pressable one.
  tabs.NormalLevelsBtn->set_active(false);
  tabs.WordLevelsBtnDummy->set_active(false);
}

}  // namespace

// Needs the LevelCatalogue service to be registered with the engine already. Returns the regular
// list's script; the word list is reachable through its column.
LevelSelectionScript* build_home_screen(GameObject& home) {
  build_header(home);

  // The list fills the screen between the tabs and the tab bar.
  auto* view = kit::element(home, "LevelList", kit::fill());
  // The view is inset by 180 at the bottom and 300 at the top, so it is 480 shorter than the home
  // panel.
  view->set_offset_min({0, home_tabs_height});
  view->set_offset_max({0, -header_height - tabs_height});
  view->game_object().add_component<ui::RectMask>();
  auto* scroll = view->game_object().add_component<ui::ScrollRect>();
  scroll->horizontal = false;
  scroll->movement_type = ui::ScrollRect::Movement::Clamped;
  auto* content = build_list_content(*view, "Content");
  // The scroll view starts on the regular column. The word column lives in the same viewport, and
  // the tabs script gets the scroll view and both columns so that it can switch them.
  scroll->content = content;
  scroll->viewport = view;
  auto* scroller = add_scroller(view->game_object(), *view, *content);

  auto* list = view->game_object().add_component<LevelSelectionScript>();
  list->contentScript = scroller;
  const auto& catalogue = home.engine().service<LevelCatalogue>();
  const auto levels = catalogue.of_kind(LevelKind::Regular);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // A regular card clears the word flag before its level starts.
    LevelCardInfo* card = build_card(content->game_object(), levels[i], static_cast<int>(i), [](LevelCardInfo& pressed) {
      pressed.SetSimpleLevelCheck();
      pressed.LevelButtonPressed_SimpleLevel();
    });
    // Kept in step with _levelsData, as in the word list, but here the data entry also carries the
    // level's internal name ahead of its display name.
    list->levelCards.push_back({levels[i].name, card});
    list->_levelsData.push_back(
        {levels[i].name, levels[i].displayName, "Find the hidden items", levels[i].picture, true, 0});
  }

  auto* word_content = build_list_content(*view, "WordContent");
  build_word_list(*view, *word_content, catalogue.of_kind(LevelKind::Word));
  auto* tabs = home.add_component<LevelListTabs>();
  tabs->levelScroll = scroll;
  tabs->normalLevelsContent = content;
  tabs->wordLevelsContent = word_content;
  // Runs after the tabs script has its columns, and stores the four tab objects on it.
  build_list_tabs(home, *tabs);
  return list;
}
