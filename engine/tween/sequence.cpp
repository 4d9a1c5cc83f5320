/*
 * Plays child tweens along one timeline, itself run as a tween. Building calls adopt a child and
 * place it in entries_, sorted by start time, stretching the duration to fit. While running,
 * apply() turns progress into a timeline position and play_pass_to() gives each child the time
 * that has passed since the last position. Ending, killing and releasing are passed on to the
 * children.
 */
#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/log.hpp"
#include "engine/tween/call_tween.hpp"
#include "engine/tween/tween.hpp"

namespace engine::tween {

// Linear, so that progress times duration is the plain timeline position.
Sequence::Sequence() : Tween(0, Ease::Linear) {}

// Claims a tween for this sequence, or refuses it and leaves the timeline unchanged. A null tween
// is refused without a log line.
bool Sequence::adopt(const TweenPtr& tween) {
  if (!tween) return false;
  if (started() || tween.get() == this || tween->in_sequence_ || tween->started_ || tween->killed_) {
    log::error("A tween can join a sequence only once, before either of them starts; it was left out");
    return false;
  }
  tween->in_sequence_ = true;
  return true;
}

// The duration only grows here, and tweens with equal start times keep the order they were added
// in.
void Sequence::place(double at, TweenPtr tween) {
  at = at > 0 ? at : 0.0;  // a negative or NaN time would break the ordering of the timeline
  set_duration(std::max(duration(), at + tween->full_length()));
  // Callbacks inserted early must run before tweens placed later but starting after them.
  auto later = std::upper_bound(entries_.begin(), entries_.end(), at,
                                [](double t, const Entry& e) { return t < e.at; });
  entries_.insert(later, Entry{at, std::move(tween)});
}

SequencePtr Sequence::append(TweenPtr tween) {
  if (adopt(tween)) {
    // Stored before place() moves the end, so join() can start beside this tween. Appending
    // lengths 2 and 1 starts the second at 2, and a joined tween starts at 2 as well.
    last_start_ = duration();
    place(last_start_, std::move(tween));
  }
  return std::static_pointer_cast<Sequence>(shared_from_this());
}

SequencePtr Sequence::join(TweenPtr tween) {
  if (adopt(tween)) place(last_start_, std::move(tween));
  return std::static_pointer_cast<Sequence>(shared_from_this());
}

SequencePtr Sequence::insert(double at, TweenPtr tween) {
  if (adopt(tween)) place(at, std::move(tween));
  return std::static_pointer_cast<Sequence>(shared_from_this());
}

// Only the duration grows, so the next append starts after the gap and a trailing gap is still
// waited out. Ignored once started.
SequencePtr Sequence::append_interval(double seconds) {
  if (!started() && seconds > 0) set_duration(duration() + seconds);
  return std::static_pointer_cast<Sequence>(shared_from_this());
}

SequencePtr Sequence::append_callback(std::function<void()> fn) {
  return insert_callback(duration(), std::move(fn));
}

SequencePtr Sequence::insert_callback(double at, std::function<void()> fn) {
  auto call = std::make_shared<CallTween>(0, std::move(fn));
  if (adopt(call)) place(at, std::move(call));
  return std::static_pointer_cast<Sequence>(shared_from_this());
}

void Sequence::play_pass_to(double position) {
  const double from = pass_position_;
  pass_position_ = position;
  // A child's callback may kill this sequence, so killed_ is checked before every child.
  for (std::size_t i = 0; i < entries_.size() && !killed_; ++i) {
    const Entry& e = entries_[i];
    // Entries are sorted, so no later one is due either. The slack lets a child start despite
    // rounding; the max() below stops that from giving it negative time.
    if (position + time_slack < e.at) break;
    // This copy keeps the child alive if a callback empties entries_ during the call.
    const TweenPtr child = e.tween;
    // A child at 1 gets 0.5 when the pass moves from 0.5 to 1.5, then 0.5 more on reaching 2.
    child->advance_guarded(std::max(0.0, position - std::max(from, e.at)));
  }
}

void Sequence::apply(double loop, double p) {
  // The old pass is finished before rewinding, so children and callbacks near its end are not
  // skipped.
  if (loop != pass_loop_) {
    // Every loop replays the timeline from the start, whatever the loop type.
    play_pass_to(duration());
    rewind_children();
    pass_loop_ = loop;
  }
  // An endless child makes the timeline endless: then the play time is the pass position.
  play_pass_to(std::isfinite(duration()) ? p * duration() : elapsed());
}

void Sequence::apply_end(double) {
  for (std::size_t i = 0; i < entries_.size() && !killed_; ++i) {
    const TweenPtr child = entries_[i].tween;
    child->complete_guarded();
  }
}

void Sequence::rewind_children() {
  // Backwards, so the earliest tween of a shared property puts back the value it found.
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
    if (!it->tween->killed_) it->tween->rewind();
  // Otherwise the next pass would measure from the old end and give the children no time.
  pass_position_ = 0;
}

void Sequence::rewind() {
  rewind_children();
  // Lets the next apply() for loop 0 play directly instead of taking it for a loop change.
  pass_loop_ = 0;
  Tween::rewind();
}

// Unlike the loops above, this does not stop when the sequence is killed: every child must end
// with it.
void Sequence::ended() {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const TweenPtr child = entries_[i].tween;
    child->end_life();
  }
}

bool Sequence::animates(const void* id) const {
  if (Tween::animates(id)) return true;
  return std::any_of(entries_.begin(), entries_.end(),
                     [id](const Entry& e) { return !e.tween->killed_ && e.tween->animates(id); });
}

// A match on the sequence's own target kills it whole. Otherwise the search goes down into the
// children, so a nested sequence may lose just some of its tweens.
void Sequence::kill_matching(const void* id, bool complete) {
  if (Tween::animates(id)) {
    kill(complete);
    return;
  }
  for (std::size_t i = 0; i < entries_.size() && !killed_; ++i) {
    const TweenPtr child = entries_[i].tween;
    child->kill_matching(id, complete);
  }
}

void Sequence::release() {
  // Children let go of their functions first, which also breaks the cycle when a callback holds
  // this sequence.
  for (auto& e : entries_) e.tween->release();
  entries_.clear();
  Tween::release();
}

}  // namespace engine::tween
