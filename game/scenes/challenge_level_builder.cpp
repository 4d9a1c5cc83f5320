/*
 * Builds what the two timed challenge modes show and connects it with the managers that run them.
 * `build_challenge_modes` first prepares the time bar, the side timer and the info panel and
 * stores their parts in the `UIManagerTrove`; `build_mode` then reads the info panel from there,
 * so this order must hold. Each mode gets its own levels, buttons and fail panel. Last, the
 * managers are registered with the game manager and two static callbacks are set.
 * `challenge_screen` may be null; the other pointers used from `parts` are not checked and must be
 * set.
 */
#include "game/scenes/challenge_level_builder.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "engine/ui/button.hpp"
#include "game/core/game_manager.hpp"
#include "game/modes/challenge/ch_hard_mode_levelmanager.hpp"
#include "game/modes/challenge/ch_special_level_manager.hpp"
#include "game/modes/challenge/challenge_screen.hpp"
#include "game/modes/challenge/special_level_info_panel.hpp"
#include "game/modes/level_catalogue.hpp"
#include "game/play/level_manager_trove.hpp"
#include "game/play/ui_manager_trove.hpp"
#include "game/scenes/kit/kit.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

// Seconds a rewarded video puts back on the clock.
constexpr float rewarded_seconds = 30;
constexpr float time_bar_y = -355, time_bar_height = 80;
const Color pale_glow = Color::rgba8(255, 210, 120, 200);

// The special levels draw their countdown on the level screen's time bar, under the header.
void use_time_bar(GameObject& level_screen, UIManagerTrove& bar) {
  GameObject* time_bar = level_screen.find("TimeBar");
  // Without a "TimeBar" child the bar's fields stay as they were and the rest of the set-up
  // carries on.
  if (!time_bar) return;
  bar.Ch_SpParent = time_bar;
  // Clear of the balances above it.
  if (auto* rect = engine::ui::rect_of(time_bar)) {
    rect->anchored_position.y = time_bar_y;
    rect->size_delta.y = time_bar_height;
  }
  if (GameObject* fill = time_bar->find("Track/Fill")) bar.Ch_TimerFillbarMain = fill->get_component<ui::Image>();
  if (GameObject* text = time_bar->find("Text")) bar.Ch_TimerTextmain = text->get_component<ui::Text>();
  // Minutes and seconds need more room than the bar left its text.
  if (auto* track = engine::ui::rect_of(time_bar->find("Track"))) {
    track->size_delta.x = 360;
    track->anchored_position.x = -5;
  }
  // Comes after the lookup of "Text" above, which sets this field. `best_fit` lets the font size
  // adapt to the box, which is 150 wide.
  if (auto* text = bar.Ch_TimerTextmain.get()) {
    text->rect_transform()->size_delta.x = 150;
    text->rect_transform()->anchored_position.x = 245;
    text->best_fit = true;
  }
}

// A hard level's countdown, which only the time power-up starts, is a small pill at the side.
void build_side_bar(GameObject& level_screen, UIManagerTrove& bar) {
  auto* pill = kit::panel(level_screen, "Ch_HardParent",
                          {.place = {.anchor = kit::at::top_right, .size = {360, 84}, .position = {-200, -420}},
                           .color = kit::theme::night, .sprite = kit::theme::art::bar, .catches_taps = false});
  GameObject& p = pill->game_object();
  kit::picture(p, "Clock", {.place = {.anchor = kit::at::left, .size = {70, 70}, .position = {45, 0}}, .sprite = "emoji_hourglass"});
  bar.Ch_TimerFillbarSide = kit::progress_bar(p, "Track", {.place = {.size = {170, 30}, .position = {10, 0}}, .value = 1,
                                                           .fill = Color::rgba8(0, 255, 0)})
                                .fill;
  bar.Ch_TimerTextSide = kit::label(p, "Text", {.place = {.anchor = kit::at::right, .size = {90, 70}, .position = {-55, 2}},
                                                .text = "00", .font_size = kit::theme::caption_size, .color = Color::white(),
                                                .bold = true, .one_line = true});
  p.set_active(false);
}

// One info panel serves both modes. The component sits on the cover, the object kept in
// `Ch_SpInfoPanel`, because `build_mode` fetches it from there with `get_component`.
void build_info_panel(GameObject& canvas_root, UIManagerTrove& bar) {
  auto* cover = kit::backdrop(canvas_root, "Ch_SpInfoPanel");
  auto popup = kit::popup(cover->game_object(), "Card",
                          {.place = {.size = {860, 1020}}, .title = "Challenge", .body = "",
                           .actions = {{"StartButton", "Start", {}, kit::theme::go}}});
  auto* info = cover->game_object().add_component<SpecialLevelInfoPanel>();
  info->Title = popup.title;
  info->discription = popup.body;
  GameObject& pictures = popup.content->game_object();
  kit::picture(pictures, "Glow", {.place = {.size = {420, 420}}, .sprite = "ui_glow", .color = pale_glow});
  info->popupImage = kit::picture(pictures, "popupImage", {.place = {.size = {300, 300}}, .sprite = "emoji_target"});
  bar.Ch_SpInfoPanel = &cover->game_object();
  // One action was given above, so the front button is Start. Its handler is left empty here, and
  // both modes receive the button through the bar.
  bar.infoPanelStartButton = popup.actions.front();
  cover->game_object().set_active(false);
}

// The out-of-time panel: the offer first, then the page that starts the video.
void build_fail_panel(GameObject& canvas_root, const std::string& name, ChallengeLevelManager& mode) {
  auto* cover = kit::backdrop(canvas_root, name);
  GameObject& c = cover->game_object();
  // The handlers capture this reference instead of `mode` itself, so a tap after the manager is
  // gone does nothing.
  engine::Ref<ChallengeLevelManager> ref(&mode);
  const auto give_up = [ref] {
    if (ref) ref->MissOutBtn();
  };
  // Read once while the panel is built, so `rewardedTime` must be set before this call and a later
  // change does not reach the texts. The cast drops any fraction: 30 gives "30", and so would
  // 30.5.
  const std::string seconds = std::to_string(static_cast<int>(mode.rewardedTime));
  auto offer = kit::popup(c, "TimeOfferFrame",
                          {.place = {.size = {860, 900}}, .title = "Out of time!",
                           .body = "So close! Want " + seconds + " more seconds to finish?",
                           .actions = {{"GiveUpButton", "Give up", give_up, kit::theme::alert},
                                       {"MoreTimeButton", "More time", [ref] {
                                          if (ref) ref->ProceedToPlayRewBtnClicked();
                                        }, kit::theme::go}}});
  kit::picture(offer.content->game_object(), "Picture", {.place = {.size = {300, 300}}, .sprite = "emoji_hourglass"});
  auto video = kit::popup(c, "PlayVideoFrame",
                          {.place = {.size = {860, 900}}, .title = "Watch a video",
                           .body = "A short video puts " + seconds + " seconds back on the clock.",
                           .actions = {{"GiveUpButton", "Give up", give_up, kit::theme::alert},
                                       {"PlayButton", "Watch video", [ref] {
                                          if (ref) ref->PlayRewBtnClicked();
                                        }, kit::theme::go}}});
  kit::picture(video.content->game_object(), "Picture", {.place = {.size = {300, 300}}, .sprite = "emoji_alarm_clock"});
  mode.FailPanel = &c;
  mode.TimeOfferFrame = &offer.panel->game_object();
  mode.PlayVideoFrame = &video.panel->game_object();
  // The offer stays active inside the hidden cover and the video page does not, so the offer is
  // what shows when the cover is first switched on.
  video.panel->game_object().set_active(false);
  c.set_active(false);
}

// `Mode` must derive from `ChallengeLevelManager`, the type the fail panel takes. `mode_name` has
// two uses: it is the catalogue key for the levels, and it chooses the object's name and the
// button list, where anything but "Special" counts as hard.
template <class Mode>
Mode* build_mode(const ChallengeParts& parts, const char* mode_name, const char* fail_panel) {
  // Wrapping the literal in `std::string` compares the characters; two `const char*` would compare
  // addresses.
  GameObject* object = parts.managers->engine().create(mode_name == std::string("Special") ? "Ch_SpecialLevelManager"
                                                                                           : "Ch_HardModeLevelmanager",
                                                       parts.managers);
  auto* mode = object->add_component<Mode>();
  mode->UI = parts.bar;
  mode->MainUIPanel = parts.bar->HomeUIPanels;
  mode->rewardedTime = rewarded_seconds;
  mode->infoPanel = parts.bar->Ch_SpInfoPanel;
  mode->infoPanelStartButton = parts.bar->infoPanelStartButton;
  // Each level adds one entry to all three lists, so an index means the same level in each of
  // them.
  for (const auto& level : parts.managers->engine().service<LevelCatalogue>().challenges(mode_name)) {
    mode->withCloudsLevels.push_back({level.name, level.path});
    mode->withCloudsLevelsPath.push_back(level.path);
    mode->totalTime.push_back(level.totalTime);
  }
  // Must come before the loop that gives the buttons their info panel, since that loop walks
  // `LevelsBtn`. Without a challenge screen the list is left as it was.
  if (auto* screen = parts.challenge_screen ? parts.challenge_screen->get_component<ChallengeScreen>() : nullptr)
    mode->LevelsBtn = mode_name == std::string("Special") ? screen->specialButtons : screen->hardButtons;
  auto* info = parts.bar->Ch_SpInfoPanel ? parts.bar->Ch_SpInfoPanel->get_component<SpecialLevelInfoPanel>() : nullptr;
  for (const auto& button : mode->LevelsBtn)
    if (auto* b = button.get()) b->infoPanel = info;
  build_fail_panel(*parts.canvas_root, fail_panel, *mode);
  return mode;
}

}  // namespace

void build_challenge_modes(const ChallengeParts& parts) {
  UIManagerTrove& bar = *parts.bar;
  use_time_bar(*parts.level_screen, bar);
  build_side_bar(*parts.level_screen, bar);
  build_info_panel(*parts.canvas_root, bar);
  if (auto* screen = parts.challenge_screen) {
    bar.Ch_SpecialPanel = screen->find("Ch_SpecialPanel");
    bar.Ch_HardPanel = screen->find("Ch_HardPanel");
    if (auto* challenge = screen->get_component<ChallengeScreen>()) bar.challengeTabs = challenge->tabs;
  }
  auto* special = build_mode<Ch_SpecialLevelManager>(parts, "Special", "FailPanelSpecial");
  auto* hard = build_mode<Ch_HardModeLevelmanager>(parts, "Hard", "FailPanelHard");
  parts.game_manager->levelManagers[static_cast<std::size_t>(GameMode::CH_Special)] = special;
  parts.game_manager->levelManagers[static_cast<std::size_t>(GameMode::Ch_Hard)] = hard;
  engine::Ref<Ch_SpecialLevelManager> special_ref(special);
  engine::Ref<Ch_HardModeLevelmanager> hard_ref(hard);
  // This callback is static and can outlive the managers, so it captures references it can test
  // rather than raw pointers. Building again replaces it with one for the new managers. A mode
  // other than these two does nothing.
  LevelManagerTrove::challengeLockPass = [special_ref, hard_ref](GameMode mode) {
    if (mode == GameMode::CH_Special && special_ref) special_ref->CheckLock_SP();
    if (mode == GameMode::Ch_Hard && hard_ref) hard_ref->CheckLock_Hard();
  };
  engine::Ref<GameObject> screen(parts.challenge_screen);
  // Set up the same way: with a null or destroyed screen, or one without a `ChallengeScreen`, the
  // call does nothing.
  ChallengeLevelManager::openChellengePanel = [screen] {
    if (auto* s = screen.get())
      if (auto* challenge = s->get_component<ChallengeScreen>()) challenge->open();
  };
}
