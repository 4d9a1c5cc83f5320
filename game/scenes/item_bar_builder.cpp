#include "game/scenes/item_bar_builder.hpp"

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
#include "game/scenes/ui_parts.hpp"
#include "game/vfx/animatd_image.hpp"
#include "game/vfx/coin_fly_animation.hpp"
#include "game/vfx/info_image.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;
using namespace ui_parts;

constexpr float bar_height = 250;
constexpr float bar_shown_y = 125;
constexpr float bar_lowered_y = -105;
constexpr Vec2 icon_size{190, 210};
constexpr int flying_images = 4;
constexpr int rising_coins = 4;

const Color bar_colour = Color::rgba8(26, 34, 64, 235);
const Color icon_colour = Color::rgba8(255, 250, 236);
const Color complete_colour = Color::rgba8(205, 244, 196);
const Color tick_colour = Color::rgba8(46, 170, 80);

// One icon of the bar, as the pool copies it.
GameObject* make_icon(engine::Engine&, GameObject* parent) {
  auto* rect = element(*parent, "HiddenObjectIcon", {0.5f, 0.5f}, icon_size);
  GameObject& icon_object = rect->game_object();
  auto* icon = icon_object.add_component<SV_ObjectIcon>();
  icon->objRectTransform = rect;
  auto* frame = element(icon_object, "allParent", {0.5f, 0.5f}, icon_size);
  picture(*frame, "ui_panel_rounded", icon_colour)->raycast_target = true;
  icon->allParent = &frame->game_object();
  auto* button = icon_object.add_component<ui::Button>();
  button->target_graphic = frame->game_object().get_component<ui::Image>();
  engine::Ref<SV_ObjectIcon> tapped(icon);
  button->on_click.add([tapped] {
    if (auto* i = tapped.get()) i->objTapped();
  });
  auto* art = element(icon_object, "childImg", {0.5f, 0.5f}, {130, 130}, {0, 22});
  icon->childImg = picture(*art, "", Color::white());
  icon->childImg->preserve_aspect = true;
  icon->CollectedObjectsText = label(icon_object, "CollectedObjectsText", {80, 50}, {-34, -76}, "0", 40, ink);
  label(icon_object, "Slash", {30, 50}, {0, -76}, "/", 40, ink);
  icon->TotalObjectsText = label(icon_object, "TotalObjectsText", {80, 50}, {34, -76}, "0", 40, ink);
  auto* tick = element(icon_object, "tickmark", {1, 1}, {80, 80}, {-18, -18});
  picture(*tick, "ui_tick", tick_colour);
  icon->tickmark = &tick->game_object();
  tick->game_object().set_active(false);
  auto* name_group = element(icon_object, "textParent", {0.5f, 1}, {260, 56}, {0, 34});
  icon->textParent = &name_group->game_object();
  icon->textBG = picture(*name_group, "ui_panel_rounded", Color::rgba8(20, 24, 44, 220));
  icon->nameText = label(name_group->game_object(), "nameText", {250, 50}, {}, "", 30);
  icon->setBackFalse();
  return &icon_object;
}

// The slide also swaps the up and down buttons, so a trigger fired straight at the animator (as
// the first start and the tutorial do) leaves the one that undoes it showing.
void add_slide(ui::Animator& animator, ui::RectTransform& strip, UIManagerTrove& bar,
               const std::string& trigger, float y) {
  engine::Ref<ui::RectTransform> target(&strip);
  engine::Ref<UIManagerTrove> owner(&bar);
  const bool lowered = y == bar_lowered_y;
  animator.add_trigger(
      trigger,
      [target, owner, y, lowered] {
        if (auto* s = target.get()) ui::anchor_move_y(*s, y, 0.3)->set_ease(engine::tween::Ease::OutQuad);
        if (auto* b = owner.get()) {
          set_shown(b->SVUpBtn, lowered);
          set_shown(b->SVDownBtn, !lowered);
        }
      },
      trigger);
}

void build_pool(GameObject& pool_object, GameObject& icon_pool_parent) {
  auto* pool = pool_object.add_component<ObjectPool>();
  pool->PoolContainer = &icon_pool_parent;
  pool->HiddenObj = engine::Prefab(make_icon);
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

void build_item_bar(GameObject& level_screen, UIManagerTrove& bar) {
  auto* strip = element(level_screen, "ItemBar", {0.5f, 0}, {1080, bar_height}, {0, bar_shown_y});
  picture(*strip, "ui_panel_rounded", bar_colour)->raycast_target = true;
  auto* animator = strip->game_object().add_component<ui::Animator>();
  add_slide(*animator, *strip, bar, "Down", bar_lowered_y);
  add_slide(*animator, *strip, bar, "UP", bar_shown_y);
  bar.SvAnim = animator;

  auto* view = element(strip->game_object(), "ScrollView", {0.5f, 0.5f}, {1040, 230});
  auto* scroll = view->game_object().add_component<ui::ScrollRect>();
  auto* viewport = element(view->game_object(), "Viewport", {0.5f, 0.5f}, {1040, 230});
  viewport->stretch_to_parent();
  viewport->game_object().add_component<ui::RectMask>();
  auto* content = element(viewport->game_object(), "Content", {0, 0.5f}, {0, 220});
  content->pivot = {0, 0.5f};
  auto* row = content->game_object().add_component<ui::HorizontalLayoutGroup>();
  row->spacing = 14;
  row->padding.left = row->padding.right = 14;
  row->child_alignment = ui::Alignment::MiddleLeft;
  content->game_object().add_component<ui::ContentSizeFitter>()->horizontal_fit =
      ui::ContentSizeFitter::Fit::PreferredSize;
  scroll->content = content;
  scroll->viewport = viewport;
  scroll->vertical = false;
  bar.scrollRect = scroll;
  bar._container = content;
  bar.hiddenObjectIconHolder = &content->game_object();

  auto* snapper = view->game_object().add_component<contentViewHandlerForBottomBar>();
  snapper->contentRt = content;
  snapper->_scrollRect = scroll;

  engine::Ref<UIManagerTrove> ui_ref(&bar);
  bar.SVDownBtn = &button(strip->game_object(), "SVDownBtn", {1, 1}, {120, 70}, {-80, 40}, "v",
                          Color::rgba8(90, 110, 190),
                          [ui_ref] {
                            if (auto* u = ui_ref.get()) u->DropDownTheSV();
                          })
                       ->game_object();
  bar.SVUpBtn =
      &button(strip->game_object(), "SVUpBtn", {1, 1}, {120, 70}, {-80, 40}, "^", Color::rgba8(90, 110, 190),
              [ui_ref] {
                if (auto* u = ui_ref.get()) u->UpTheSV();
              })
           ->game_object();
  bar.SVUpBtn->set_active(false);

  auto* counter =
      element(level_screen, "Counter", {0.5f, 0}, {560, 64}, {0, bar_shown_y + bar_height / 2 + 52});
  picture(*counter, "ui_bar", Color::rgba8(20, 24, 44, 210));
  auto* fill = element(counter->game_object(), "CounterFill", {0.5f, 0.5f}, {540, 44});
  auto* fill_image = picture(*fill, "ui_bar", Color::rgba8(96, 206, 110));
  fill_image->type = ui::ImageType::Filled;
  fill_image->fill_method = ui::FillMethod::Horizontal;
  fill_image->set_fill_amount(0);
  bar.Sv_FillBar = fill_image;
  bar.Sv_fillText = label(counter->game_object(), "CounterText", {540, 60}, {0, 2}, "0/0", 40);

  auto* pooled_icons = element(level_screen, "IconPool", {0.5f, 0.5f}, icon_size);
  pooled_icons->game_object().set_active(false);
  build_pool(*level_screen.engine().create("ObjectPool"), pooled_icons->game_object());
}

void build_find_feedback(GameObject& level_screen, UIManagerTrove& bar) {
  auto* layer = element(level_screen, "FindFeedback", {0.5f, 0.5f}, {1080, 1920});
  layer->stretch_to_parent();
  GameObject& root = layer->game_object();

  auto* cross = element(root, "crossImg", {0.5f, 0.5f}, {110, 110});
  picture(*cross, "ui_cross", Color::rgba8(230, 60, 60));
  cross->game_object().set_active(false);
  bar.crossImg = &cross->game_object();

  auto* popup = element(root, "InfoImage", {0.5f, 0.5f}, {420, 300});
  popup->game_object().add_component<ui::CanvasGroup>()->blocks_raycasts = false;
  picture(*popup, "ui_panel_rounded", Color::rgba8(255, 250, 236, 240));
  auto* info = popup->game_object().add_component<InfoImage>();
  auto* info_art = element(popup->game_object(), "img", {0.5f, 1}, {140, 140}, {0, -86});
  info->img = picture(*info_art, "", Color::white());
  info->img->preserve_aspect = true;
  info->Txt = label(popup->game_object(), "Txt", {400, 120}, {0, -80}, "", 38, ink);
  popup->game_object().set_active(false);
  bar.infoImg.emplace_back(info);
  bar.infoImageCount = 0;

  for (int i = 0; i < rising_coins; ++i) {
    auto* coin = element(root, "RisingCoin", {0.5f, 0.5f}, {70, 70});
    picture(*coin, "emoji_coin", Color::white());
    bar.coinCollectionAnimation.emplace_back(coin->game_object().add_component<CoinFlyAnimation>());
    coin->game_object().set_active(false);
  }
  for (int i = 0; i < flying_images; ++i) {
    auto* flyer = element(root, "FlyingImage", {0.5f, 0.5f}, {120, 120});
    auto* image = picture(*flyer, "", Color::white());
    image->preserve_aspect = true;
    auto* animated = flyer->game_object().add_component<AnimatdImage>();
    animated->myImg = image;
    bar.AnimatedImage.emplace_back(animated);
    flyer->game_object().set_active(false);
  }
  auto* gem = element(root, "FlyingGem", {0.5f, 0.5f}, {90, 90});
  picture(*gem, "emoji_gem", Color::white());
  gem->game_object().set_active(false);
  bar.FlyingGem = &gem->game_object();
}
