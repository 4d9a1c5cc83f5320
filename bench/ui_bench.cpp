// The interface of a busy home screen: a scroll list of 100 level cards (each a framed button
// with an icon, a title and a lock badge), a top bar and a bottom bar of buttons. What a frame
// pays for it: collecting the draw list, answering a pointer's hit test, and a whole frame with
// the interface refreshed.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/draw_list.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"

namespace {

namespace ui = engine::ui;

constexpr int card_count = 100;

ui::RectTransform* add(engine::GameObject& parent, const std::string& name, engine::Vec2 size) {
  auto* rt = ui::create_element(parent, name);
  rt->size_delta = size;
  return rt;
}

struct HomeScreen {
  engine::Engine engine;
  ui::Canvas* canvas = nullptr;

  HomeScreen() {
    engine.screen().set_size(1080, 1920);
    canvas = ui::create_canvas(engine, "Canvas");
    engine::GameObject& root = canvas->game_object();

    auto* top = add(root, "TopBar", {0, 200});
    top->set_anchors({0, 1}, {1, 1});
    top->pivot = {0.5f, 1};
    top->game_object().add_component<ui::Image>();
    for (int i = 0; i < 3; ++i)
      add(top->game_object(), "Counter" + std::to_string(i), {250, 120})
          ->game_object()
          .add_component<ui::Text>()
          ->text = "12345";

    auto* view = add(root, "Levels", {0, -500});
    view->stretch_to_parent();
    view->set_offset_min({0, 300});
    view->set_offset_max({0, -200});
    view->game_object().add_component<ui::Image>();
    auto* scroll = view->game_object().add_component<ui::ScrollRect>();
    auto* content = add(view->game_object(), "Content", {0, 0});
    content->set_anchors({0, 1}, {1, 1});
    content->pivot = {0.5f, 1};
    auto* column = content->game_object().add_component<ui::VerticalLayoutGroup>();
    column->spacing = 20;
    column->child_alignment = ui::Alignment::UpperCenter;
    scroll->content = content;
    scroll->horizontal = false;
    for (int i = 0; i < card_count; ++i) {
      auto* card = add(content->game_object(), "Card" + std::to_string(i), {900, 220});
      card->game_object().add_component<ui::Image>();
      card->game_object().add_component<ui::Button>();
      add(card->game_object(), "Icon", {160, 160})->game_object().add_component<ui::Image>();
      add(card->game_object(), "Title", {500, 80})->game_object().add_component<ui::Text>()->text =
          "Level " + std::to_string(i + 1);
      add(card->game_object(), "Lock", {80, 80})->game_object().add_component<ui::Image>();
    }

    auto* bottom = add(root, "LowerBar", {0, 300});
    bottom->set_anchors({0, 0}, {1, 0});
    bottom->pivot = {0.5f, 0};
    bottom->game_object().add_component<ui::Image>();
    for (int i = 0; i < 5; ++i) {
      auto* b = add(bottom->game_object(), "Tab" + std::to_string(i), {200, 200});
      b->anchored_position = {-440.f + 220.f * static_cast<float>(i), 0};
      b->game_object().add_component<ui::Image>();
      b->game_object().add_component<ui::Button>();
    }
    engine.step(1.0 / 60);
  }
};

void BM_CollectDrawList(benchmark::State& state) {
  HomeScreen screen;
  std::size_t items = 0;
  for (auto _ : state) {
    auto list = ui::collect_draw_items(screen.engine);
    items = list.size();
    benchmark::DoNotOptimize(list.data());
  }
  state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_CollectDrawList)->Unit(benchmark::kMicrosecond);

// A point over the level list (every card is searched) and one over the top bar (the list's
// masked subtree is skipped).
void BM_HitTest(benchmark::State& state) {
  HomeScreen screen;
  auto& events = screen.engine.service<ui::EventSystem>();
  const engine::Vec2 point = state.range(0) == 0 ? engine::Vec2{540, 1200} : engine::Vec2{540, 1850};
  for (auto _ : state) benchmark::DoNotOptimize(events.over_interface(point));
}
BENCHMARK(BM_HitTest)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_FrameWithTap(benchmark::State& state) {
  HomeScreen screen;
  bool down = true;
  for (auto _ : state) {
    screen.engine.input().queue_pointer(
        {down ? engine::PointerEvent::Type::Down : engine::PointerEvent::Type::Up, 0, {540, 1200}});
    down = !down;
    screen.engine.step(1.0 / 60);
  }
}
BENCHMARK(BM_FrameWithTap)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
