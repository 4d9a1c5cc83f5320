/*
 * Runs a dialogue as a chain of routines over stringList, with currentIndex naming the line on
 * show. startPlayingEff types the current line, and a line that finishes by itself waits for a
 * tap. A tap through tabbtn either fills in the line being typed, after which the next one follows
 * on its own, or moves on from a finished one. Past the last line the box shrinks and the object
 * switches itself off. Typing, moving on and closing have separate routine ids, so one can be
 * stopped without the others.
 */
#include "game/play/typewriter_effect.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/device/random.hpp"
#include "engine/tween/tween.hpp"
#include "game/core/prefs.hpp"
#include "game/play/level_manager_trove.hpp"

namespace {

// The length of the UTF-8 sequence that starts with `lead`, so a character is never split.
std::size_t sequence_length(unsigned char lead) {
  // Tested from the highest lead byte down, because 0xF0 would also pass the lower bounds. The
  // lead byte 0xC3 fails the first two tests and gives 2.
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

void TypewriterEffect::on_first_frame() {
  if (!typingAudioSource) typingAudioSource = game_object().get_component<engine::AudioSource>();
}

void TypewriterEffect::startPlayingEff() {
  if (auto* box = BG.get()) box->set_active(true);
  engine::log::error("trye");
  if (currentIndex >= 0 && currentIndex < static_cast<int>(stringList.size()))
    StartTyping(stringList[static_cast<std::size_t>(currentIndex)]);
}

void TypewriterEffect::StartTyping(const std::string& textToType) {
  // One line at a time: a line started while another is typed replaces it.
  if (typing_) stop_routine(typing_);
  typing_ = start_routine(TypeText(textToType));
}

// The text is taken by value because the routine lives on across its waits, when a caller's
// reference may no longer be valid.
engine::Routine TypewriterEffect::TypeText(std::string textToType) {
  if (!first) {
    // Set before the wait, so a line started during the lead-in does not wait again.
    first = true;
    co_await engine::wait_seconds(2.5);
  }
  isTyping = true;
  if (auto* text = uiText.get()) text->text.clear();
  for (std::size_t i = 0; i < textToType.size();) {
    const std::size_t n =
        std::min(sequence_length(static_cast<unsigned char>(textToType[i])), textToType.size() - i);
    if (auto* text = uiText.get()) text->text.append(textToType, i, n);
    i += n;
    play_typing_sound();
    co_await engine::wait_seconds(typingSpeed);
  }
  isTyping = false;
}

void TypewriterEffect::play_typing_sound() {
  if (typingSounds.empty() || !prefs::sound_on()) return;
  auto* source = typingAudioSource.get();
  if (!source) return;
  const std::size_t pick = engine().service<engine::Random>().index(typingSounds.size());
  source->play_one_shot(typingSounds[pick]);
}

bool TypewriterEffect::line_complete() const {
  const auto* text = uiText.get();
  if (!text || currentIndex < 0 || currentIndex >= static_cast<int>(stringList.size())) return false;
  return text->text == stringList[static_cast<std::size_t>(currentIndex)];
}

// During the first line's lead-in nothing is typed yet, so a tap there is not taken as a skip.
void TypewriterEffect::tabbtn() {
  if (isTyping)
    StopTyping();
  else if (line_complete())
    ShowNextString();
}

void TypewriterEffect::StopTyping() {
  if (typing_) stop_routine(typing_);
  typing_ = {};
  if (auto* text = uiText.get();
      text && currentIndex >= 0 && currentIndex < static_cast<int>(stringList.size()))
    text->text = stringList[static_cast<std::size_t>(currentIndex)];
  isTyping = false;
  if (advancing_) stop_routine(advancing_);
  advancing_ = invoke_after(0.3, [this] {
    // Cleared first, so ShowNextString does not try to stop the routine that is calling it.
    advancing_ = {};
    ShowNextString();
  });
}

void TypewriterEffect::ShowNextString() {
  // A tap that moves on early stands in for the pending move, which would skip a line.
  if (advancing_) stop_routine(advancing_);
  advancing_ = {};
  currentIndex += 1;
  if (currentIndex < static_cast<int>(stringList.size())) {
    StartTyping(stringList[static_cast<std::size_t>(currentIndex)]);
    return;
  }
  for (const auto& animation : plushpaltutoff)
    if (auto* a = animation.get()) a->set_trigger("Play");
  if (auto* box = BG.get())
    engine::tween::scale(box->transform(), 0.0f, 2)->set_ease(engine::tween::Ease::InOutBack);
  // The same two seconds as the shrink above, so the object goes off as the box reaches zero size.
  disableMyScript(2);
}

void TypewriterEffect::disableMyScript(double time) {
  StopdisableMyScriptCor();
  // The controller is told at once, not after the delay.
  if (auto* controller = LevelManagerTrove::instance.get()) controller->isPlushpalIntroComplete = true;
  closing_ = start_routine(DisableAfter(time));
}

void TypewriterEffect::StopdisableMyScriptCor() {
  if (closing_) stop_routine(closing_);
  closing_ = {};
}

engine::Routine TypewriterEffect::DisableAfter(double time) {
  co_await engine::wait_seconds(time);
  closing_ = {};
  game_object().set_active(false);
}
