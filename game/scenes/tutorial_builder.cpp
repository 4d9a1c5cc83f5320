#include "game/scenes/tutorial_builder.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "engine/device/audio_source.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "game/play/tutorial_hand_script.hpp"
#include "game/play/tutorial_views.hpp"
#include "game/play/typewriter_effect.hpp"
#include "game/play/ui_manager_trove.hpp"
#include "game/scenes/home_builder_widgets.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace tween = engine::tween;
namespace ui = engine::ui;
using namespace home_widgets;

const Color tutorial_ink = Color::rgba8(44, 40, 70);

const char* const intro_lines[] = {
    "Hi there! I'm Pal, and this is my toy room.",
    "My toys are hiding everywhere. Can you help me find them?",
    "Tap an item in the scene to collect it. Let's start!",
};

// A speech bubble: a rounded panel with a line of text.
GameObject* bubble(GameObject& parent, const std::string& name, Vec2 position, Vec2 size,
                   const std::string& text) {
  auto* rect = element(parent, name, {0.5f, 0.5f}, size, position);
  image(rect, Color::rgba8(255, 255, 255, 240), "ui_panel_rounded")->raycast_target = false;
  label(rect->game_object(), "Text", {0.5f, 0.5f}, size - Vec2{60, 30}, {}, text, 46, tutorial_ink)->bold =
      true;
  return &rect->game_object();
}

ui::Image* hand(GameObject& parent, const std::string& name, Vec2 position, float turn = 0) {
  auto* img = picture(parent, name, {0.5f, 0.5f}, {170, 170}, position, "ui_hand");
  img->transform().local_euler.z = turn;
  return img;
}

void build_views(TutorialViews& views, GameObject& panel) {
  auto* logo_rect = element(panel, "TutorialLogo", {0.5f, 0.5f}, {700, 220}, {0, 420});
  views.tutorialLogo = image(logo_rect, Color::rgba8(255, 176, 56), "ui_panel_rounded");
  views.tutorialLogo->raycast_target = false;
  label(logo_rect->game_object(), "Title", {0.5f, 0.5f}, {640, 160}, {}, "Findables", 90)->bold = true;

  // The first item sits at the middle of the view when the camera has landed on area 0.
  GameObject* info =
      bubble(panel, "TutInfoGp", {0, 400}, {740, 190}, "Tap the toy in the light to collect it!");
  info->transform().local_scale = {0, 0, 0};
  info->set_active(false);
  views.TutInfoGp = info;

  auto* hand_rect = element(panel, "TutInfoGpHand", {0.5f, 0.5f}, {170, 170}, {100, -150});
  GameObject& hand_root = hand_rect->game_object();
  hand_root.transform().local_scale = {0, 0, 0};
  auto* pointer = hand(hand_root, "Hand", {}, 20);
  auto* pulse = hand_root.add_component<TutorialHandScript>();
  pulse->ScaleObject = &pointer->game_object();
  // The hand taps towards the item over and over, with the tap sound as its finger lands.
  auto* tapping = hand_root.add_component<ui::Animator>();
  ui::AnimationClip tap;
  tap.duration = 1.2f;
  tap.loop = true;
  tap.tracks.push_back(
      {"Hand", ui::ClipProperty::AnchoredPosition, {{0, {0, 0}}, {0.4f, {-16, 16}}, {0.8f, {0, 0}}}});
  tap.events.push_back({0.4f, "Tap"});
  tapping->add_state("Tap", tap);
  engine::Ref<TutorialHandScript> hand_script(pulse);
  tapping->clip_event.add([hand_script](const std::string&) {
    if (hand_script) hand_script->PlaySound();
  });
  tapping->play("Tap");
  hand_root.set_active(false);
  views.TutInfoGpHand = &hand_root;

  GameObject* bar_info = bubble(panel, "TutInfoBar", {0, -400}, {860, 190},
                                "Every item you find is ticked off in the bar below.");
  bar_info->set_active(false);
  views.TutInfoBar = bar_info;

  auto* zoom_root = element(panel, "ZoomTutorial", {0.5f, 0.5f}, {1080, 1920});
  auto* zoom_rect = element(zoom_root->game_object(), "ZoomTutorialPanel", {0.5f, 0.5f}, {1080, 1920});
  auto* animator = zoom_rect->game_object().add_component<ui::Animator>();
  views.zoomTutorialPanel = animator;
  GameObject& zoom = zoom_rect->game_object();
  views.zoomTutorialLeftHand = hand(zoom, "LeftHand", {-90, -90}, 45);
  views.zoomTutorialRightHand = hand(zoom, "RightHand", {90, 90}, -135);
  auto* info_rect = element(zoom, "ZoomInfo", {0.5f, 0.5f}, {860, 190}, {0, 420});
  views.zoomTutorialInfoImage = image(info_rect, Color::rgba8(255, 255, 255, 240), "ui_panel_rounded");
  views.zoomTutorialInfoImage->raycast_target = false;
  label(info_rect->game_object(), "Text", {0.5f, 0.5f}, {800, 160}, {}, "Pinch with two fingers to zoom", 46,
        tutorial_ink)
      ->bold = true;
  engine::Ref<ui::Image> left = views.zoomTutorialLeftHand, right = views.zoomTutorialRightHand;
  auto spread = [left, right](float distance) {
    for (auto [h, sign] : {std::pair{left, -1.0f}, std::pair{right, 1.0f}})
      if (auto* img = h.get())
        ui::anchor_move(*img->game_object().get_component<ui::RectTransform>(), Vec2{sign, sign} * distance,
                        1.2)
            ->set_ease(tween::Ease::InOutQuad);
  };
  animator->add_trigger("ZoomIn", [spread] { spread(260); });
  animator->add_trigger("ZoomOut", [spread] { spread(90); });
  zoom_root->game_object().set_active(false);
}

GameObject* build_intro(GameObject& canvas) {
  auto* root = element(canvas, "IntroDialogue", {0.5f, 0.5f}, {1080, 1920});
  GameObject& dialogue = root->game_object();
  auto* typer = dialogue.add_component<TypewriterEffect>();
  dialogue.add_component<engine::AudioSource>();
  for (const char* line : intro_lines) typer->stringList.push_back(line);
  // The key click of the shipped sounds; a run without decoded sounds knows it by name only.
  auto& clips = engine::Engine::current().service<engine::AudioClipLibrary>();
  engine::AudioClipPtr key = clips.get("typing");
  typer->typingSounds.push_back(key ? key : clips.add({"typing", 0.05}));

  // The dimmed screen takes every tap while the dialogue shows.
  auto* backdrop = element(dialogue, "BG", {0.5f, 0.5f}, {1080, 1920});
  image(backdrop, Color::rgba8(10, 10, 30, 150));
  engine::Ref<TypewriterEffect> ref(typer);
  backdrop->game_object().add_component<ui::Button>()->on_click.add([ref] {
    if (ref) ref->tabbtn();
  });
  typer->BG = &backdrop->game_object();

  auto* pal = picture(backdrop->game_object(), "Pal", {0.5f, 0}, {300, 300}, {-330, 760}, "emoji_teddy");
  auto* hop = pal->game_object().add_component<ui::Animator>();
  engine::Ref<ui::Image> pal_ref(pal);
  hop->add_trigger("Play", [pal_ref] {
    if (auto* p = pal_ref.get())
      ui::anchor_move_y(*p->game_object().get_component<ui::RectTransform>(), 1200, 1.2)
          ->set_ease(tween::Ease::InBack);
  });
  typer->plushpaltutoff.push_back(hop);

  auto* box = element(backdrop->game_object(), "Box", {0.5f, 0}, {980, 380}, {0, 420});
  image(box, Color::rgba8(255, 250, 240), "ui_panel_rounded")->raycast_target = false;
  typer->uiText = label(box->game_object(), "Line", {0.5f, 0.5f}, {900, 300}, {}, "", 52, tutorial_ink,
                        ui::Alignment::UpperLeft);
  label(box->game_object(), "TapHint", {1, 0}, {300, 50}, {-170, 36}, "Tap to continue", 32,
        Color::rgba8(150, 140, 170), ui::Alignment::MiddleRight);
  backdrop->game_object().set_active(false);
  return &dialogue;
}

}  // namespace

GameObject* build_tutorial_views(UIManagerTrove& ui_manager) {
  // The views are reached from the start of the sequence, before the panel is first shown.
  auto* views = ui_manager.game_object().add_component<TutorialViews>();
  if (GameObject* panel = ui_manager.TutorialPanel.get()) {
    build_views(*views, *panel);
    if (GameObject* home = ui_manager.LowerBarButton.get())
      views->HomeBtnInGP = home->get_component<ui::Button>();
  }
  return build_intro(ui_manager.game_object());
}
