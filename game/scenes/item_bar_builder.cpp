/*
 * Builds the level screen's item bar with its counter and icon pool, and the hidden objects that
 * give feedback on a find. The results reach the rest of the game as pointers written into
 * UIManagerTrove, so both builders must run before that script uses those fields. Icons are not
 * placed in the bar here: the pool receives make_icon as a recipe, and the bar receives the empty
 * container. Clicks and slides hold checked references, so one that fires after its target is gone
 * does nothing.
 */
#include "game/scenes/item_bar_builder.hpp"

#include <functional>

#include "engine/core/engine.hpp"
#include "engine/core/sprite.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/animator.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/content_size_fitter.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "engine/world/sprite_renderer.hpp"
#include "game/play/content_view_handler_for_bottom_bar.hpp"
#include "game/play/object_pool.hpp"
#include "game/play/sv_object_icon.hpp"
#include "game/play/ui_manager_trove.hpp"
#include "game/scenes/kit/keep_inside.hpp"
#include "game/scenes/kit/kit.hpp"
#include "game/vfx/animatd_image.hpp"
#include "game/vfx/coin_fly_animation.hpp"
#include "game/vfx/info_image.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

constexpr float bar_height = 250;
// Half of bar_height, because the strip is placed by its centre: its lower edge then rests on the
// bottom of the screen. Change the two together.
constexpr float bar_shown_y = 125;
// Lowered, the strip spans -230 to 20, so a 20 high edge stays visible and the button above it can
// still be reached.
constexpr float bar_lowered_y = -105;
// Works out as 125 + 125 + 52 = 302. The 64 high counter then covers 270 to 334, which is 20 clear
// of the raised bar's top at 250.
constexpr float counter_y = bar_shown_y + bar_height / 2 + 52;
constexpr Vec2 icon_size{190, 210};
constexpr int flying_images = 4;
constexpr int rising_coins = 4;

const Color bar_colour = Color::rgba8(26, 34, 64, 235);
const Color icon_colour = Color::rgba8(255, 250, 236);
const Color complete_colour = Color::rgba8(205, 244, 196);
const Color tick_colour = Color::rgba8(46, 170, 80);

// One icon of the bar, as the pool copies it.
GameObject* make_icon(engine::Engine&, GameObject* parent) {
  // The parent is dereferenced at once, so an icon cannot be made without one.
  auto* rect = kit::element(*parent, "HiddenObjectIcon", {.size = icon_size});
  GameObject& icon_object = rect->game_object();
  auto* icon = icon_object.add_component<SV_ObjectIcon>();
  icon->objRectTransform = rect;
  auto* frame = kit::panel(icon_object, "allParent", {.place = kit::fill(), .color = icon_colour});
  icon->allParent = &frame->game_object();
  auto* button = icon_object.add_component<ui::Button>();
  // The button sits on the icon's root but tints the frame, which is a child, so the graphic has
  // to be named explicitly.
  button->target_graphic = frame->game_object().get_component<ui::Image>();
  engine::Ref<SV_ObjectIcon> tapped(icon);
  button->on_click.add([tapped] {
    if (auto* i = tapped.get()) i->objTapped();
  });
  // The picture and the word share the same centre and are alternatives. The word starts disabled,
  // making the picture the default look.
  icon->childImg = kit::picture(icon_object, "childImg", {.place = {.size = {130, 130}, .position = {0, 22}}});
  icon->wordText = kit::label(icon_object, "wordText",
                              {.place = {.size = {170, 120}, .position = {0, 22}}, .font_size = 40,
                               .color = kit::theme::ink, .bold = true, .shrink_to_fit = true, .one_line = true});
  icon->wordText->set_enabled(false);
  // Found / total under the picture.
  const auto count = [&](const char* name, float x, float width, const char* text) {
    return kit::label(icon_object, name,
                      {.place = {.size = {width, 50}, .position = {x, -76}}, .text = text, .font_size = 40, .bold = true});
  };
  // The two numbers stand either side of a fixed slash, whose pointer is not kept because its text
  // stays the same.
  icon->CollectedObjectsText = count("CollectedObjectsText", -34, 80, "0");
  count("Slash", 0, 30, "/");
  icon->TotalObjectsText = count("TotalObjectsText", 34, 80, "0");
  icon->tickmark = &kit::picture(icon_object, "tickmark",
                                 {.place = {.anchor = kit::at::top_right, .size = {80, 80}, .position = {-18, -18}},
                                  .sprite = "ui_tick",
                                  .color = tick_colour})
                        ->game_object();
  icon->tickmark->set_active(false);
  auto* name_group = kit::panel(icon_object, "textParent",
                                {.place = {.anchor = kit::at::top, .size = {260, 56}, .position = {0, 34}},
                                 .color = Color::rgba8(20, 24, 44, 220),
                                 .catches_taps = false});
  icon->textParent = &name_group->game_object();
  icon->textBG = name_group->game_object().get_component<ui::Image>();
  icon->nameText = kit::label(name_group->game_object(), "nameText",
                              {.place = kit::fill(4), .font_size = 30, .color = Color::white(), .bold = true,
                               .shrink_to_fit = true, .one_line = true});
  // Comes last so that it acts on an icon whose fields are already filled in.
  icon->setBackFalse();
  return &icon_object;
}

// The slide also swaps the up and down buttons, so a trigger fired straight at the animator (as
// the first start and the tutorial do) leaves the one that undoes it showing.
void add_slide(ui::Animator& animator, ui::RectTransform& strip, UIManagerTrove& bar,
               const std::string& trigger, float y) {
  // The animator's action outlives this call, so it keeps checked references to the strip and the
  // bar instead of the plain ones passed in.
  engine::Ref<ui::RectTransform> target(&strip);
  engine::Ref<UIManagerTrove> owner(&bar);
  // Exact comparison of floats works here because callers pass the constant itself; a computed
  // height could miss it and show the wrong button.
  const bool lowered = y == bar_lowered_y;
  animator.add_trigger(
      trigger,
      [target, owner, y, lowered] {
        // The slide takes 0.3 seconds, but the buttons below swap as soon as the trigger fires,
        // not when the strip arrives.
        if (auto* s = target.get()) ui::anchor_move_y(*s, y, 0.3)->set_ease(engine::tween::Ease::OutQuad);
        if (auto* b = owner.get()) {
          set_shown(b->SVUpBtn, lowered);
          set_shown(b->SVDownBtn, !lowered);
        }
      },
      trigger);
}

// Icons go under an interface element, while the two effects are sprites in the world and carry
// their own sorting order and scale.
void build_pool(GameObject& pool_object, GameObject& icon_pool_parent) {
  auto* pool = pool_object.add_component<ObjectPool>();
  pool->PoolContainer = &icon_pool_parent;
  pool->HiddenObj = engine::Prefab(make_icon);
  // The name and sprite are captured as bare pointers, not copied text, so they must be string
  // literals or otherwise outlive the pool.
  auto effect = [](const char* name, const char* sprite, Color colour) {
    return engine::Prefab([name, sprite, colour](engine::Engine& e, GameObject* parent) {
      GameObject* object = e.create(name, parent);
      auto* renderer = object->add_component<engine::world::SpriteRenderer>();
      renderer->sprite = e.service<engine::SpriteLibrary>().get_or_add(sprite);
      renderer->color = colour;
      renderer->sorting_order = 250;
      object->transform().local_scale = {1.6f, 1.6f, 1};
      return object;
    });
  };
  pool->SwordHitObj = effect("SwordHit", "ui_sparkle", Color::rgba8(255, 236, 120));
  pool->PoofObj = effect("Poof", "ui_glow", Color::rgba8(255, 255, 255, 210));
}

}  // namespace

// The strip begins raised, and the two triggers registered here move it between the heights of 125
// and -105.
void build_item_bar(GameObject& level_screen, UIManagerTrove& bar) {
  auto* strip = kit::panel(level_screen, "ItemBar",
                           {.place = {.anchor = kit::at::bottom, .size = {kit::screen.x, bar_height}, .position = {0, bar_shown_y}},
                            .color = bar_colour});
  auto* animator = strip->game_object().add_component<ui::Animator>();
  // Trigger names are matched as text and differ in case, "Down" and "UP", so code that fires them
  // must spell them the same way.
  add_slide(*animator, *strip, bar, "Down", bar_lowered_y);
  add_slide(*animator, *strip, bar, "UP", bar_shown_y);
  bar.SvAnim = animator;

  auto* view = kit::element(strip->game_object(), "ScrollView", kit::fill(10));
  auto* scroll = view->game_object().add_component<ui::ScrollRect>();
  auto* viewport = kit::element(view->game_object(), "Viewport", kit::fill());
  viewport->game_object().add_component<ui::RectMask>();
  // Starts with no width and is widened by the fitter as icons arrive, growing rightwards from its
  // left pivot: three icons need 3 x 190 + 2 x 14 + 28 = 626.
  auto* content = kit::row(viewport->game_object(), "Content",
                           {.place = {.anchor = kit::at::left, .size = {0, 220}, .pivot = kit::at::left},
                            .spacing = 14,
                            .padding = {.left = 14, .right = 14},
                            .align = ui::Alignment::MiddleLeft});
  content->game_object().add_component<ui::ContentSizeFitter>()->horizontal_fit =
      ui::ContentSizeFitter::Fit::PreferredSize;
  scroll->content = content;
  scroll->viewport = viewport;
  scroll->vertical = false;
  bar.scrollRect = scroll;
  // The container is stored twice, as a rectangle and as an object, and both must keep pointing to
  // the same row.
  bar._container = content;
  bar.hiddenObjectIconHolder = &content->game_object();

  auto* snapper = view->game_object().add_component<contentViewHandlerForBottomBar>();
  snapper->contentRt = content;
  snapper->_scrollRect = scroll;

  engine::Ref<UIManagerTrove> ui_ref(&bar);
  // The arrow points the way the bar will slide.
  const auto slide_button = [&](const char* name, float turn, std::function<void()> on_click) {
    // Both arrows are children of the strip and take the same place on its upper edge, so they
    // travel with it and only one may show at a time.
    auto* pressable = kit::button(strip->game_object(), name,
                                  {.place = {.anchor = kit::at::top_right, .size = {120, 70}, .position = {-80, 40}},
                                   .icon = "ui_arrow",
                                   .face = kit::theme::secondary,
                                   .on_click = std::move(on_click)});
    // Relies on the button having a child named "Icon". Turning that child lets one arrow sprite
    // serve both directions.
    pressable->game_object().find("Icon")->transform().local_euler.z = turn;
    return &pressable->game_object();
  };
  bar.SVDownBtn = slide_button("SVDownBtn", -90, [ui_ref] {
    if (auto* u = ui_ref.get()) u->DropDownTheSV();
  });
  bar.SVUpBtn = slide_button("SVUpBtn", 90, [ui_ref] {
    if (auto* u = ui_ref.get()) u->UpTheSV();
  });
  // The bar starts raised, so only the down button is offered; this is the same state the "UP"
  // trigger leaves.
  bar.SVUpBtn->set_active(false);

  // Parented to the level screen rather than the strip, so the counter stays put when the bar is
  // lowered.
  const kit::Bar counter = kit::progress_bar(
      level_screen, "Counter",
      {.place = {.anchor = kit::at::bottom, .size = {560, 64}, .position = {0, counter_y}},
       .inset = 10,
       .fill_name = "CounterFill",
       .text_name = "CounterText",
       .text = "0/0",
       .font_size = 40});
  bar.Sv_FillBar = counter.fill;
  bar.Sv_fillText = counter.text;

  // Being inactive, this holder hides the icons parked under it without each having to be switched
  // off.
  auto* pooled_icons = kit::element(level_screen, "IconPool", {.size = icon_size});
  pooled_icons->game_object().set_active(false);
  build_pool(*level_screen.engine().create("ObjectPool"), pooled_icons->game_object());
}

// Everything here hangs under one full-size root and starts inactive, waiting to be shown by the
// bar's script. The lists are appended to, so a second call for the same bar would double their
// entries.
void build_find_feedback(GameObject& level_screen, UIManagerTrove& bar) {
  GameObject& root = kit::element(level_screen, "FindFeedback", kit::fill())->game_object();

  bar.crossImg = &kit::picture(root, "crossImg", {.place = {.size = {110, 110}}, .sprite = "ui_cross"})->game_object();
  bar.crossImg->set_active(false);

  // The card with the found item's name: it appears near the tap, kept whole on the screen and
  // clear of the header above and the counter and bar below.
  auto card = kit::toast(root, "InfoImage",
                         {.place = {.size = {460, 150}}, .color = Color::rgba8(255, 250, 236, 240),
                          .icon_name = "img", .text_name = "Txt"});
  GameObject& popup = card.rect->game_object();
  // The card can appear right where the player is tapping, so it must not swallow the next tap.
  popup.add_component<ui::CanvasGroup>()->blocks_raycasts = false;
  // The lower margin is 302 + 60 = 362, which leaves 28 above the counter's top edge at 334.
  popup.add_component<kit::KeepInside>()->margin = {.left = 20, .right = 20, .top = 330, .bottom = counter_y + 60};
  auto* info = popup.add_component<InfoImage>();
  info->img = card.icon;
  info->Txt = card.text;
  popup.set_active(false);
  bar.infoImg.emplace_back(info);
  bar.infoImageCount = 0;

  // Several coins are made up front, so finds in quick succession need not share a single one.
  for (int i = 0; i < rising_coins; ++i) {
    auto* coin = kit::picture(root, "RisingCoin", {.place = {.size = {70, 70}}, .sprite = "emoji_coin"});
    bar.coinCollectionAnimation.emplace_back(coin->game_object().add_component<CoinFlyAnimation>());
    coin->game_object().set_active(false);
  }
  for (int i = 0; i < flying_images; ++i) {
    // No sprite is given, since the picture to fly depends on the item found; myImg gives the
    // animation script access to it.
    auto* image = kit::picture(root, "FlyingImage", {.place = {.size = {120, 120}}});
    auto* animated = image->game_object().add_component<AnimatdImage>();
    animated->myImg = image;
    bar.AnimatedImage.emplace_back(animated);
    image->game_object().set_active(false);
  }
  // A single object, unlike the coins and images above, so one gem flight can be shown at a time.
  bar.FlyingGem = &kit::picture(root, "FlyingGem", {.place = {.size = {90, 90}}, .sprite = "emoji_gem"})->game_object();
  bar.FlyingGem->set_active(false);
}
