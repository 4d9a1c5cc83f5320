/*
 * Turns a running game into timed lines of plain text by comparing it, after each frame, with what
 * was seen before. Call begin once, observe after each step with the seconds played so far, and
 * end last. Scenes, game state and level progress are each followed separately through remembered
 * values, and a line is written when one of them changes. It only reads from the engine and the
 * level, so the account does not steer the game.
 */
#include "apps/run_account.hpp"

#include <fmt/format.h>

#include <functional>
#include <ostream>

#include "engine/core/engine.hpp"
#include "engine/core/probes.hpp"
#include "engine/store/settings_store.hpp"
#include "game/core/game_data.hpp"
#include "game/play/area_holder.hpp"
#include "game/play/level_manager_trove.hpp"

namespace findables {
namespace {

// The game states as a player would put them.
std::string describe_state(const std::string& state) {
  if (state == "MainMenu") return "on the home screen";
  if (state == "GamePlay") return "playing";
  if (state == "LevelComplete") return "level complete";
  if (state == "GameOver") return "the level was lost";
  // A state without a wording here is shown under its own name.
  return state;
}

// The slot is a pointer to member, so one helper serves several probes. A probe nobody has filled
// in gives an empty string instead of a call to an empty function, which would throw.
std::string probe(engine::Engine& e, std::function<std::string()> engine::Probes::*slot) {
  const auto& fn = e.service<engine::Probes>().*slot;
  return fn ? fn() : std::string();
}

// At 60 frames a second this is 15 frames.
constexpr double kMoment = 0.25;  // seconds

// A key that was never stored reads as zero, so a new player counts as not having played the
// tutorial.
int stored_int(engine::Engine& e, const char* key) {
  return e.service<engine::store::SettingsStore>().get_int(key, 0);
}

}  // namespace

void RunAccount::say(double seconds, const std::string& text) {
  out_ << fmt::format("{:6.1f} s  {}\n", seconds, text) << std::flush;
}

void RunAccount::begin(engine::Engine& e) {
  const auto& file = e.service<engine::store::SettingsStore>().file();
  const bool returning = stored_int(e, "TutorialPlayed") == 1;
  std::string where =
      file.empty() ? "progress is not kept" : "progress is kept in " + file.parent_path().string();
  say(0, fmt::format("started for {} player; {}", returning ? "a returning" : "a new", where));
}

void RunAccount::observe(engine::Engine& e, double seconds) {
  observe_scenes(e, seconds);
  observe_state(e, seconds);
  observe_level(e, seconds);
}

void RunAccount::observe_scenes(engine::Engine& e, double seconds) {
  std::set<std::string> now;
  for (const engine::Scene* scene : e.scenes().loaded()) {
    if (scene->name() == engine::SceneManager::kept_scene_name) continue;  // always there
    now.insert(scene->name());
    if (!scenes_.count(scene->name())) say(seconds, "scene " + scene->name() + " opened");
  }
  // The set is replaced, not added to, so a scene that closes and opens again later is announced
  // again.
  scenes_ = std::move(now);
}

// A state that holds for less than a moment (the home screen on the frame before a first launch
// goes straight into its level) is not worth a line.
void RunAccount::observe_state(engine::Engine& e, double seconds) {
  const std::string state = probe(e, &engine::Probes::game_state);
  // A change restarts the wait. The mode is read only here, together with the state it belongs to.
  if (state != pending_state_) {
    pending_state_ = state;
    pending_since_ = seconds;
    mode_ = probe(e, &engine::Probes::game_mode);
  }
  // A state first seen at 3.0 s is told at about 3.25 s but stamped 3.0, so its line can follow
  // one with a later time.
  if (seconds - pending_since_ >= kMoment) tell_pending_state();
}

void RunAccount::tell_pending_state() {
  // Also stops repeats: if the game leaves a state and returns to it before the other one has
  // lasted long enough, nothing is said.
  if (pending_state_.empty() || pending_state_ == state_) return;
  state_ = pending_state_;
  say(pending_since_,
      describe_state(state_) + (state_ == "GamePlay" && !mode_.empty() ? " (" + mode_ + " mode)" : ""));
}

// The level counts as started once it is armed for taps; a find is a rise of its found count, and
// the item it took is the one the last tap hit.
void RunAccount::observe_level(engine::Engine& e, double seconds) {
  LevelManagerTrove* level = LevelManagerTrove::instance;
  if (!level || !level->AreaHolderObj) return;
  AreaHolder* holder = level->AreaHolderObj.get();
  // A different holder means a different level. Until it is playing nothing is remembered, so the
  // check is made again on the next frame.
  if (level_.get() != holder) {
    if (level->gameStatus != GameStatus::PLAYING) return;
    level_ = holder;
    level_name_ = holder->game_object().name();
    // Finds made before the level was first seen become the baseline. With 3 found already, the
    // next line is for the fourth, and those 3 stay out of this run's total.
    found_ = level->totalHiddenObjectsFound;
    const std::string already = found_ > 0 ? fmt::format(", {} found before", found_) : "";
    const std::string tutorial = stored_int(e, "TutorialPlayed") == 1 ? "" : ", with the tutorial";
    say(seconds, fmt::format("level {} (number {}) started: {} items to find{}{}", level_name_,
                             GameData::GetLevelNumber(), level->maxHiddenObjectToFound, already, tutorial));
    return;
  }
  if (level->totalHiddenObjectsFound <= found_) return;
  found_ = level->totalHiddenObjectsFound;
  ++finds_this_run_;
  // The last hit object may be gone or unset, so the line falls back to a general word.
  const std::string item = level->hitobj ? level->hitobj->name() : std::string("an item");
  say(seconds, fmt::format("found {} ({} of {})", item, found_, level->maxHiddenObjectToFound));
}

void RunAccount::end(engine::Engine& e, double seconds) {
  // The second call tells a final state even if it has not yet lasted a moment; if it was already
  // told, that call does nothing.
  observe_state(e, seconds);
  tell_pending_state();
  std::string where = state_.empty() ? "" : " " + describe_state(state_);
  // The level manager may be gone by now, while the name and found count were kept here; only the
  // total needs the fallback to zero.
  if (level_) {
    where +=
        fmt::format(" in {}, {} of {} found", level_name_, found_,
                    LevelManagerTrove::instance ? LevelManagerTrove::instance->maxHiddenObjectToFound : 0);
  }
  say(seconds,
      fmt::format("stopped{}; {} found this run, {} coins", where, finds_this_run_, stored_int(e, "Coins")));
}

}  // namespace findables
