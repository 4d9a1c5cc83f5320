/*
 * Draws simulated banner ads into one shared canvas and redraws them when the screen changes.
 * draw_test_banner() finds or creates the banner's element inside the safe area, stores look and
 * actions in its picture component and calls rebuild(), which measures the unit and has build()
 * lay out the creative. A follower on the canvas raises a stamp whenever the screen size or safe
 * area differs from the last one seen; each picture compares that stamp with the one it was built
 * at and rebuilds on a mismatch. Sizes stay in dp until multiplied by the unit.
 */
#include "sdk/ads/test_banner_layer.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "sdk/ads/test_ad_pieces.hpp"

namespace sdk {
namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Above the game's screens and toasts, below a full-screen test ad.
constexpr int banner_sort_order = 29000;
// The shorter side of the screen counts as this many dp, so 1080 pixels give 3 pixels per dp in
// portrait and landscape alike.
constexpr float phone_width_dp = 360;
const Color creative_face = Color::rgba8(252, 250, 244);
const Color test_red = Color::rgba8(235, 70, 70);
const Color title_ink = Color::rgba8(40, 44, 70);
const Color soft_ink = Color::rgba8(104, 98, 132);
const Color open_green = Color::rgba8(76, 182, 92);
const Color stage_blue = Color::rgba8(70, 110, 190);

// Reads the enum's number as a cell of a 3 by 3 grid, row by row from the top left. Value 7 is
// column 1, row 2 and gives {0.5, 0}, the middle of the bottom edge. The enumerators must keep
// that order, since only their number counts.
Vec2 anchor_point(BannerAnchor anchor) {
  const int i = static_cast<int>(anchor);
  return {static_cast<float>(i % 3) / 2, 1 - static_cast<float>(i / 3) / 2};
}

// Keeps the layer's safe-area element on the screen's safe area; every change moves the stamp
// the banners redraw on.
class SafeAreaFollower : public engine::Component {
 public:
  // Must be set before the first follow(), which writes through it unchecked.
  ui::RectTransform* area = nullptr;
  int stamp = 0;

 protected:
  void on_frame() override { follow(); }

 public:
  // Also called directly when the layer is made, so the area is right before the first banner is
  // measured and not one frame later.
  void follow() {
    const engine::Screen& screen = engine().screen();
    const engine::Rect safe = screen.safe_area();
    const Vec2 size = screen.size();
    // Without this early way out the stamp would grow on every frame, and each banner would be
    // rebuilt every frame.
    if (safe == last_safe_ && size == last_size_) return;
    last_safe_ = safe;
    last_size_ = size;
    // Anchors are fractions of the screen and the offsets are zero, so the element covers exactly
    // the safe area. On a screen 2400 high, a safe area from 60 with height 2240 gives y anchors
    // of 0.025 and about 0.958.
    area->set_anchors({safe.x / size.x, safe.y / size.y}, {(safe.x + safe.w) / size.x, (safe.y + safe.h) / size.y});
    area->set_offset_min({0, 0});
    area->set_offset_max({0, 0});
    ++stamp;
  }

 private:
  // Start values that match no real screen, so the first follow() takes effect.
  engine::Rect last_safe_{-1, -1, -1, -1};
  Vec2 last_size_{-1, -1};
};

// Looked up by path on each call, and made on the first. The path depends on the canvas being
// named "TestBanners" and kept across loads: change one without the other and each call would make
// another layer.
SafeAreaFollower& layer(engine::Engine& engine) {
  if (GameObject* found = engine.find_path("Kept/TestBanners"))
    if (auto* follower = found->get_component<SafeAreaFollower>()) return *follower;
  auto* canvas = ui::create_canvas(engine, "TestBanners", banner_sort_order);
  engine.keep_across_loads(&canvas->game_object());
  auto* follower = canvas->game_object().add_component<SafeAreaFollower>();
  follower->area = ui::create_element(canvas->game_object(), "SafeArea");
  follower->follow();
  return *follower;
}

// Canvas units in one dp: pixels per dp divided by the canvas's pixels per unit. With 3 pixels per
// dp and a scale factor of 1.5, one dp is 2 units.
float units_per_dp(engine::Engine& engine, SafeAreaFollower& follower) {
  const engine::Screen& screen = engine.screen();
  const float pixels_per_dp = static_cast<float>(std::min(screen.width(), screen.height())) / phone_width_dp;
  return pixels_per_dp / follower.area->canvas()->scale_factor();
}

// Unlike test_ad::element(), this sets the pivot to the anchor, so the part's own corner or edge
// is what gets placed: anchor {0, 1} with position {2, -2} puts its top left corner 2 right of and
// 2 below the parent's.
ui::RectTransform* part(GameObject& parent, const char* name, Vec2 anchor, Vec2 size, Vec2 position = {}) {
  auto* rect = ui::create_element(parent, name);
  rect->set_anchor(anchor);
  rect->pivot = anchor;
  rect->set_size(size);
  rect->anchored_position = position;
  return rect;
}

// The font size is computed as a float and cut to a whole number, so 9.6 becomes 9.
void write(GameObject& parent, const char* name, Vec2 anchor, Vec2 size, Vec2 position, std::string value,
           float font_size, Color color, ui::Alignment alignment = ui::Alignment::MiddleLeft) {
  auto* text = part(parent, name, anchor, size, position)->game_object().add_component<ui::Text>();
  text->text = std::move(value);
  text->font_size = static_cast<int>(font_size);
  text->color = color;
  text->bold = true;
  text->alignment = alignment;
  text->raycast_target = false;
}

// Any name other than "admob" reads as MAX.
std::string network_label(const std::string& network) { return network == "admob" ? "AdMob" : "MAX"; }

std::string size_label(BannerSize size) {
  return std::to_string(static_cast<int>(size.width)) + " \xC3\x97 " + std::to_string(static_cast<int>(size.height));
}

// The red "Test Ad" mark every simulated banner carries in its top-left corner.
void test_mark(GameObject& creative, float unit) {
  auto* mark = part(creative, "TestAdLabel", {0, 1}, {46 * unit, 13 * unit}, {2 * unit, -2 * unit});
  test_ad::picture(*mark, "ui_button_rounded", test_red);
  write(mark->game_object(), "Text", {0.5f, 0.5f}, {44 * unit, 12 * unit}, {}, "TEST AD", 8 * unit, Color::white(),
        ui::Alignment::MiddleCenter);
}

// Only the picture of a button: it has no Button component and catches no taps, which are left to
// the creative's own button behind it.
void open_button(GameObject& creative, Vec2 anchor, Vec2 size, Vec2 position, float unit) {
  auto* open = part(creative, "Open", anchor, size, position);
  test_ad::picture(*open, "ui_button_rounded", open_green);
  write(open->game_object(), "Text", {0.5f, 0.5f}, size, {}, "OPEN", 12 * unit, Color::white(),
        ui::Alignment::MiddleCenter);
}

// A strip: a round icon, the title over the size, and the open button in one row; the mark sits on
// the icon's corner.
void strip_creative(GameObject& creative, const TestBannerLook& look, Vec2 size, float unit) {
  const float h = size.y;
  const float icon_side = h * 0.72f;
  auto* icon = part(creative, "Icon", {0, 0.5f}, {icon_side, icon_side}, {h * 0.14f, -h * 0.04f});
  test_ad::picture(*icon, "ui_circle", stage_blue);
  test_ad::picture(*part(icon->game_object(), "Gift", {0.5f, 0.5f}, {icon_side * 0.7f, icon_side * 0.7f}), "emoji_gift",
        Color::white());
  // The 16 dp taken off are the button's 8 dp right margin and an 8 dp gap. A 320 by 50 strip at
  // unit 1 has its icon from 7 to 43, text from 51, and 320 - 51 - 62 - 16 = 191 left for the
  // text.
  const float text_left = h * 0.14f + icon_side + 8 * unit;
  const float button_width = 62 * unit;
  const float text_width = size.x - text_left - button_width - 16 * unit;
  // The height caps the font: at unit 1 a 50 high strip takes min(14, 15) = 14, a 32 high one
  // min(14, 9.6), cut to 9.
  write(creative, "Title", {0, 0.5f}, {text_width, h * 0.42f}, {text_left, h * 0.16f},
        "Test banner \xC2\xB7 " + network_label(look.network), std::min(14.0f * unit, h * 0.3f), title_ink);
  write(creative, "Size", {0, 0.5f}, {text_width, h * 0.34f}, {text_left, -h * 0.2f},
        size_label(look.size) + " \xC2\xB7 tap to open", std::min(10.0f * unit, h * 0.22f), soft_ink);
  open_button(creative, {1, 0.5f}, {button_width, std::min(28 * unit, h * 0.64f)}, {-8 * unit, 0}, unit);
}

// A tall card: the mark, a stage with the gift, the title and a wide open button.
void card_creative(GameObject& creative, const TestBannerLook& look, Vec2 size, float unit) {
  // Starts 26 dp down, clear of the mark, which ends at 15. On a 250 dp card the stage reaches
  // down to 151, and the title below it begins at 250 - 72 - 26 = 152.
  auto* stage = part(creative, "Stage", {0.5f, 1}, {size.x - 24 * unit, size.y * 0.5f}, {0, -26 * unit});
  test_ad::picture(*stage, "ui_panel_rounded", stage_blue);
  const float side = size.y * 0.42f;
  test_ad::picture(*part(stage->game_object(), "Glow", {0.5f, 0.5f}, {side * 1.6f, side * 1.2f}), "ui_glow",
        Color::rgba8(255, 230, 150, 160));
  test_ad::picture(*part(stage->game_object(), "Gift", {0.5f, 0.5f}, {side * 0.9f, side * 0.9f}), "emoji_gift", Color::white());
  // Only the kind "mrec" has a title of its own; any other look tall enough for a card gets the
  // collapsible one.
  const std::string title = look.kind == "mrec" ? "Test medium rectangle" : "Test collapsible banner";
  write(creative, "Title", {0.5f, 0}, {size.x - 24 * unit, 26 * unit}, {0, 72 * unit}, title, 15 * unit,
        title_ink, ui::Alignment::MiddleCenter);
  write(creative, "Size", {0.5f, 0}, {size.x - 24 * unit, 18 * unit}, {0, 52 * unit},
        network_label(look.network) + " \xC2\xB7 " + look.unit_id + " \xC2\xB7 " + size_label(look.size), 10 * unit,
        soft_ink, ui::Alignment::MiddleCenter);
  open_button(creative, {0.5f, 0}, {size.x * 0.6f, 34 * unit}, {0, 12 * unit}, unit);
}

// The collapsible banner's own control, on the edge away from its anchor.
void fold_button(GameObject& root, const TestBannerLook& look, const TestBannerActions& actions, float unit) {
  // True for the bottom row of anchors only; the middle row, at 0.5, is treated like the top.
  const bool at_bottom = anchor_point(look.anchor).y < 0.5f;
  auto* fold = part(root, look.expanded ? "CollapseButton" : "ExpandButton", {1, at_bottom ? 1.0f : 0.0f},
                       {30 * unit, 30 * unit}, {-6 * unit, at_bottom ? 15 * unit : -15 * unit});
  // part() had put the pivot in the corner. With it halfway up the right side, the 15 dp offset
  // sets the 30 dp circle just outside the banner's edge, touching it without covering the
  // creative.
  fold->pivot = {1, 0.5f};
  test_ad::picture(*fold, "ui_circle", Color::rgba8(240, 240, 245), true);
  auto* arrow = part(fold->game_object(), "Arrow", {0.5f, 0.5f}, {16 * unit, 16 * unit});
  test_ad::picture(*arrow, "ui_arrow", title_ink);
  // The arrow points the way the banner will move: collapsing pulls it towards its anchor.
  const bool points_down = at_bottom == look.expanded;
  // An expanded bottom banner points down and a collapsed one up; for the other anchors it is the
  // reverse.
  arrow->game_object().transform().local_euler.z = points_down ? -90.0f : 90.0f;
  // The wanted state is fixed at drawing time instead of toggled on the tap, so a second tap
  // before the redraw asks for the same state again.
  const bool expand = !look.expanded;
  fold->game_object().add_component<ui::Button>()->on_click.add([set = actions.set_expanded, expand] {
    if (set) set(expand);
  });
}

void build(GameObject& root, const TestBannerLook& look, const TestBannerActions& actions, float unit,
           float full_width_dp) {
  // A width of zero or less stands for the whole safe width: 0 by 50 on a 360 dp wide area is
  // drawn as 360 by 50.
  const BannerSize shown{look.size.width > 0 ? look.size.width : full_width_dp, look.size.height};
  const Vec2 creative_size{shown.width * unit, shown.height * unit};
  auto& rect = *root.get_component<ui::RectTransform>();
  const Vec2 anchor = anchor_point(look.anchor);
  rect.set_anchor(anchor);
  rect.pivot = anchor;
  rect.anchored_position = {};
  // With a background the element spans the full width and the creative is centred in it; without
  // one it is only as wide as the creative, so the anchor also decides left or right.
  rect.set_size({look.background ? full_width_dp * unit : creative_size.x, creative_size.y});
  if (look.background) test_ad::picture(*part(root, "Background", {0.5f, 0.5f}, rect.size_delta), "ui_white", *look.background);

  auto* creative = part(root, "Creative", {0.5f, 0.5f}, creative_size);
  test_ad::picture(*creative, "ui_white", creative_face, true);
  // The action may be empty; the tap is then swallowed without effect.
  creative->game_object().add_component<ui::Button>()->on_click.add([tap = actions.tap] {
    if (tap) tap();
  });
  GameObject& c = creative->game_object();
  // A copy with the real width, so that the size label shows what is drawn and not a requested
  // zero.
  TestBannerLook resolved = look;
  resolved.size = shown;
  // The height in dp picks the layout: 50 or 90 gives a strip, 250 a card.
  if (shown.height >= 120)
    card_creative(c, resolved, creative_size, unit);
  else
    strip_creative(c, resolved, creative_size, unit);
  test_mark(c, unit);
  // Hung on the root, so with a background the control sits at the right end of the full width,
  // not of the creative.
  if (look.collapsible) fold_button(root, look, actions, unit);
}

// Destruction waits for the end of the frame; until then the old picture must neither show nor
// answer to its path.
void retire_children(GameObject& parent) {
  // A copy, so the loop does not depend on the parent's own list staying unchanged while its
  // children are being destroyed.
  const std::vector<GameObject*> children = parent.children();
  for (GameObject* child : children) {
    child->set_active(false);
    child->set_name("(redrawn)");
    parent.engine().destroy(child);
  }
}

// Redraws its banner whenever the safe area or the screen changes.
class TestBannerPicture : public engine::Component {
 public:
  TestBannerLook look;
  TestBannerActions actions;
  // Stamps start at 0 and only grow, so -1 means not built yet.
  int built_stamp = -1;

  // The old children are retired first because build() makes new ones under the same names, and
  // lookups by path must find the new ones.
  void rebuild() {
    SafeAreaFollower& follower = layer(engine());
    retire_children(game_object());
    const float unit = units_per_dp(engine(), follower);
    build(game_object(), look, actions, unit, safe_area_width_dp(engine()));
    built_stamp = follower.stamp;
  }

 protected:
  void on_frame() override {
    if (built_stamp != layer(engine()).stamp) rebuild();
  }
};

// This name is the banner's identity in the layer: looks with the same network and kind share one
// element, even if their unit ids differ.
std::string element_name(const TestBannerLook& look) { return look.network + "_" + look.kind; }

}  // namespace

// Works from the screen alone, so it can be asked before a layer exists. On a 2400 by 1080 screen
// with a safe width of 2250 the answer is 2250 / 3 = 750.
float safe_area_width_dp(engine::Engine& engine) {
  const engine::Screen& screen = engine.screen();
  const float pixels_per_dp = static_cast<float>(std::min(screen.width(), screen.height())) / phone_width_dp;
  return screen.safe_area().w / pixels_per_dp;
}

GameObject* draw_test_banner(engine::Engine& engine, const TestBannerLook& look, TestBannerActions actions) {
  engine::Engine::Batch batch(engine);
  SafeAreaFollower& follower = layer(engine);
  GameObject& area = follower.area->game_object();
  GameObject* root = nullptr;
  // An element that is switched off is not reused; a new one is then made beside it.
  for (GameObject* child : area.children())
    if (child->active_self() && child->name() == element_name(look)) root = child;
  if (!root) {
    root = &ui::create_element(area, element_name(look))->game_object();
    root->add_component<TestBannerPicture>();
  }
  auto* picture = root->get_component<TestBannerPicture>();
  // Look and actions are stored before rebuild(), which reads them, and stay for the redraws that
  // screen changes cause later. What the actions capture must therefore last as long as the
  // element.
  picture->look = look;
  picture->actions = std::move(actions);
  picture->rebuild();
  return root;
}

}  // namespace sdk
