#include "game/scenes/home_builder.hpp"

#include <string>
#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/content_size_fitter.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "game/modes/content_view_handler_script.hpp"
#include "game/modes/home_currency_header.hpp"
#include "game/modes/level_catalogue.hpp"
#include "game/modes/level_card_info.hpp"
#include "game/modes/level_progress_bar.hpp"
#include "game/modes/level_selection_script.hpp"
#include "game/scenes/home_builder_widgets.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;
using namespace home_widgets;

constexpr float card_width = 960, card_height = 210;

void build_header(GameObject& home) {
  auto* bar = element(home, "CurrencyHeader", {0.5f, 1}, {1080, 170}, {0, -85});
  image(bar, Color::rgba8(34, 44, 84));
  auto* header = bar->game_object().add_component<HomeCurrencyHeader>();
  GameObject& row = bar->game_object();
  for (const auto& [name, sprite, x] :
       {std::tuple{"Coins", "emoji_coin", -250.0f}, std::tuple{"Tickets", "emoji_star", 250.0f}}) {
    auto* pill = element(row, name, {0.5f, 0.5f}, {380, 104}, {x, 0});
    image(pill, Color::rgba8(20, 26, 54), "ui_panel_rounded")->raycast_target = false;
    picture(pill->game_object(), "Icon", {0, 0.5f}, {84, 84}, {56, 0}, sprite);
    auto* value = label(pill->game_object(), "Value", {0.5f, 0.5f}, {240, 90}, {40, 0}, "0", 54);
    value->bold = true;
    (std::string(name) == "Coins" ? header->coinsText : header->ticketsText) = value;
  }
}

LevelCardInfo* build_card(GameObject& content, const CatalogueLevel& level, int base_index) {
  auto* rect = element(content, level.name, {0.5f, 1}, {card_width, card_height});
  GameObject& card_object = rect->game_object();
  image(rect, level.cardTint, "ui_panel_rounded");
  auto* button = card_object.add_component<ui::Button>();
  auto* card = card_object.add_component<LevelCardInfo>();
  card->cardButton = button;
  card->levelIndex = base_index;
  card->Name = level.name;
  engine::Ref<LevelCardInfo> ref(card);
  // A regular card clears the word flag before its level starts.
  button->on_click.add([ref] {
    if (!ref) return;
    ref->buttonPressed();
    ref->SetSimpleLevelCheck();
    ref->LevelButtonPressed_SimpleLevel();
  });

  auto* frame = element(card_object, "PictureFrame", {0, 0.5f}, {176, 176}, {108, 0});
  image(frame, Color::rgba8(255, 255, 255, 200), "ui_panel_rounded")->raycast_target = false;
  card->levelImageBG =
      picture(frame->game_object(), "Picture", {0.5f, 0.5f}, {140, 140}, {}, level.picture);
  const Color ink = Color::rgba8(44, 40, 70);
  card->levelName = label(card_object, "Name", {0, 1}, {520, 70}, {480, -52}, level.displayName, 54,
                          ink, ui::Alignment::MiddleLeft);
  card->levelName->bold = true;
  card->progressText = label(card_object, "ProgressText", {0, 0}, {520, 50}, {480, 92}, "", 36,
                             Color::rgba8(90, 84, 120), ui::Alignment::MiddleLeft);

  auto* track = element(card_object, "ProgressBar", {0, 0}, {500, 34}, {470, 44});
  image(track, Color::rgba8(255, 255, 255, 170), "ui_bar")->raycast_target = false;
  auto* bar = track->game_object().add_component<LevelProgressBar>();
  auto* fill_rect = element(track->game_object(), "Fill", {0.5f, 0.5f}, {500, 34});
  auto* fill = image(fill_rect, Color::rgba8(96, 196, 110), "ui_bar");
  fill->type = ui::ImageType::Filled;
  fill->fill_method = ui::FillMethod::Horizontal;
  fill->raycast_target = false;
  bar->fill = fill;
  bar->set_value(0);
  card->_slider = bar;

  auto* play = element(card_object, "PlayButton", {1, 0.5f}, {150, 150}, {-100, 0});
  image(play, Color::rgba8(255, 176, 56), "ui_circle")->raycast_target = false;
  label(play->game_object(), "Label", {0.5f, 0.5f}, {150, 80}, {}, "Play", 40, Color::white())->bold = true;
  card->playButton = &play->game_object();
  card->selectedPanel =
      &image(element(card_object, "SelectedPanel", {0.5f, 0}, {card_width - 40, 8}, {0, 10}),
             Color::rgba8(255, 176, 56), "ui_bar")
           ->game_object();
  card->selectedPanel->get_component<ui::Image>()->raycast_target = false;

  auto* badge = element(card_object, "CompleteBadge", {1, 0.5f}, {150, 150}, {-100, 0});
  image(badge, Color::rgba8(86, 180, 96), "ui_circle")->raycast_target = false;
  picture(badge->game_object(), "Tick", {0.5f, 0.5f}, {90, 90}, {}, "ui_tick");
  card->completeBadge = &badge->game_object();
  badge->game_object().set_active(false);

  auto* locked = element(card_object, "LockedPanel", {0.5f, 0.5f}, {card_width, card_height});
  image(locked, Color::rgba8(60, 62, 90, 105), "ui_panel_rounded")->raycast_target = false;
  picture(locked->game_object(), "Lock", {1, 0.5f}, {110, 110}, {-100, 0}, "ui_lock");
  card->lockedPanel = &locked->game_object();
  card->levelLocked();
  return card;
}

}  // namespace

LevelSelectionScript* build_home_screen(GameObject& home) {
  build_header(home);

  auto* view = element(home, "LevelList", {0.5f, 0.5f}, {1080, 1500}, {0, -5});
  view->game_object().add_component<ui::RectMask>();
  auto* scroll = view->game_object().add_component<ui::ScrollRect>();
  scroll->horizontal = false;
  scroll->movement_type = ui::ScrollRect::Movement::Clamped;
  auto* content = element(view->game_object(), "Content", {0.5f, 1}, {card_width, 100});
  content->pivot = {0.5f, 1};
  auto* column = content->game_object().add_component<ui::VerticalLayoutGroup>();
  column->spacing = 26;
  column->padding.top = 30;
  column->padding.bottom = 30;
  column->child_alignment = ui::Alignment::UpperCenter;
  content->game_object().add_component<ui::ContentSizeFitter>()->vertical_fit =
      ui::ContentSizeFitter::Fit::PreferredSize;
  scroll->content = content;
  scroll->viewport = view;

  auto* scroller = view->game_object().add_component<contentViewHandlerScript>();
  scroller->viewport = view;
  scroller->content = content;

  auto* list = view->game_object().add_component<LevelSelectionScript>();
  list->contentScript = scroller;
  const auto levels = home.engine().service<LevelCatalogue>().of_kind(LevelKind::Regular);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    LevelCardInfo* card = build_card(content->game_object(), levels[i], static_cast<int>(i));
    list->levelCards.push_back({levels[i].name, card});
    list->_levelsData.push_back(
        {levels[i].name, levels[i].displayName, "Find the hidden items", levels[i].picture, true, 0});
  }
  return list;
}
