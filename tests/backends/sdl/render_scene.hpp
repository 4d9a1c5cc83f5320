#pragma once
// A scene that exercises the whole renderer: emoji sprites in the world under a camera, and an
// interface with a nine-sliced panel, texts, filled bars and dials, a button and a clipped
// scroll view. Tests look at its pixels; the render benchmark draws it with many sprites.

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "backends/art/art_catalogue.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/sprite.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/sprite_renderer.hpp"

namespace render_scene {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

struct Scene {
  engine::world::Camera* camera = nullptr;
  std::vector<engine::world::SpriteRenderer*> sprites;
  engine::ui::Canvas* canvas = nullptr;
  engine::ui::Text* title = nullptr;
  engine::ui::Image* bar = nullptr;    // horizontal fill
  engine::ui::Image* dial = nullptr;   // radial fill
  engine::ui::Image* panel = nullptr;  // nine-sliced
  engine::ui::RectTransform* viewport = nullptr;
  engine::ui::Image* clipped = nullptr;  // larger than its viewport
};

inline constexpr Color background = Color::rgba8(20, 30, 60);

inline engine::SpritePtr sprite(engine::Engine& e, const std::string& name) {
  auto& library = e.service<engine::SpriteLibrary>();
  if (library.all().empty()) engine::art::register_sprites(library);
  return library.get(name);
}

inline engine::world::Camera* add_camera(engine::Engine& e) {
  auto* object = e.create("Main Camera");
  object->transform().set_position({0, 0, -10});
  auto* camera = object->add_component<engine::world::Camera>();
  camera->orthographic_size = 5;
  camera->background = background;
  return camera;
}

inline engine::world::SpriteRenderer* add_sprite(engine::Engine& e, const std::string& name, Vec3 at,
                                                 float degrees = 0, float scale = 1,
                                                 Color color = Color::white(), int sorting_order = 0) {
  auto* object = e.create(name);
  object->transform().set_position(at);
  object->transform().local_euler = {0, 0, degrees};
  object->transform().local_scale = {scale, scale, 1};
  auto* r = object->add_component<engine::world::SpriteRenderer>();
  r->sprite = sprite(e, name);
  r->color = color;
  r->sorting_order = sorting_order;
  return r;
}

// The field's emoji: the first `variety` of the catalogue's, or all of them for 0.
inline std::span<const engine::art::ArtEntry> field_emoji(std::size_t variety) {
  const auto all = engine::art::emoji_entries();
  return variety == 0 ? all : all.first(std::min(variety, all.size()));
}

// `count` emoji spread over the view in a grid, each scaled (and, when `turned`, turned) a little
// differently around `size` times their picture size, cycling through `variety` kinds (0: all).
inline void add_sprite_field(engine::Engine& e, Scene& s, int count, bool turned = true, float size = 0.6f,
                             std::size_t variety = 0) {
  const auto emoji = field_emoji(variety);
  const int columns = 40;
  for (int i = 0; i < count; ++i) {
    const float x = -2.6f + 5.2f * static_cast<float>(i % columns) / (columns - 1);
    const float y = -4.5f + 9.f * static_cast<float>((i / columns) % 50) / 49.f;
    const auto& entry = emoji[static_cast<std::size_t>(i) % emoji.size()];
    s.sprites.push_back(add_sprite(e, std::string(entry.name), {x, y, static_cast<float>(i % 7)},
                                   turned ? static_cast<float>((i * 37) % 360) : 0.f,
                                   size * (0.66f + 0.17f * static_cast<float>(i % 5))));
  }
}

inline engine::ui::RectTransform* element(engine::GameObject& parent, const std::string& name, Vec2 anchor,
                                          Vec2 position, Vec2 size) {
  auto* rt = engine::ui::create_element(parent, name);
  rt->set_anchor(anchor);
  rt->anchored_position = position;
  rt->size_delta = size;
  return rt;
}

inline engine::ui::Image* image(engine::ui::RectTransform* rt, engine::SpritePtr picture, Color color) {
  auto* img = rt->game_object().add_component<engine::ui::Image>();
  img->sprite = std::move(picture);
  img->color = color;
  return img;
}

inline void add_interface(engine::Engine& e, Scene& s) {
  s.canvas = engine::ui::create_canvas(e, "Canvas");
  auto& root = s.canvas->game_object();

  // Top bar: a stretched rounded panel with a title on it.
  auto* top = element(root, "TopBar", {0.5f, 1}, {0, -120}, {1000, 180});
  s.panel = image(top, sprite(e, "ui_panel_rounded"), Color::rgba8(250, 250, 250));
  auto* title = element(top->game_object(), "Title", {0.5f, 0.5f}, {0, 0}, {900, 120});
  s.title = title->game_object().add_component<engine::ui::Text>();
  s.title->text = "Find the hidden toys";
  s.title->font_size = 64;
  s.title->bold = true;
  s.title->color = Color::rgba8(30, 30, 30);
  s.title->alignment = engine::ui::Alignment::MiddleCenter;

  // Progress bar half full, left to right.
  auto* bar = element(root, "Bar", {0.5f, 1}, {0, -300}, {800, 60});
  image(bar, nullptr, Color::rgba8(60, 60, 60));
  auto* fill = element(bar->game_object(), "Fill", {0.5f, 0.5f}, {0, 0}, {800, 60});
  s.bar = image(fill, sprite(e, "ui_white"), Color::rgba8(80, 220, 90));
  s.bar->type = engine::ui::ImageType::Filled;
  s.bar->fill_method = engine::ui::FillMethod::Horizontal;
  s.bar->set_fill_amount(0.5f);

  // A timer dial a quarter gone.
  auto* dial = element(root, "Dial", {1, 1}, {-120, -460}, {160, 160});
  s.dial = image(dial, sprite(e, "ui_circle"), Color::rgba8(250, 200, 40));
  s.dial->type = engine::ui::ImageType::Filled;
  s.dial->fill_method = engine::ui::FillMethod::Radial360;
  s.dial->fill_origin = engine::ui::fill_origin::radial_top;
  s.dial->set_fill_amount(0.75f);

  // A wrapped, left-aligned hint text.
  auto* hint = element(root, "Hint", {0.5f, 0.5f}, {0, 300}, {700, 200});
  auto* hint_text = hint->game_object().add_component<engine::ui::Text>();
  hint_text->text = "Tap an item when you spot it. Pinch to zoom, drag to look around.";
  hint_text->font_size = 40;
  hint_text->color = Color::white();

  // A button pressed down: its tint shows.
  auto* button_rt = element(root, "PlayButton", {0.5f, 0}, {0, 200}, {500, 160});
  image(button_rt, sprite(e, "ui_button_rounded"), Color::rgba8(60, 140, 250));
  button_rt->game_object().add_component<engine::ui::Button>();
  auto* label = element(button_rt->game_object(), "Label", {0.5f, 0.5f}, {0, 0}, {480, 140});
  auto* label_text = label->game_object().add_component<engine::ui::Text>();
  label_text->text = "Play";
  label_text->font_size = 72;
  label_text->alignment = engine::ui::Alignment::MiddleCenter;

  // A scroll view whose content is taller than its window.
  s.viewport = element(root, "Scroll", {0, 0.5f}, {200, -200}, {300, 300});
  image(s.viewport, nullptr, Color::rgba8(255, 255, 255, 40));
  s.viewport->game_object().add_component<engine::ui::RectMask>();
  auto* content = element(s.viewport->game_object(), "Content", {0.5f, 0.5f}, {0, 0}, {200, 700});
  s.clipped = image(content, nullptr, Color::rgba8(230, 40, 200));
}

inline Scene build(engine::Engine& e, int sprite_count, bool turned = true, float sprite_size = 0.6f,
                   std::size_t variety = 0) {
  Scene s;
  s.camera = add_camera(e);
  add_sprite_field(e, s, sprite_count, turned, sprite_size, variety);
  add_interface(e, s);
  return s;
}

// Every picture a scene of `variety` emoji kinds draws, plus `extra`: an atlas of these alone
// draws the scene as the whole catalogue would, and builds in a fraction of the time.
inline std::vector<std::string> pictures(std::size_t variety, std::vector<std::string> extra = {}) {
  std::vector<std::string> names = {"ui_panel_rounded", "ui_white", "ui_circle", "ui_button_rounded"};
  for (const auto& entry : field_emoji(variety)) names.emplace_back(entry.name);
  names.insert(names.end(), extra.begin(), extra.end());
  return names;
}

}  // namespace render_scene
