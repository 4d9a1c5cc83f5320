#pragma once
// The home screen's level list on its own: the seven cards of the scene builder, the regular
// level starter beside them, an in-memory store and every log line kept.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/resources/resources.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/modes/level_card_info.hpp"
#include "game/modes/level_catalogue.hpp"
#include "game/modes/level_selection_script.hpp"
#include "game/modes/simple_levels_level_manager.hpp"
#include "game/scenes/home_builder.hpp"
#include "game/services/set_firebase_defaults.hpp"
#include "tests/game/support/game_fixture.hpp"

namespace level_list_test {

class LevelListTest : public ::testing::Test {
 protected:
  static constexpr double frame = 1.0 / 60;
  static constexpr const char* shipped_order =
      "Plush_Pals,cutie_pie,blocky,islands,mice_world,beach,city_park";

  LevelListTest() {
    engine::log::add_sink(ring);
    engine.screen().set_size(1080, 1920);
    engine.service<engine::ui::EventSystem>();
    // The shipped levels: the cards show the names and pictures of the level files.
    engine.service<engine::Resources>().set_root(game_test::source_dir() / "content");
  }
  ~LevelListTest() override { engine::log::remove_sink(ring); }

  engine::store::SettingsStore& store() { return engine.service<engine::store::SettingsStore>(); }
  void remote_level_order(const std::string& order) { SetFirebaseDefaults::instance().LevelOrder = order; }

  // The home screen as a scene load builds it; a second call is the next load of the scene.
  void open_home() {
    if (root) {
      engine.destroy(root);
      engine.step(frame);
    }
    {
      engine::Engine::Batch batch(engine);
      auto* canvas = engine::ui::create_canvas(engine, "Canvas");
      root = &canvas->game_object();
      // Full screen, as the game scene lays it out: the list's place is measured from its edges.
      auto* panels = engine::ui::create_element(*root, "HomeUIPanels");
      panels->stretch_to_parent();
      home = &panels->game_object();
      list = build_home_screen(*home);
      auto* starter =
          engine.create("SimpleLevels_LevelManager", root)->add_component<SimpleLevels_LevelManager>();
      starter->withCloudsLevels = engine.service<LevelCatalogue>().paths(LevelKind::Regular);
      for (const auto& level : starter->withCloudsLevels)
        starter->withCloudsLevelsPath.push_back(level.levelPath);
    }
    engine.step(frame);
  }
  void close_home() {
    home->set_active(false);
    engine.step(frame);
  }
  void reopen_home() {
    home->set_active(true);
    engine.step(frame);
  }

  // The level names of the list's cards, in the configured order and as shown top to bottom.
  std::vector<std::string> configured_names() const {
    std::vector<std::string> names;
    for (const auto& entry : list->levelCards) names.push_back(entry.levelName);
    return names;
  }
  std::vector<std::string> shown_names(std::size_t count) const {
    std::vector<std::string> names;
    const engine::GameObject* content =
        list->levelCards.empty() ? nullptr : list->levelCards.front().levelBtn->game_object().parent();
    for (std::size_t i = 0; content && i < count && i < content->child_count(); ++i)
      names.push_back(content->child(i)->name());
    return names;
  }
  LevelCardInfo& card_at(std::size_t position) const { return *list->levelCards.at(position).levelBtn; }
  bool logged(const std::string& text) const { return ring->contains_since(0, text); }

  std::shared_ptr<engine::log::RingSink> ring = std::make_shared<engine::log::RingSink>();
  engine::Engine engine;
  engine::GameObject* root = nullptr;
  engine::GameObject* home = nullptr;
  LevelSelectionScript* list = nullptr;
};

// What a card shows: its locked, unlocked and complete looks.
enum class Look { Locked, Unlocked, Complete };

inline Look look_of(const LevelCardInfo& card) {
  if (card.completeBadge->active_self()) return Look::Complete;
  return card.lockedPanel->active_self() ? Look::Locked : Look::Unlocked;
}

inline bool pressable(const LevelCardInfo& card) { return card.cardButton->is_pressable(); }

}  // namespace level_list_test
