/*
 * Owns the registered tweens and steps them once per frame from a hook on the Tweens phase. add
 * appends to tweens_, or to incoming_ while a step is running, and compact merges the two lists
 * afterwards. Kills only mark a tween, which stays listed until compact removes it. Calls by
 * target walk both lists and skip sequence children, which are reached through their sequence.
 */
#include <algorithm>
#include <iterator>

#include "engine/core/engine.hpp"
#include "engine/tween/tween.hpp"

namespace engine::tween {

TweenManager::TweenManager(Engine& engine) : engine_(engine) {
  // The hook captures this, so the destructor must remove it before the manager goes away.
  hook_ = engine_.phase(Phase::Tweens).add([this] {
    step(engine_.time().delta_time(), engine_.time().unscaled_delta_time());
  });
}

TweenManager::~TweenManager() {
  engine_.phase(Phase::Tweens).remove(hook_);
  // Callbacks that hold their own tween would otherwise keep it alive forever.
  for (auto& t : tweens_) t->release();
  for (auto& t : incoming_) t->release();
}

TweenPtr TweenManager::add(TweenPtr tween) {
  // A tween that already has a manager is returned unchanged, so adding it twice does not step it
  // twice.
  if (!tween || tween->manager_) return tween;
  tween->manager_ = this;
  tween->born_frame_ = engine_.time().frame_count();
  (stepping_ ? incoming_ : tweens_).push_back(tween);
  return tween;
}

void TweenManager::step(double game_dt, double real_dt) {
  const std::int64_t frame = engine_.time().frame_count();
  stepping_ = true;
  const std::size_t n = tweens_.size();
  for (std::size_t i = 0; i < n; ++i) {
    // A plain reference is enough: callbacks that add tweens during the step fill incoming_, so
    // tweens_ neither grows nor moves.
    Tween& t = *tweens_[i];
    if (t.killed_ || t.in_sequence_ || t.paused_) continue;
    // Made earlier in this same frame: it starts now but has not lived through the frame's time.
    const bool newborn = t.born_frame_ == frame;
    // Cleared so that only the first step treats it as newborn. A tween made in frame 10 before
    // this phase gets 0 now and full time in frame 11; one made during the step joins afterwards
    // and gets full time in frame 11.
    t.born_frame_ = -1;
    t.advance_guarded(newborn ? 0.0 : t.real_time_ ? real_dt : game_dt);
  }
  stepping_ = false;
  compact();
}

void TweenManager::compact() {
  std::erase_if(tweens_, [](const TweenPtr& t) {
    if (t->killed_) t->release();
    // Sequence children are stepped, found and released through their sequence.
    return t->killed_ || t->in_sequence_;
  });
  tweens_.insert(tweens_.end(), std::make_move_iterator(incoming_.begin()),
                 std::make_move_iterator(incoming_.end()));
  incoming_.clear();
}

namespace {
// Walks a list by index and holds each tween while its callbacks run: they may add tweens to the
// very list being walked.
template <class F>
void for_each_top_level(std::vector<TweenPtr>& list, F&& fn) {
  // The count is taken up front, so tweens that callbacks append to this list are not visited.
  const std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i) {
    const TweenPtr t = list[i];
    fn(t);
  }
}
}  // namespace

void TweenManager::kill_target(const void* id, bool complete) {
  // A tween without a target has a null id, so a null here would match all of those.
  if (!id) return;
  auto kill = [&](const TweenPtr& t) {
    if (t->is_active() && !t->in_sequence_) t->kill_matching(id, complete);
  };
  for_each_top_level(tweens_, kill);
  for_each_top_level(incoming_, kill);
}

void TweenManager::kill_all(bool complete) {
  auto kill = [&](const TweenPtr& t) {
    if (t->is_active() && !t->in_sequence_) t->kill(complete);
  };
  for_each_top_level(tweens_, kill);
  for_each_top_level(incoming_, kill);
}

void TweenManager::pause_target(const void* id) { set_paused_on(id, true); }
void TweenManager::play_target(const void* id) { set_paused_on(id, false); }

void TweenManager::set_paused_on(const void* id, bool paused) {
  if (!id) return;
  auto apply = [id, paused](const TweenPtr& t) {
    if (t->is_active() && !t->in_sequence_ && t->animates(id)) paused ? t->pause() : t->play();
  };
  for_each_top_level(tweens_, apply);
  for_each_top_level(incoming_, apply);
}

int TweenManager::playing_count() const {
  auto playing = [](const TweenPtr& t) { return !t->in_sequence_ && t->is_playing(); };
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), playing) +
                          std::count_if(incoming_.begin(), incoming_.end(), playing));
}

bool TweenManager::is_tweening(const void* id) const {
  if (!id) return false;
  auto on_target = [id](const TweenPtr& t) { return t->is_active() && !t->in_sequence_ && t->animates(id); };
  return std::any_of(tweens_.begin(), tweens_.end(), on_target) ||
         std::any_of(incoming_.begin(), incoming_.end(), on_target);
}

void TweenManager::set_random_source(std::function<float()> source) { random_source_ = std::move(source); }

// The built-in generator needs a nonzero state: xorshift never leaves zero, and never reaches it
// from the nonzero seed.
float TweenManager::random01() {
  if (random_source_) return std::clamp(random_source_(), 0.f, 1.f);
  // xorshift32: small, fast and the same on every machine.
  random_state_ ^= random_state_ << 13;
  random_state_ ^= random_state_ >> 17;
  random_state_ ^= random_state_ << 5;
  // The top 24 bits fit a float exactly, and dividing by the largest 24-bit value makes both 0 and
  // 1 possible.
  return static_cast<float>(random_state_ >> 8) / static_cast<float>((1u << 24) - 1);
}

}  // namespace engine::tween
