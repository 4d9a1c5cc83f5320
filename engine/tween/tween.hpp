#pragma once
// Value animations. A tween drives one value from where it is when the tween starts (after its
// delay) to an end value over a duration, shaped by an easing curve, optionally looping. Tweens run
// in game time by default, so a time scale of 0 freezes them; real-time tweens keep going.
//
//   tween::scale(popup.transform(), 1.f, 0.35)->set_ease(tween::Ease::OutBack)->on_complete(show_text);
//   tween::rotate(wheel.transform(), 360, 2, tween::RotateMode::LocalAxisAdd)
//       ->set_ease(tween::Ease::Linear)->set_loops(-1, tween::LoopType::Incremental);
//   tween::kill_target(&popup);  // stops everything animating that object
//
// The TweenManager service steps every tween in the frame's tween phase. Callbacks may create and
// kill tweens freely; an exception thrown by a callback is logged and kills only that tween.

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/tween/ease.hpp"

namespace engine {
class Engine;
class Transform;
}  // namespace engine

namespace engine::tween {

// Restart jumps back to the start each loop; Yoyo plays forward then backward (each direction is
// one loop); Incremental adds the change again on every loop.
enum class LoopType { Restart, Yoyo, Incremental };

// How rotate() reads its end angle. Fast turns the short way round; FastBeyond360 goes to the end
// angle literally (720 from 0 spins twice); LocalAxisAdd treats the end as an amount to add, which
// is what endless incremental spins want.
enum class RotateMode { Fast, FastBeyond360, LocalAxisAdd, Incremental = LocalAxisAdd };

// What a tween animates. The id groups tweens for kill_target()/is_tweening(); the alive flag, when
// there is one, lets a tween stop silently once its object is destroyed.
struct Target {
  const void* id = nullptr;
  std::shared_ptr<bool> alive;

  Target() = default;
  Target(std::nullptr_t) {}
  // A plain id with no liveness: the caller guarantees the value outlives the tween.
  Target(const void* plain_id) : id(plain_id) {}
  template <class T>
  requires std::is_base_of_v<Tracked, T> Target(const T& object) : id(&object), alive(object.alive_flag()) {}
  template <class T>
  requires std::is_base_of_v<Tracked, T> Target(const T* object)
      : id(object), alive(object ? object->alive_flag() : nullptr) {}

  bool is_alive() const { return !alive || *alive; }
};

// What a tween eases with unless told otherwise: a quick start that settles gently.
inline constexpr Ease default_ease = Ease::OutQuad;

class Tween;
class Sequence;
class TweenManager;
using TweenPtr = std::shared_ptr<Tween>;
using SequencePtr = std::shared_ptr<Sequence>;

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // Setters chain: move(t, end, 0.5)->set_ease(Ease::OutBack)->on_complete(fn).
  TweenPtr set_ease(Ease ease);
  TweenPtr set_delay(double seconds);
  // count -1 loops forever; 0 and 1 both play once.
  TweenPtr set_loops(int count, LoopType type = LoopType::Restart);
  // Real-time tweens advance by unscaled frame time and ignore the time scale.
  TweenPtr set_real_time(bool real_time = true);
  // The end value becomes an offset from the start value (read when the tween starts).
  TweenPtr set_relative(bool relative = true);
  TweenPtr set_target(Target target);
  TweenPtr on_start(std::function<void()> fn);     // once, when the delay is over
  TweenPtr on_update(std::function<void()> fn);    // every frame the value changes
  TweenPtr on_complete(std::function<void()> fn);  // once, after the last loop
  TweenPtr on_kill(std::function<void()> fn);      // once, when it ends for any reason but a lost target

  TweenPtr pause();
  TweenPtr play();
  // complete=true jumps to the end value (the end of the current loop for endless tweens) and runs
  // on_complete first.
  void kill(bool complete = false);
  // Plays again from the start value captured the first time, delay included.
  void restart();

  bool is_active() const { return !killed_; }
  bool is_playing() const { return !killed_ && !paused_ && !completed_; }
  bool is_paused() const { return paused_; }
  bool is_complete() const { return completed_; }
  // Seconds played after the delay, all loops together.
  double elapsed() const;
  // One loop.
  double duration() const { return duration_; }
  double delay() const { return delay_; }
  int loops() const { return loops_; }
  LoopType loop_type() const { return loop_type_; }
  Ease ease() const { return ease_; }
  bool real_time() const { return real_time_; }
  bool relative() const { return relative_; }
  const Target& target() const { return target_; }

 protected:
  // Sums of frame times land a hair short of round durations (60 × 1/60 < 1 in binary); without
  // slack a one-second tween would need a 61st frame, and a callback placed at 0.1 s a 7th.
  static constexpr double time_slack = 1e-9;

  // Kinds with a natural curve of their own pass it here: the chaining setters need the tween to
  // be owned already, which it is not while it is being built.
  explicit Tween(double duration, Ease ease = default_ease);

  // Reads the start value (and resolves relative ends); called once, when the delay is over.
  virtual void capture_start() {}
  // Shows the value at raw progress `p` in [0, 1] of loop number `loop` (0-based).
  virtual void apply(double loop, double p) = 0;
  // Shows the final value; by default the end of loop `loop`.
  virtual void apply_end(double loop) { apply(loop, 1.0); }
  // Back to the beginning with the captured start value kept.
  virtual void rewind();
  // The tween has ended for good (completed or killed).
  virtual void ended() {}
  virtual bool animates(const void* id) const { return target_.id == id; }
  virtual void kill_matching(const void* id, bool complete);
  // Drops the callbacks (and whatever they keep alive) once the tween is out of every list.
  virtual void release();

  // Progress after yoyo direction and easing: what value tweens interpolate with.
  float shaped(double loop, double p) const;
  bool started() const { return started_; }
  TweenManager* manager() const { return manager_; }
  void set_duration(double seconds) { duration_ = seconds; }
  // A looping tween's full length: delay plus every loop (infinite for endless tweens).
  double full_length() const;

 private:
  friend class TweenManager;
  friend class Sequence;

  TweenPtr self() { return shared_from_this(); }
  // Advances by `dt` seconds; a callback's exception is logged and kills this tween.
  void advance_guarded(double dt);
  void advance(double dt);
  // Jumps to the end (starting first if still delayed) without ending the tween's life.
  void complete_guarded();
  void begin();
  void show_time(double play_time);
  void finish();
  void end_life();
  double current_loop() const;
  void fail(const char* what);

  Target target_;
  TweenManager* manager_ = nullptr;
  double duration_ = 0;
  double delay_ = 0;
  double position_ = 0;  // seconds since the tween was created or restarted, delay included
  int loops_ = 1;
  LoopType loop_type_ = LoopType::Restart;
  Ease ease_ = default_ease;
  std::int64_t born_frame_ = -1;
  bool real_time_ = false;
  bool relative_ = false;
  bool paused_ = false;
  bool started_ = false;
  bool completed_ = false;
  bool killed_ = false;
  bool in_sequence_ = false;
  std::function<void()> on_start_, on_update_, on_complete_, on_kill_;
};

// Tweens and callbacks placed on one timeline: pop a panel in, wait, then fade it. Children are
// driven by the sequence (their own real-time flags are ignored); a looping sequence replays from
// the start whatever the loop type.
class Sequence : public Tween {
 public:
  // After everything placed so far.
  SequencePtr append(TweenPtr tween);
  // Alongside the tween appended last.
  SequencePtr join(TweenPtr tween);
  // At `at` seconds from the sequence's start.
  SequencePtr insert(double at, TweenPtr tween);
  SequencePtr append_interval(double seconds);
  SequencePtr append_callback(std::function<void()> fn);
  SequencePtr insert_callback(double at, std::function<void()> fn);

  Sequence();  // use tween::sequence()

 protected:
  void apply(double loop, double p) override;
  void apply_end(double loop) override;
  void rewind() override;
  void ended() override;
  bool animates(const void* id) const override;
  void kill_matching(const void* id, bool complete) override;
  void release() override;

 private:
  struct Entry {
    double at;
    TweenPtr tween;
  };
  bool adopt(const TweenPtr& tween);
  void place(double at, TweenPtr tween);
  void play_pass_to(double position);
  void rewind_children();

  std::vector<Entry> entries_;  // ordered by start time
  double last_start_ = 0;       // where the tween appended last begins
  double pass_position_ = 0;
  double pass_loop_ = 0;
};

// The service that steps every tween: engine.service<tween::TweenManager>().
class TweenManager {
 public:
  explicit TweenManager(Engine& engine);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // Registers a freshly made tween; the factories below do this.
  TweenPtr add(TweenPtr tween);
  // One frame: game tweens advance by game_dt, real-time tweens by real_dt. The frame loop calls it
  // with the engine's delta times.
  void step(double game_dt, double real_dt);

  void kill_target(const void* id, bool complete = false);
  void kill_all(bool complete = false);
  // Holds or resumes every running tween of the target (a sequence holding one counts whole).
  void pause_target(const void* id);
  void play_target(const void* id);
  int playing_count() const;
  bool is_tweening(const void* id) const;
  std::size_t size() const { return tweens_.size() + incoming_.size(); }

  // Shakes draw their offsets from here: a uniform number in [0, 1]. Defaults to a private
  // generator seeded with a constant so runs repeat; the game wires its own seeded generator.
  void set_random_source(std::function<float()> source);
  float random01();

 private:
  void compact();
  void set_paused_on(const void* id, bool paused);

  Engine& engine_;
  Event<>::Id hook_ = 0;
  std::vector<TweenPtr> tweens_;
  std::vector<TweenPtr> incoming_;  // made while stepping; joins after the step
  bool stepping_ = false;
  std::function<float()> random_source_;
  std::uint32_t random_state_ = 0x9E3779B9u;
};

// ---- factories: all use Engine::current() ----

TweenPtr to(Target target, std::function<float()> get, std::function<void(float)> set, float end,
            double duration);
TweenPtr to(Target target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
            double duration);
TweenPtr to(Target target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
            double duration);
TweenPtr to(Target target, std::function<Color()> get, std::function<void(Color)> set, Color end,
            double duration);
// The alpha of a colour alone: the other channels are read back every frame, so a tint changed by
// something else during the fade is kept. Widgets and sprites build their fades on this.
TweenPtr fade(Target target, std::function<Color()> get, std::function<void(Color)> set, float end_alpha,
              double duration);
// A plain number from `from` to `to`, handed to `on_value` every frame.
TweenPtr value(float from, float to, double duration, std::function<void(float)> on_value);
TweenPtr delayed_call(double seconds, std::function<void()> fn, bool real_time = false);
SequencePtr sequence();

void kill_target(const void* id, bool complete = false);
void kill_all(bool complete = false);
void pause_target(const void* id);
void play_target(const void* id);
int playing_count();
bool is_tweening(const void* id);

// Transform shortcuts. Their target is the transform's GameObject, so kill_target(&object) stops
// them and destroying the object ends them.
TweenPtr move(Transform& t, Vec3 end, double duration);  // world position
TweenPtr move_x(Transform& t, float end, double duration);
TweenPtr move_y(Transform& t, float end, double duration);
TweenPtr move_z(Transform& t, float end, double duration);
TweenPtr local_move(Transform& t, Vec3 end, double duration);
TweenPtr local_move_x(Transform& t, float end, double duration);
TweenPtr local_move_y(Transform& t, float end, double duration);
TweenPtr local_move_z(Transform& t, float end, double duration);
TweenPtr scale(Transform& t, Vec3 end, double duration);  // local scale
TweenPtr scale(Transform& t, float uniform, double duration);
TweenPtr scale_x(Transform& t, float end, double duration);
TweenPtr scale_y(Transform& t, float end, double duration);
// World rotation about z, in degrees.
TweenPtr rotate(Transform& t, float end_degrees_z, double duration, RotateMode mode = RotateMode::Fast);
TweenPtr local_rotate(Transform& t, float end_degrees_z, double duration, RotateMode mode = RotateMode::Fast);

// Punches swing around the start value and settle exactly on it. vibrato: swings over the
// duration; elasticity in [0, 1]: how far the backswings go compared with the punch.
TweenPtr punch_position(Transform& t, Vec3 punch, double duration, int vibrato = 10, float elasticity = 1);
TweenPtr punch_scale(Transform& t, Vec3 punch, double duration, int vibrato = 10, float elasticity = 1);
TweenPtr punch_rotation(Transform& t, Vec3 punch, double duration, int vibrato = 10, float elasticity = 1);
// Shakes jitter in the x/y plane (rotation: about z) with a strength that fades to nothing, then
// rest exactly on the start value. vibrato: shakes per second; randomness in degrees (0-180): how
// far each shake's direction strays from straight back.
TweenPtr shake_position(Transform& t, double duration, float strength, int vibrato = 10,
                        float randomness = 90);
TweenPtr shake_rotation(Transform& t, double duration, float strength, int vibrato = 10,
                        float randomness = 90);
TweenPtr shake_scale(Transform& t, double duration, float strength, int vibrato = 10, float randomness = 90);

}  // namespace engine::tween
