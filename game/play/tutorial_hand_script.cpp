/*
 * Pops a hand in by shrinking it from an enlarged size to normal each time it is shown, and plays
 * two cues when sound is on.
 */
#include "game/play/tutorial_hand_script.hpp"

#include "engine/tween/tween.hpp"
#include "game/core/prefs.hpp"
#include "game/shell/sounds_manager.hpp"

void TutorialHandScript::on_shown() {
  engine::GameObject* hand = ScaleObject.get();
  if (!canScaleWithScript || !hand) return;
  // Meant to stop a pop left from an earlier showing, so that two tweens do not write the scale at
  // once.
  engine::tween::kill_target(hand);
  hand->transform().local_scale = {1.35f, 1.35f, 1.35f};
  engine::tween::scale(hand->transform(), 1.0f, 0.5)->set_ease(engine::tween::Ease::OutBack);
}

void TutorialHandScript::PlaySound() {
  if (prefs::sound_on()) SoundsManager::Instance().PlayLevelTutorialTapSound(SoundsManager::Instance().AS.get());
}

void TutorialHandScript::PlayZoomInSound() {
  if (prefs::sound_on()) SoundsManager::Instance().PlayZoomWithHandsSound(SoundsManager::Instance().AS.get());
}
