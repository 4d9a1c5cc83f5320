/*
 * Builds the first-level tutorial in two parts: the views inside the level screen's tutorial
 * panel, and a typed dialogue laid over the canvas. Nothing is sequenced here; the code makes the
 * objects, leaves nearly all of them hidden, and stores pointers to them in TutorialViews and
 * TypewriterEffect, which other code drives. Motion is prepared as a looping clip for the tapping
 * hand and as named animator triggers that start tweens. Callbacks hold Refs and test them before
 * use, because the objects they reach may be gone when they fire.
 */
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
#include "game/scenes/kit/dim_behind.hpp"
#include "game/scenes/kit/kit.hpp"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace tween = engine::tween;
namespace ui = engine::ui;


// build_intro hands every line to the typer in this order, so lines can be added or removed here
// alone.
const char* const intro_lines[] = {
    "Hi there! I'm Pal, and this is my toy room.",
    "My toys are hiding everywhere. Can you help me find them?",
    "Tap an item in the scene to collect it. Let's start!",
};

// A speech bubble: a rounded panel with a line of text.
GameObject* bubble(GameObject& parent, const std::string& name, Vec2 position, Vec2 size,
                   const std::string& text) {
  // Taps pass through the bubble, since it can lie over the scene in which the player is asked to
  // tap a toy. The panel's Image matters too: build_views fetches it for the zoom hint.
  auto* rect = kit::panel(parent, name,
                          {.place = {.size = size, .position = position}, .color = Color::rgba8(255, 255, 255, 240),
                           .catches_taps = false});
  kit::label(rect->game_object(), "Text",
             {.place = kit::fill(24), .text = text, .font_size = 46, .bold = true, .shrink_to_fit = true});
  return &rect->game_object();
}

constexpr Vec2 hand_size{170, 170};

// The turn is an angle about z. The zoom hands use 45 and -135, half a turn apart, so they point
// in opposite directions along one diagonal.
ui::Image* hand(GameObject& parent, const std::string& name, Vec2 position, float turn = 0) {
  auto* img = kit::picture(parent, name, {.place = {.size = hand_size, .position = position}, .sprite = "ui_hand"});
  img->transform().local_euler.z = turn;
  return img;
}

void build_views(TutorialViews& views, GameObject& panel) {
  auto* logo_rect = kit::panel(panel, "TutorialLogo",
                               {.place = {.size = {700, 220}, .position = {0, 420}}, .color = kit::theme::primary,
                                .catches_taps = false});
  views.tutorialLogo = logo_rect->game_object().get_component<ui::Image>();
  kit::label(logo_rect->game_object(), "Title",
             {.place = kit::fill(30), .text = "Findables", .font_size = 90, .color = Color::white(), .bold = true});

  // The first item sits at the middle of the view when the camera has landed on area 0.
  GameObject* info =
      bubble(panel, "TutInfoGp", {0, 400}, {740, 190}, "Tap the toy in the light to collect it!");
  // The bubble is both inactive and scaled to zero, so activating it is not enough: its scale must
  // also be raised before it can be seen. The hand's root below starts the same way, while
  // TutInfoBar keeps its full scale and needs only activation.
  info->transform().local_scale = {0, 0, 0};
  info->set_active(false);
  views.TutInfoGp = info;

  auto* hand_rect = kit::element(panel, "TutInfoGpHand", {.size = hand_size, .position = {100, -150}});
  GameObject& hand_root = hand_rect->game_object();
  hand_root.transform().local_scale = {0, 0, 0};
  // The root carries the position and the zero start scale, and the child carries the turn and the
  // tapping motion, so the two do not overwrite each other. The clip's keys are positions of the
  // child around (0, 0); to move the hand elsewhere, move the root.
  auto* pointer = hand(hand_root, "Hand", {}, 20);
  auto* pulse = hand_root.add_component<TutorialHandScript>();
  pulse->ScaleObject = &pointer->game_object();
  // The hand taps towards the item over and over, with the tap sound as its finger lands.
  auto* tapping = hand_root.add_component<ui::Animator>();
  ui::AnimationClip tap;
  tap.duration = 1.2f;
  tap.loop = true;
  // The hand goes from rest to (-16, 16) at 0.4 s, is back at 0.8 s and rests until the loop
  // restarts at 1.2 s. The event below must keep the time of the middle key, or the sound drifts
  // away from the tap.
  tap.tracks.push_back(
      {"Hand", ui::ClipProperty::AnchoredPosition, {{0, {0, 0}}, {0.4f, {-16, 16}}, {0.8f, {0, 0}}}});
  tap.events.push_back({0.4f, "Tap"});
  tapping->add_state("Tap", tap);
  engine::Ref<TutorialHandScript> hand_script(pulse);
  // The event's name is ignored, so any further event added to the clip would play the tap sound
  // as well.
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

  // The outer object is the one switched off at the end. The inner panel with the animator stays
  // active in itself and appears when its parent does.
  auto* zoom_root = kit::element(panel, "ZoomTutorial", {.size = kit::screen});
  auto* zoom_rect = kit::element(zoom_root->game_object(), "ZoomTutorialPanel", kit::fill());
  auto* animator = zoom_rect->game_object().add_component<ui::Animator>();
  views.zoomTutorialPanel = animator;
  GameObject& zoom = zoom_rect->game_object();
  views.zoomTutorialLeftHand = hand(zoom, "LeftHand", {-90, -90}, 45);
  views.zoomTutorialRightHand = hand(zoom, "RightHand", {90, 90}, -135);
  GameObject* info_rect = bubble(zoom, "ZoomInfo", {0, 420}, {860, 190}, "Pinch with two fingers to zoom");
  views.zoomTutorialInfoImage = info_rect->get_component<ui::Image>();
  engine::Ref<ui::Image> left = views.zoomTutorialLeftHand, right = views.zoomTutorialRightHand;
  // Both hands move along the diagonal to a fixed place, not by a step, so repeated triggers do
  // not add up. ZoomIn with 260 sends the left hand to (-260, -260) and the right one to (260,
  // 260); ZoomOut with 90 returns them to where they were built.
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

// The typer sits on the outer dialogue object, which stays active, while only its BG child is
// hidden. It can therefore run before the box is shown and after it has gone.
GameObject* build_intro(GameObject& canvas) {
  auto* root = kit::element(canvas, "IntroDialogue", kit::fill());
  GameObject& dialogue = root->game_object();
  auto* typer = dialogue.add_component<TypewriterEffect>();
  dialogue.add_component<engine::AudioSource>();
  for (const char* line : intro_lines) typer->stringList.push_back(line);
  // The key click of the shipped sounds; a run without decoded sounds knows it by name only.
  auto& clips = engine::Engine::current().service<engine::AudioClipLibrary>();
  engine::AudioClipPtr key = clips.get("typing");
  typer->typingSounds.push_back(key ? key : clips.add({"typing", 0.05}));

  // The dimmed screen stays whole while the box shrinks away; the clear layer over it takes
  // every tap while the dialogue shows.
  auto* dim = kit::backdrop(dialogue, "Dim", {.color = Color::rgba8(10, 10, 30), .catches_taps = false});
  // BG is added after Dim so that it lies on top. Pal and the text box are its children and shrink
  // with it, whereas Dim is a sibling and keeps its size.
  auto* backdrop = kit::backdrop(dialogue, "BG", {.color = Color::clear()});
  auto* fade = dim->game_object().add_component<kit::DimBehind>();
  fade->dialog = &backdrop->game_object();
  // About 0.59. Dim's own colour is given without an alpha, and the wanted opacity is handed to
  // DimBehind.
  fade->alpha = 150 / 255.f;
  engine::Ref<TypewriterEffect> ref(typer);
  backdrop->game_object().add_component<ui::Button>()->on_click.add([ref] {
    if (ref) ref->tabbtn();
  });
  typer->BG = &backdrop->game_object();

  auto* pal = kit::picture(backdrop->game_object(), "Pal",
                           {.place = {.anchor = kit::at::bottom, .size = {300, 300}, .position = {-330, 760}},
                            .sprite = "emoji_teddy"});
  auto* hop = pal->game_object().add_component<ui::Animator>();
  engine::Ref<ui::Image> pal_ref(pal);
  // Pal leaves from y = 760 and ends at 1200, a rise of 440 in 1.2 s. InBack first pulls him
  // slightly down, like a crouch before the jump.
  hop->add_trigger("Play", [pal_ref] {
    if (auto* p = pal_ref.get())
      ui::anchor_move_y(*p->game_object().get_component<ui::RectTransform>(), 1200, 1.2)
          ->set_ease(tween::Ease::InBack);
  });
  typer->plushpaltutoff.push_back(hop);

  // The box lets taps through, so a tap on the text reaches the button on BG like a tap anywhere
  // else.
  auto* box = kit::panel(backdrop->game_object(), "Box",
                         {.place = {.anchor = kit::at::bottom, .size = {980, 380}, .position = {0, 420}},
                          .color = Color::rgba8(255, 250, 240),
                          .catches_taps = false});
  typer->uiText = kit::label(box->game_object(), "Line",
                             {.place = kit::fill(40), .font_size = 52, .align = ui::Alignment::UpperLeft});
  kit::label(box->game_object(), "TapHint",
             {.place = {.anchor = kit::at::bottom_right, .size = {300, 50}, .position = {-170, 36}},
              .text = "Tap to continue",
              .font_size = kit::theme::caption_size,
              .color = kit::theme::ink_soft,
              .align = ui::Alignment::MiddleRight});
  backdrop->game_object().set_active(false);
  return &dialogue;
}

}  // namespace

GameObject* build_tutorial_views(UIManagerTrove& ui_manager) {
  // The views are reached from the start of the sequence, before the panel is first shown.
  auto* views = ui_manager.game_object().add_component<TutorialViews>();
  // Without a tutorial panel the TutorialViews component still exists, but its fields stay unset,
  // the home button included. The intro is built in either case, and last, so that it lies above
  // what the canvas already holds.
  if (GameObject* panel = ui_manager.TutorialPanel.get()) {
    build_views(*views, *panel);
    if (GameObject* home = ui_manager.LowerBarButton.get())
      views->HomeBtnInGP = home->get_component<ui::Button>();
  }
  return build_intro(ui_manager.game_object());
}
