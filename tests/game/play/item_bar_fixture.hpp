/*
 * Tests write stored finds, make world items with items() and pass them to the bar, which takes
 * one icon per name from the pool and puts it in the strip. They then step the clock with run()
 * and read the outcome through icon(), counts() and strip_order(). The engine, its settings store
 * and the log ring are shared by all of these helpers within a test. Stored finds belong to one
 * level number, so the key helper and the store have to agree on it.
 */
#pragma once
// A level screen reduced to the hidden-item bar: a canvas with the bar's controller, a strip
// whose content holds the icons, an icon pool of a chosen size and world items to list.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"
#include "engine/world/sprite_renderer.hpp"
#include "game/play/object_pool.hpp"
#include "game/play/sv_object_icon.hpp"
#include "game/play/ui_manager_trove.hpp"

namespace bar_test {

inline constexpr double frame = 1.0 / 60;

class ItemBarTest : public ::testing::Test {
 protected:
  // Goes into the store as the current level and into collected_key(); if the two differed, the
  // bar would not see the finds a test stores.
  static constexpr int level = 3;

  // A derived fixture passes a smaller pool size to make the icons run out.
  explicit ItemBarTest(int pool_size = 8) {
    // Attached before anything is created, so messages from the setup are captured too.
    engine::log::add_sink(ring);
    engine.screen().set_size(1080, 1920);
    store().set_int("Level", level);
    // Lives to the end of the constructor, so the whole screen is wired within one batch.
    engine::Engine::Batch batch(engine);
    canvas = engine::ui::create_canvas(engine, "Canvas");
    bar = canvas->game_object().add_component<UIManagerTrove>();
    auto* view = engine::ui::create_element(canvas->game_object(), "ScrollView");
    view->set_size({1000, 220});
    scroll = view->game_object().add_component<engine::ui::ScrollRect>();
    content = engine::ui::create_element(view->game_object(), "Content");
    content->set_anchor({0, 0.5f});
    content->pivot = {0, 0.5f};
    content->set_size({4000, 200});
    auto* row = content->game_object().add_component<engine::ui::HorizontalLayoutGroup>();
    row->spacing = 10;
    row->child_alignment = engine::ui::Alignment::MiddleLeft;
    scroll->content = content;
    scroll->vertical = false;
    bar->scrollRect = scroll;
    bar->_container = content;
    bar->hiddenObjectIconHolder = &content->game_object();
    auto* pool_parent = engine::ui::create_element(canvas->game_object(), "IconPool");
    // An inactive parent keeps the spare icons under it out of sight.
    pool_parent->game_object().set_active(false);
    pool = engine.create("ObjectPool")->add_component<ObjectPool>();
    pool->PoolContainer = &pool_parent->game_object();
    pool->amountOfPoolForHiddenObjects = pool_size;
    pool->HiddenObj = engine::Prefab(make_icon);
  }
  // The sink list outlives the test, so the ring has to be taken off it here.
  ~ItemBarTest() override { engine::log::remove_sink(ring); }

  // The pool's template for one icon. It builds under the given parent, which must not be null.
  static engine::GameObject* make_icon(engine::Engine&, engine::GameObject* parent) {
    auto* rect = engine::ui::create_element(*parent, "Icon");
    rect->set_size({150, 180});
    auto& object = rect->game_object();
    auto* icon = object.add_component<SV_ObjectIcon>();
    icon->childImg = object.add_component<engine::ui::Image>();
    icon->CollectedObjectsText =
        engine::ui::create_element(object, "Collected")->game_object().add_component<engine::ui::Text>();
    icon->TotalObjectsText =
        engine::ui::create_element(object, "Total")->game_object().add_component<engine::ui::Text>();
    icon->wordText = engine::ui::create_element(object, "Word")->game_object().add_component<engine::ui::Text>();
    auto* tick = engine::ui::create_element(object, "Tick");
    tick->game_object().set_active(false);
    icon->tickmark = &tick->game_object();
    return &object;
  }

  engine::store::SettingsStore& store() { return engine.service<engine::store::SettingsStore>(); }
  void run(double seconds) {
    // The small margin absorbs rounding in the summed time, so run(frame) steps exactly once and
    // not twice.
    for (double t = 0; t < seconds - 1e-9; t += frame) engine.step(frame);
  }
  // For "cup" this gives "Level: 3 : cupCollected", the key under which the bar keeps its finds.
  static std::string collected_key(const std::string& name) {
    return "Level: " + std::to_string(level) + " : " + name + "Collected";
  }

  // World items, in list order, each drawn with a sprite of its own name.
  std::vector<engine::Ref<engine::GameObject>> items(const std::vector<std::string>& names) {
    // Repeating a name makes several items of one kind. Items from earlier calls stay in the
    // world, but the bar is given only the list returned here.
    std::vector<engine::Ref<engine::GameObject>> out;
    for (const auto& name : names) {
      auto* item = engine.create(name);
      item->add_component<engine::world::SpriteRenderer>()->sprite =
          std::make_shared<engine::Sprite>(engine::Sprite{"emoji_" + name});
      out.emplace_back(item);
    }
    return out;
  }

  // Null means the name has no icon, which tests use to check for names that were left out.
  SV_ObjectIcon* icon(const std::string& name) {
    for (const auto& ref : bar->SV_IconList)
      if (ref && ref->icon_name() == name) return ref.get();
    return nullptr;
  }
  std::string counts(const std::string& name) {
    auto* i = icon(name);
    return i ? i->CollectedObjectsText->text + "/" + i->TotalObjectsText->text : "no icon";
  }
  // Child order is the order on screen; inactive children are skipped.
  std::vector<std::string> strip_order() {
    std::vector<std::string> names;
    for (auto* child : content->game_object().children())
      if (child->active_self()) names.push_back(child->name());
    return names;
  }
  bool logged(std::string_view text) const { return ring->contains_since(0, text); }

  // Declared before the engine, so it is destroyed after it.
  std::shared_ptr<engine::log::RingSink> ring = std::make_shared<engine::log::RingSink>();
  engine::Engine engine;
  engine::ui::Canvas* canvas = nullptr;
  UIManagerTrove* bar = nullptr;
  engine::ui::ScrollRect* scroll = nullptr;
  engine::ui::RectTransform* content = nullptr;
  ObjectPool* pool = nullptr;
};

}  // namespace bar_test
