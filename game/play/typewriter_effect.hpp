#pragma once
// The first level's intro dialogue: types each line a character at a time; a tap completes the
// line being typed or moves on to the next; after the last line the box shrinks away and the
// level controller learns that the intro is over.

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/device/audio_clip.hpp"
#include "engine/device/audio_source.hpp"
#include "engine/ui/animator.hpp"
#include "engine/ui/text.hpp"

class TypewriterEffect : public engine::Component {
 public:
  std::vector<std::string> stringList;
  float typingSpeed = 0.04f;
  engine::Ref<engine::ui::Text> uiText;
  int currentIndex = 0;
  bool isTyping = false;
  engine::Ref<engine::GameObject> BG;
  std::vector<engine::AudioClipPtr> typingSounds;
  engine::Ref<engine::AudioSource> typingAudioSource;
  // Played (their "Play" trigger) when the last line is done.
  std::vector<engine::Ref<engine::ui::Animator>> plushpaltutoff;
  bool first = false;

  void startPlayingEff();
  void tabbtn();
  void StartTyping(const std::string& textToType);
  void StopTyping();
  void ShowNextString();
  void disableMyScript(double time);
  void StopdisableMyScriptCor();

 protected:
  void on_first_frame() override;

 private:
  engine::Routine TypeText(std::string textToType);
  engine::Routine DisableAfter(double time);
  void play_typing_sound();
  bool line_complete() const;

  engine::RoutineId typing_;
  engine::RoutineId closing_;
  engine::RoutineId advancing_;
};
