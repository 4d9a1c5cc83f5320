// The hidden-item bar and the feedback of one find. Rebuilding the strip from a level's item list
// (every opened area rebuilds it from scratch) for growing lists, with a pool big enough for every
// name; and one find's feedback with growing numbers of icons in the bar: the effect and coin
// pools looked up, the picture's flight and the coin lift started.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"
#include "engine/world/sprite_renderer.hpp"
#include "game/play/object_pool.hpp"
#include "game/play/sv_object_icon.hpp"
#include "game/play/ui_manager_trove.hpp"
#include "game/vfx/animatd_image.hpp"
#include "game/vfx/coin_fly_animation.hpp"

namespace {

engine::GameObject* make_icon(engine::Engine&, engine::GameObject* parent) {
  auto* rect = engine::ui::create_element(*parent, "Icon");
  rect->set_size({150, 180});
  auto& object = rect->game_object();
  auto* icon = object.add_component<SV_ObjectIcon>();
  icon->childImg =
      engine::ui::create_element(object, "Picture")->game_object().add_component<engine::ui::Image>();
  icon->CollectedObjectsText =
      engine::ui::create_element(object, "Collected")->game_object().add_component<engine::ui::Text>();
  icon->TotalObjectsText =
      engine::ui::create_element(object, "Total")->game_object().add_component<engine::ui::Text>();
  auto* tick = engine::ui::create_element(object, "Tick");
  tick->game_object().set_active(false);
  icon->tickmark = &tick->game_object();
  return &object;
}

struct Bar {
  engine::Engine engine;
  UIManagerTrove* bar = nullptr;
  ObjectPool* pool = nullptr;
  engine::GameObject* feedback = nullptr;

  explicit Bar(int icons) {
    engine.screen().set_size(1080, 1920);
    {
      engine::Engine::Batch batch(engine);
      auto* canvas = engine::ui::create_canvas(engine, "Canvas");
      bar = canvas->game_object().add_component<UIManagerTrove>();
      auto* view = engine::ui::create_element(canvas->game_object(), "ScrollView");
      auto* scroll = view->game_object().add_component<engine::ui::ScrollRect>();
      auto* content = engine::ui::create_element(view->game_object(), "Content");
      content->game_object().add_component<engine::ui::HorizontalLayoutGroup>();
      scroll->content = content;
      bar->scrollRect = scroll;
      bar->_container = content;
      bar->hiddenObjectIconHolder = &content->game_object();
      auto* pooled = engine::ui::create_element(canvas->game_object(), "IconPool");
      pooled->game_object().set_active(false);
      pool = engine.create("ObjectPool")->add_component<ObjectPool>();
      pool->PoolContainer = &pooled->game_object();
      pool->amountOfPoolForHiddenObjects = icons;
      pool->amountToPoolEach = 4;
      pool->HiddenObj = engine::Prefab(make_icon);
      pool->SwordHitObj = engine::Prefab(
          [](engine::Engine& e, engine::GameObject* parent) { return e.create("SwordHit", parent); });
      feedback = &engine::ui::create_element(canvas->game_object(), "Feedback")->game_object();
      for (int i = 0; i < 4; ++i) {
        auto* flyer = engine::ui::create_element(*feedback, "FlyingImage");
        auto* animated = flyer->game_object().add_component<AnimatdImage>();
        animated->myImg = flyer->game_object().add_component<engine::ui::Image>();
        bar->AnimatedImage.emplace_back(animated);
        auto* coin = engine::ui::create_element(*feedback, "Coin");
        coin->game_object().add_component<engine::ui::Image>();
        bar->coinCollectionAnimation.emplace_back(coin->game_object().add_component<CoinFlyAnimation>());
      }
    }
    engine.step(1.0 / 60);
  }

  // `count` items over `names` kinds, in a scattered order as levels list them.
  std::vector<engine::Ref<engine::GameObject>> items(int count, int names) {
    std::vector<engine::Ref<engine::GameObject>> out;
    for (int i = 0; i < count; ++i) {
      auto* item = engine.create("item" + std::to_string((i * 7) % names));
      item->add_component<engine::world::SpriteRenderer>()->sprite =
          std::make_shared<engine::Sprite>(engine::Sprite{item->name()});
      out.emplace_back(item);
    }
    return out;
  }
};

// Items per name stays at a level's three to six; the names grow with the list.
void BM_RebuildStrip(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const int names = count / 4;
  Bar scene(names);
  const auto list = scene.items(count, names);
  for (auto _ : state) {
    scene.bar->PopulateHiddenObjectIcons(list);
    benchmark::DoNotOptimize(scene.bar->SV_IconList.data());
  }
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["icons"] = static_cast<double>(scene.bar->SV_IconList.size());
}
BENCHMARK(BM_RebuildStrip)->RangeMultiplier(4)->Range(64, 4096)->Unit(benchmark::kMicrosecond);

void BM_FindFeedback(benchmark::State& state) {
  const int icons = static_cast<int>(state.range(0));
  Bar scene(icons);
  scene.bar->PopulateHiddenObjectIcons(scene.items(icons, icons));
  int find = 0;
  for (auto _ : state) {
    const int icon = find % icons;
    benchmark::DoNotOptimize(scene.pool->GetSwordHitObject());
    scene.bar->AnimatedImage[static_cast<std::size_t>(find % 4)]->AnimateFlyingImage({540, 900, 0}, icon);
    scene.bar->coinCollectionAnimation[static_cast<std::size_t>(find % 4)]->AnimateCoins({540, 900, 0});
    ++find;
    // Let the effect pool free up again now and then, as the effects' life time would, and let a
    // frame clear the finished animations away.
    if (find % 4 == 0) {
      state.PauseTiming();
      for (const auto& effect : scene.pool->SwordHitObjects) effect->set_active(false);
      scene.engine.step(1.0 / 60);
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindFeedback)->RangeMultiplier(4)->Range(16, 1024)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
