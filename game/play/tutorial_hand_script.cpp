#include "game/play/tutorial_hand_script.hpp"

#include "engine/tween/tween.hpp"
#include "game/core/prefs.hpp"
#include "game/play/level_sounds.hpp"

void TutorialHandScript::on_shown() {
  engine::GameObject* hand = ScaleObject.get();
  if (!canScaleWithScript || !hand) return;
  engine::tween::kill_target(hand);
  hand->transform().local_scale = {1.35f, 1.35f, 1.35f};
  engine::tween::scale(hand->transform(), 1.0f, 0.5)->set_ease(engine::tween::Ease::OutBack);
}

void TutorialHandScript::PlaySound() {
  if (prefs::sound_on()) level_sounds::Play("PlayLevelTutorialTapSound");
}

void TutorialHandScript::PlayZoomInSound() {
  if (prefs::sound_on()) level_sounds::Play("PlayZoomWithHandsSound");
}
