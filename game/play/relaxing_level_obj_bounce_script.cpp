/*
 * Makes a list of objects hop in turn when shown, then gives way to the backdrop and the home
 * button. Showing hides those two and starts the hops; nothing here ends the celebration by
 * itself, so closeMe has to be called, and its timer leads to closeMeWithDelay.
 */
#include "game/play/relaxing_level_obj_bounce_script.hpp"

#include "engine/core/transform.hpp"
#include "engine/tween/tween.hpp"

void relaxingLevelObjBounceScript::on_shown() {
  if (auto* panel = backGroundPanel.get()) panel->set_active(false);
  if (auto* home = HomeBtn.get()) home->set_active(false);
  playAnimation();
}

void relaxingLevelObjBounceScript::playAnimation() {
  // With the default gap of 0.15 s the objects start at 0.15, 0.30, 0.45 s and so on.
  tempDelay = delayInBetween;
  for (const auto& ref : objects) {
    if (auto* object = ref.get()) {
      auto& t = object->transform();
      // Two yoyo loops are one trip up and one back, so each object ends at the height it started
      // from.
      engine::tween::local_move_y(t, t.local_position.y + hop_height, durationOfEach)
          ->set_ease(animationEase)
          ->set_delay(tempDelay)
          ->set_loops(2, engine::tween::LoopType::Yoyo);
    }
    // A missing object still uses up its slot, leaving a pause in the row.
    tempDelay += delayInBetween;
  }
}

void relaxingLevelObjBounceScript::closeMe(float delay) {
  engine::Ref<relaxingLevelObjBounceScript> self(this);
  // The hidden celebration cannot run its own delay, so the wait is a plain timed call.
  engine::tween::delayed_call(delay + 0.5, [self] {
    if (auto* script = self.get()) script->closeMeWithDelay();
  });
}

void relaxingLevelObjBounceScript::closeMeWithDelay() {
  game_object().set_active(false);
  if (auto* panel = backGroundPanel.get()) panel->set_active(true);
  if (auto* home = HomeBtn.get()) home->set_active(true);
}
