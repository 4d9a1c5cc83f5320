#pragma once
// The level countdown of the timed challenge levels and the time power-up that extends it. The
// countdown draws a bar that turns from green through yellow to red and a minutes-and-seconds
// text; at zero during play it raises `OnTimerEnded`.

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/run_scoped.hpp"

// Handlers of the countdown's end. Subscribing swaps in a new handler list with compare-and-swap,
// so handlers may be added and removed from any thread while the main thread raises the event.
class TimerEndedEvent {
 public:
  using Handler = std::function<void()>;
  using Id = unsigned;

  Id add(Handler handler);
  void remove(Id id);
  bool has_handlers() const;
  void invoke() const;

 private:
  struct Entry {
    Id id;
    Handler handler;
  };
  using List = std::vector<Entry>;
  std::atomic<std::shared_ptr<const List>> handlers_{std::make_shared<const List>()};
  std::atomic<Id> next_id_{1};
};

class TimerManager : public engine::Component {
 public:
  static inline RunScoped<TimerManager*> instance;

  float timerDuration = 30;
  engine::Ref<engine::ui::Image> timerFillImage;
  engine::Ref<engine::ui::Text> timerProgressText;
  engine::Ref<engine::ui::Button> TimerButton;
  float timerRemaining = 0;
  float PwrUpTime_Add = 30;
  bool timerRunning = false;
  TimerEndedEvent OnTimerEnded;
  engine::Ref<engine::GameObject> Notif_Timer_Count_Gp_BG;
  engine::Ref<engine::ui::Text> Notif_Timer_Count_Gp_Txt;
  engine::Ref<engine::GameObject> Notif_plus_BG;

  void StartTimer(float TotalTime, engine::ui::Image* fill, engine::ui::Text* txt);
  void StopTimer();
  void FinishTimer();
  void GrantTimeAndResume(float gtime);
  void AddTimer();
  bool IsTimerAvailable() const;
  void SetGPPowerNotifs();

 protected:
  void on_created() override;
  void on_first_frame() override;
  void on_frame() override;
  void on_destroyed() override;

 private:
  void draw();
};

// The bar's colour at `share` of the time left: red at 0, yellow at one half, green when full.
engine::Color countdown_colour(float share);
// "{0:00}" seconds under a minute, "{0:00}:{1:00}" from a minute on.
std::string countdown_text(float seconds_left);
