/*
 * A frame is first recorded as shapes in frame_ and only then painted, which lets an unchanged
 * frame be recognised before any pixel is touched. World sprites and interface items are both
 * brought to the engine's screen, where y grows upwards, then to raster pixels, where it grows
 * downwards, and join one batch in drawing order. Pictures take their textures from the atlas,
 * texts from the text painter. Painting ends by making the frame, its background and its size the
 * reference for the next comparison.
 */
#include "backends/sdl/renderer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/draw_list.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/sprite_renderer.hpp"

namespace engine::sdl {
namespace {

// Takes the share of a picture's texture area that matches `part` within `of`. The left half of a
// picture spanning u 0.2 to 0.6 gets 0.2 to 0.4. Heights count upwards but v counts downwards, so
// the upper corner supplies v0 and the lower one v1. An empty `of` returns the whole area instead
// of dividing by zero.
UvRect sub_uv(const UvRect& whole, Rect part, Rect of) {
  if (of.w <= 0 || of.h <= 0) return whole;
  const float fx0 = (part.x - of.x) / of.w, fx1 = (part.x + part.w - of.x) / of.w;
  const float fy0 = (part.y - of.y) / of.h, fy1 = (part.y + part.h - of.y) / of.h;
  const SDL_FPoint lo = whole.at(fx0, fy0), hi = whole.at(fx1, fy1);
  return {lo.x, hi.y, hi.x, lo.y};
}

// Tests the box around the corners, so a turned quad near a corner of the frame may be kept
// without showing, but a visible one is not dropped.
bool off_target(const std::array<SDL_FPoint, 4>& c, float w, float h) {
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const auto& p : c) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return x1 < 0 || y1 < 0 || x0 > w || y0 > h;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, Atlas& atlas, TextPainter& text)
    : renderer_(renderer), atlas_(atlas), text_(text) {}

SDL_FPoint Renderer::to_raster(Vec2 screen) const {
  // Flips y: with an output 600 high and a scale of 2, screen height 100 lands on row 600 - 200 =
  // 400.
  return {screen.x * scale_x_, static_cast<float>(output_h_) - screen.y * scale_y_};
}

Renderer::Picture Renderer::picture(const std::string* sprite_name, float drawn_width) {
  // No picture is a flat fill of the colour: untextured, the cheapest thing to draw.
  Picture pic;
  if (!sprite_name) return pic;
  if (!atlas_.ready()) {
    // White boxes for the second the atlas takes would flash; the frames stay empty instead.
    pic.pending = true;
    return pic;
  }
  const Atlas::Entry* entry = atlas_.find(*sprite_name, drawn_width);
  // A name the atlas lacks shows the placeholder, and without one the shape becomes a flat fill.
  if (!entry) entry = atlas_.placeholder();
  if (!entry) return pic;
  // SDL is asked for a texture's size only the first time it turns up.
  auto [it, added] = texture_sizes_.try_emplace(entry->texture, SDL_Point{1, 1});
  if (added) SDL_QueryTexture(entry->texture, nullptr, nullptr, &it->second.x, &it->second.y);
  const float tw = static_cast<float>(it->second.x), th = static_cast<float>(it->second.y);
  const SDL_Rect& r = entry->rect;
  pic.texture = entry->texture;
  pic.texture_size = it->second;
  pic.slice_border = static_cast<float>(entry->slice_border);
  // Texture coordinates are fractions of the page: a picture at x 256, 128 wide, on a page of 1024
  // spans u 0.25 to 0.375.
  pic.uv = {static_cast<float>(r.x) / tw, static_cast<float>(r.y) / th, static_cast<float>(r.x + r.w) / tw,
            static_cast<float>(r.y + r.h) / th};
  return pic;
}

void Renderer::draw(Engine& engine, int output_w, int output_h) {
  record(engine, output_w, output_h);
  paint();
}

// Recording runs either way and resets the statistics, so a skipped frame reports zero draw calls
// and pixels.
bool Renderer::draw_if_changed(Engine& engine, int output_w, int output_h) {
  record(engine, output_w, output_h);
  const SDL_Color& a = background_;
  const SDL_Color& b = drawn_background_;
  // Background alpha is left out because painting clears with full alpha whatever it is.
  if (frame_ == drawn_ && output_w_ == drawn_w_ && output_h_ == drawn_h_ && a.r == b.r && a.g == b.g &&
      a.b == b.b)
    return false;
  paint();
  return true;
}

void Renderer::record(Engine& engine, int output_w, int output_h) {
  stats_ = {};
  output_w_ = std::max(1, output_w);
  output_h_ = std::max(1, output_h);
  const Vec2 screen = engine.screen().size();
  // Raster pixels per screen unit: 1920 across a screen 960 wide is 2. A screen without size falls
  // back to 1 to avoid a division by zero.
  scale_x_ = screen.x > 0 ? static_cast<float>(output_w) / screen.x : 1;
  scale_y_ = screen.y > 0 ? static_cast<float>(output_h) / screen.y : 1;

  Color background = Color::black();
  if (auto* camera = engine.service<world::CameraRegistry>().main()) background = camera->background;
  background_ = to_sdl_color(background);
  frame_.clear();
  draw_world(engine, frame_);
  draw_interface(engine, frame_);
}

void Renderer::paint() {
  SDL_SetRenderDrawColor(renderer_, background_.r, background_.g, background_.b, 255);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderClear(renderer_);
  BatchPainter painter(renderer_, triangles_only, keep_looks ? &looks_ : nullptr);
  painter.paint(frame_);
  stats_.draw_calls = painter.draw_calls();
  stats_.pixels = static_cast<std::int64_t>(output_w_) * output_h_;
  text_.end_frame();
  looks_.end_frame();
  stats_.kept_bytes = looks_.bytes();
  stats_.kept_peak_bytes = looks_.peak_bytes();
  // Swapping avoids copying the shapes; the old ones left in frame_ are cleared by the next
  // recording.
  std::swap(frame_, drawn_);
  drawn_background_ = background_;
  drawn_w_ = output_w_, drawn_h_ = output_h_;
}

void Renderer::draw_world(Engine& engine, GeometryBatch& batch) {
  world::Camera* camera = engine.service<world::CameraRegistry>().main();
  if (!camera) return;
  // Sprites wholly off the frame cost nothing, not even a kept picture.
  const float w = static_cast<float>(output_w_), h = static_cast<float>(output_h_);
  for (world::SpriteRenderer* r : engine.service<world::SpriteRendererRegistry>().in_draw_order()) {
    if (!r->sprite) continue;
    const auto world = r->world_corners();
    std::array<SDL_FPoint, 4> corners;
    for (int i = 0; i < 4; ++i) corners[i] = to_raster(camera->world_to_screen(Vec3(world[i])));
    if (off_target(corners, w, h)) continue;
    // The length of one edge measures the width even when the sprite is turned: 30 across and 40
    // down is 50 pixels. It picks the level of detail.
    const float drawn_width = std::hypot(corners[1].x - corners[0].x, corners[1].y - corners[0].y);
    const Picture pic = picture(&r->sprite->name, drawn_width);
    if (pic.pending) continue;
    batch.add_quad(pic.texture, corners, pic.uv, to_sdl_color(r->color));
    ++stats_.sprites;
  }
}

void Renderer::draw_interface(Engine& engine, GeometryBatch& batch) {
  for (const ui::DrawItem& item : ui::collect_draw_items(engine)) {
    if (item.clip) {
      const Rect& c = *item.clip;
      // With y growing upwards, the top edge is the rectangle's y plus its height.
      const SDL_FPoint top_left = to_raster({c.x, c.y + c.h});
      batch.set_clip(
          SDL_Rect{static_cast<int>(std::floor(top_left.x)), static_cast<int>(std::floor(top_left.y)),
                   static_cast<int>(std::ceil(c.w * scale_x_)), static_cast<int>(std::ceil(c.h * scale_y_))});
    } else {
      // The clip stays set in the batch, so an item without one must clear what the item before it
      // left.
      batch.set_clip(std::nullopt);
    }
    if (auto* image = dynamic_cast<const ui::Image*>(item.graphic)) {
      draw_image(item, *image, batch);
    } else if (auto* text = dynamic_cast<const ui::Text*>(item.graphic)) {
      draw_text(item, *text, batch);
    }
  }
}

// Each corner goes through the item's own transform before the raster, so turned and scaled items
// need no special case. Corners run round from the minimum one, which is the bottom left in local
// space.
void Renderer::add_local_quad(GeometryBatch& batch, const ui::DrawItem& item, Rect local, const Picture& pic,
                              UvRect uv, SDL_Color color) {
  const Affine2& m = item.frame.to_screen;
  const std::array<SDL_FPoint, 4> corners{
      to_raster(m.apply(local.min())), to_raster(m.apply({local.x + local.w, local.y})),
      to_raster(m.apply(local.max())), to_raster(m.apply({local.x, local.y + local.h}))};
  batch.add_quad(pic.texture, corners, uv, color);
}

void Renderer::draw_image(const ui::DrawItem& item, const ui::Image& image, GeometryBatch& batch) {
  const Picture pic = picture(image.sprite ? &image.sprite->name : nullptr);
  if (pic.pending) return;
  const SDL_Color color = to_sdl_color(item.color);
  const Rect drawn = image.drawn_rect(item.frame.rect);
  // Beyond saving work, this keeps the divisions by the drawn size below from meeting zero.
  if (drawn.w <= 0 || drawn.h <= 0 || color.a == 0) return;
  ++stats_.interface_items;

  if (image.type == ui::ImageType::Filled && image.fill_method == ui::FillMethod::Radial360) {
    const auto fan = image.radial_fill_fan(drawn);
    std::vector<SDL_FPoint> points, uvs;
    for (Vec2 p : fan) {
      points.push_back(to_raster(item.frame.to_screen.apply(p)));
      // Each point takes the texture position it has within the full picture, so a growing fan
      // uncovers the picture without stretching it.
      uvs.push_back(pic.uv.at((p.x - drawn.x) / drawn.w, (p.y - drawn.y) / drawn.h));
    }
    batch.add_fan(pic.texture, points, uvs, color);
    return;
  }
  // A fill of a sliced picture is that picture sliced to the filled part: a short fill of a bar
  // is a short bar with both ends rounded, never a sliver of the whole bar's rounded end.
  const Rect shown = image.type == ui::ImageType::Filled ? image.filled_rect(drawn) : drawn;
  if (shown.w <= 0 || shown.h <= 0) return;
  // Without slices a partial fill crops: half a bar shows half of the picture at its normal size.
  // Pictures that keep their aspect are drawn whole in the same way.
  if (pic.slice_border <= 0 || image.preserve_aspect) {
    add_local_quad(batch, item, shown, pic, sub_uv(pic.uv, shown, drawn), color);
    return;
  }
  draw_sliced(item, shown, pic, color, batch);
}

void Renderer::draw_sliced(const ui::DrawItem& item, Rect drawn, const Picture& pic, SDL_Color color,
                           GeometryBatch& batch) {
  // Nine slices: corners keep their size, edges stretch one way, the middle both.
  const float b = std::min({pic.slice_border, drawn.w / 2, drawn.h / 2});
  // These keep the full border even when b was cut down, so a corner is squeezed and not cropped.
  // A border of 12 in a bar 10 wide draws corners 5 wide, each still showing all 12 texture
  // pixels.
  const float bu = pic.slice_border / static_cast<float>(pic.texture_size.x);
  const float bv = pic.slice_border / static_cast<float>(pic.texture_size.y);
  float xs[4] = {drawn.x, drawn.x + b, drawn.x + drawn.w - b, drawn.x + drawn.w};
  float ys[4] = {drawn.y, drawn.y + b, drawn.y + drawn.h - b, drawn.y + drawn.h};
  // Unturned slices meet on whole pixels: an edge between pixels leaves a seam where both
  // neighbouring slices cover (or both miss) the pixel they share.
  const Affine2& m = item.frame.to_screen;
  // Only unturned, unmirrored frames qualify, as there each local axis maps to one raster axis.
  // Edges are rounded in raster pixels and mapped back, because add_local_quad applies the
  // transform again. At a raster scale of 1.5 with an identity transform, x = 3 falls on 4.5,
  // rounds to 5 and returns as 3.33.
  if (m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0) {
    for (float& x : xs) x = (std::round((m.a * x + m.tx) * scale_x_) / scale_x_ - m.tx) / m.a;
    for (float& y : ys) y = (std::round((m.d * y + m.ty) * scale_y_) / scale_y_ - m.ty) / m.d;
  }
  const float us[4] = {pic.uv.u0, pic.uv.u0 + bu, pic.uv.u1 - bu, pic.uv.u1};
  const float vs[4] = {pic.uv.v1, pic.uv.v1 - bv, pic.uv.v0 + bv, pic.uv.v0};  // bottom to top
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const Rect cell{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      // In a narrow or low box the corners meet and the middle cells have no size left.
      if (cell.w <= 0 || cell.h <= 0) continue;
      add_local_quad(batch, item, cell, pic, UvRect{us[col], vs[row + 1], us[col + 1], vs[row]}, color);
    }
  }
}

// The text is rendered at its size in pixels and then laid out in local units, so the texture is
// not blown up from a smaller font size.
void Renderer::draw_text(const ui::DrawItem& item, const ui::Text& text, GeometryBatch& batch) {
  const Rect rect = item.frame.rect;
  const Vec2 scale = item.pixel_scale();
  if (text.text.empty() || scale.x <= 0 || scale.y <= 0) return;
  const Vec2 align = ui::alignment_fraction(text.alignment);
  TextStyle style;
  // A fitted size of 20 at a pixel scale of 1.5 asks for 30 pixels. A tiny scale can round to 0,
  // which is dropped below.
  style.pixel_size =
      static_cast<int>(std::lround(static_cast<float>(text.fitted_font_size({rect.w, rect.h})) * scale.y));
  style.bold = text.bold;
  style.line_spacing = text.line_spacing;
  style.max_width = text.wrap ? rect.w * scale.x : 0;
  style.align_x = align.x;
  if (style.pixel_size <= 0) return;
  const TextTexture t = text_.texture(renderer_, text.text, style);
  if (!t.texture) return;
  ++stats_.interface_items;
  // Back from texture pixels to local units: 300 pixels at a scale of 1.5 are 200 units.
  const float lw = static_cast<float>(t.width) / scale.x, lh = static_cast<float>(t.height) / scale.y;
  // Alignment shares out the spare room: 200 units centred in 300 start 50 in. A text larger than
  // its box has negative room and sticks out, on both sides when centred.
  const Rect placed{rect.x + (rect.w - lw) * align.x, rect.y + (rect.h - lh) * align.y, lw, lh};
  Picture pic;
  pic.texture = t.texture;
  // Colour is applied here and is not part of the style, so recolouring a text does not alter what
  // is asked of the text painter.
  add_local_quad(batch, item, placed, pic, UvRect{}, to_sdl_color(item.color));
}

}  // namespace engine::sdl
