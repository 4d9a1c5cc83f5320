/*
 * Builds a hidden screen with two tabs, each opening a scrolling list of level cards. A ModeLook
 * describes one tab: its words, its colour and the function that starts a level.
 * build_challenge_screen attaches the ChallengeScreen and ChallengeTabs components first, because
 * the tab buttons and mode panels store their objects in them as they are built. A press on a card
 * goes to its Ch_Button and then to the mode's start function with the card's index. The starters
 * are looked up at the moment of the press, so the screen can be built before they exist.
 */
#include "game/scenes/challenge_screen_builder.hpp"

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/content_size_fitter.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "game/modes/challenge/ch_hard_mode_levelmanager.hpp"
#include "game/modes/challenge/ch_special_level_manager.hpp"
#include "game/modes/challenge/challenge_screen.hpp"
#include "game/modes/level_catalogue.hpp"
#include "game/scenes/kit/kit.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

// The screen sits between the home screen's balances and its tab bar.
constexpr float top_margin = 170, bottom_margin = 180;
// Two cards and the 40 gap between them take 440 + 40 + 440 = 920, which fits the 960 wide row; a
// wider card has to keep within that.
constexpr Vec2 button_size{440, 470};
// Both are measured down from the screen's top edge. The tabs, 130 high around -110, end at -175,
// the tagline runs from -200 to -280, and the list begins at -300, so moving one means checking
// the other two.
constexpr float tabs_y = -110, list_top = -300;

// What differs between the two modes; the rest of the building code is shared.
struct ModeLook {
  // Also compared with "Special" to choose which content field of ChallengeTabs is filled; another
  // spelling would land in the hard one.
  const char* mode;      // the catalogue's challenge mode
  // The panel is found again by this name once it is built, so the name here and the one in
  // build_challenge_screen must stay equal.
  const char* panel;     // the tab's panel
  const char* tagline;
  Color face;
  // Receives the level's zero-based place in this mode's list, not its place in the whole
  // catalogue.
  std::function<void(int)> start;
};

// Each colour serves as the card's starting colour and as the button's unlocked colour.
const Color special_face = Color::rgba8(255, 226, 170);
const Color hard_face = Color::rgba8(214, 208, 246);

// Drops the fraction and pads the seconds to two digits: 125.9 becomes 125 and reads "2:05".
// Minutes are not split into hours, so 3600 reads "60:00".
std::string clock_text(float seconds) {
  const int s = static_cast<int>(seconds);
  return std::to_string(s / 60) + ":" + (s % 60 < 10 ? "0" : "") + std::to_string(s % 60);
}

// Makes one card whose face carries both the ui::Button that takes the press and the Ch_Button
// that holds the card's parts. The card is created in its unlocked colour with the lock badge
// showing; the parts are stored in Ch_Button so that the look can be changed later.
Ch_Button* build_button(GameObject& row, const CatalogueLevel& level, int index, const ModeLook& look) {
  auto* card = kit::panel(row, "Level" + std::to_string(index), {.place = {.size = button_size}, .color = look.face});
  GameObject& face = card->game_object();
  auto* press = face.add_component<ui::Button>();
  auto* button = face.add_component<Ch_Button>();
  button->ButtonInfoScriptable = {level.displayName, level.description};
  button->UnlockedColor = look.face;
  button->lockedColor = Color::rgba8(150, 150, 168);
  // The frame lies over the card but does not catch taps, which leaves a press on the picture to
  // the card's button.
  auto* frame = kit::panel(face, "PictureFrame",
                           {.place = {.anchor = kit::at::top, .size = {300, 300}, .position = {0, -175}},
                            .color = Color::rgba8(255, 255, 255, 210), .sprite = kit::theme::art::circle,
                            .catches_taps = false});
  button->buttonImage = kit::picture(frame->game_object(), "Picture", {.place = kit::fill(40), .sprite = level.picture});
  button->TitleText = kit::label(face, "Title",
                                 {.place = {.anchor = kit::at::bottom, .size = {400, 70}, .position = {0, 120}},
                                  .text = level.displayName, .font_size = kit::theme::body_size, .bold = true,
                                  .shrink_to_fit = true, .one_line = true});
  // A level with a total time of zero or less gets no clock chip, and the title keeps its place
  // either way.
  if (level.totalTime > 0) {
    kit::chip(face, "Time", {.place = {.anchor = kit::at::bottom, .size = {230, 74}, .position = {0, 50}},
                             .icon = "emoji_alarm_clock", .value = clock_text(level.totalTime),
                             .font_size = kit::theme::caption_size});
  }
  auto* lock = kit::panel(face, "LockBadge",
                          {.place = {.anchor = kit::at::top_right, .size = {120, 120}, .position = {-50, -50}},
                           .color = Color::rgba8(90, 88, 120), .sprite = kit::theme::art::circle, .catches_taps = false});
  kit::picture(lock->game_object(), "Lock", {.place = kit::fill(24), .sprite = "ui_lock"});
  button->lockBadge = &lock->game_object();
  // The card face and the level picture go in this list; the round frame and the lock badge do
  // not.
  button->allSprites = {card->game_object().get_component<ui::Image>(), button->buttonImage};
  // The handler outlives this call, so it holds a checked reference to the button and its own copy
  // of the start function; the ModeLook is a temporary that is gone once the panel is built.
  engine::Ref<Ch_Button> ref(button);
  press->on_click.add([ref, index, start = look.start] {
    if (!ref) return;
    ref->OnButtonClicked();
    start(index);
  });
  return button;
}

// One tab's panel: the tagline and the level buttons two to a row.
std::vector<engine::Ref<Ch_Button>> build_mode_panel(GameObject& screen, const ModeLook& look, ChallengeTabs& tabs) {
  auto* panel = kit::element(screen, look.panel, kit::fill());
  kit::label(panel->game_object(), "Tagline",
             {.place = {.anchor = kit::at::top, .size = {900, 80}, .position = {0, -240}}, .text = look.tagline,
              .font_size = kit::theme::body_size, .color = Color::white(), .shrink_to_fit = true});
  // The buttons scroll under the tabs; a tab opens with its list at the top.
  auto* view = kit::element(panel->game_object(), "List", kit::fill());
  // Only the top edge moves, so the list still reaches the bottom of the screen.
  view->set_offset_max({0, list_top});
  view->game_object().add_component<ui::RectMask>();
  auto* scroll = view->game_object().add_component<ui::ScrollRect>();
  scroll->horizontal = false;
  scroll->movement_type = ui::ScrollRect::Movement::Clamped;
  // The height of 100 is just a starting value, since the fitter below sets it from the rows. With
  // the pivot at the top, the column grows downwards and its first row stays in place.
  auto* grid = kit::column(view->game_object(), "Content",
                           {.place = {.anchor = kit::at::top, .size = {960, 100}, .pivot = kit::at::top},
                            .spacing = 40, .padding = {.top = 20, .bottom = 40}, .align = ui::Alignment::UpperCenter});
  grid->game_object().add_component<ui::ContentSizeFitter>()->vertical_fit = ui::ContentSizeFitter::Fit::PreferredSize;
  scroll->content = grid;
  scroll->viewport = view;
  (std::string(look.mode) == "Special" ? tabs.specialContent : tabs.hardContent) = grid;
  // The order of this list fixes the card indices, so the starter must count the mode's levels in
  // the same order.
  const auto levels = screen.engine().service<LevelCatalogue>().challenges(look.mode);
  std::vector<engine::Ref<Ch_Button>> buttons;
  GameObject* row = nullptr;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // An even index opens a new row: levels 0 and 1 share Row0, 2 and 3 share Row1, and a fifth
    // level stands alone in Row2. Index 0 is even, so the row pointer is set before its first use.
    if (i % 2 == 0)
      row = &kit::row(grid->game_object(), "Row" + std::to_string(i / 2),
                      {.place = {.size = {960, button_size.y}}, .spacing = 40})->game_object();
    buttons.emplace_back(build_button(*row, levels[i], static_cast<int>(i), look));
  }
  return buttons;
}

// Each tab is a pressable button over its selected-look twin.
void build_tabs(GameObject& screen, ChallengeTabs& tabs) {
  engine::Ref<ChallengeTabs> ref(&tabs);
  // Places both looks of a tab at the same spot and returns the pressable one first. With centres
  // at -235 and 235 and a width of 440, the two tabs leave a gap of 30.
  const auto pair = [&](const char* name, float x, const char* icon, const char* caption, std::function<void()> open) {
    const kit::Place place{.anchor = kit::at::top, .size = {440, 130}, .position = {x, tabs_y}};
    auto* pressable = kit::tab(screen, name, {.place = place, .icon = icon, .caption = caption, .on_click = std::move(open)});
    // The twin gets no click handler.
    auto* dummy = kit::tab(screen, std::string(name) + "Dummy", {.place = place, .icon = icon, .caption = caption, .selected = true});
    // The selected look cannot be pressed, yet keeps its full colour.
    dummy->disabled_color = dummy->normal_color;
    return std::pair<GameObject*, GameObject*>{&pressable->game_object(), &dummy->game_object()};
  };
  auto [special, special_dummy] = pair("Ch_UperbtnSpecial", -235, "emoji_hourglass", "Special", [ref] {
    if (ref) ref->Ch_SwitchToSpecial();
  });
  auto [hard, hard_dummy] = pair("Ch_UperbtnHrd", 235, "emoji_fire", "Hard", [ref] {
    if (ref) ref->Ch_SwitchToHard();
  });
  tabs.Ch_UperbtnSpecial = special;
  tabs.Ch_UperbtnSpecialDummy = special_dummy;
  tabs.Ch_UperbtnHrd = hard;
  tabs.Ch_UperbtnHardDummy = hard_dummy;
}

}  // namespace

// The parent decides the area: the panel fills it less the two margins, and is returned inactive.
GameObject* build_challenge_screen(GameObject& parent) {
  auto* area = kit::panel(parent, "ChallengeScreen",
                          {.place = kit::fill(), .color = kit::theme::sky, .sprite = kit::theme::art::flat});
  area->set_offset_min({0, bottom_margin});
  area->set_offset_max({0, -top_margin});
  GameObject& screen = area->game_object();
  auto* challenge = screen.add_component<ChallengeScreen>();
  auto* tabs = screen.add_component<ChallengeTabs>();
  challenge->tabs = tabs;
  build_tabs(screen, *tabs);
  challenge->specialButtons = build_mode_panel(
      screen, {"Special", "Ch_SpecialPanel", "Find them all before the clock runs out!", special_face, [](int level) {
                 // With no starter in the scene the press does nothing here.
                 if (auto* starter = Ch_SpecialLevelManager::Instance.get()) starter->SetlevelByCount_Ch_SP(level);
               }},
      *tabs);
  challenge->hardButtons = build_mode_panel(
      screen, {"Hard", "Ch_HardPanel", "No help until you have read the brief.", hard_face, [](int level) {
                 if (auto* starter = Ch_HardModeLevelmanager::Instance.get()) starter->SetlevelByCount_Ch_Hard(level);
               }},
      *tabs);
  // These lookups need both mode panels to be in place already.
  tabs->Ch_SpecialPanel = screen.find("Ch_SpecialPanel");
  tabs->Ch_HardPanel = screen.find("Ch_HardPanel");
  // Comes after the tab buttons, panels and contents are stored, since it switches between them;
  // the screen is hidden only afterwards.
  tabs->show_tab(true);
  screen.set_active(false);
  return &screen;
}
