#pragma once
// The listeners of one of a button's events (its click, a pointer going down or up on it).
// Listeners may add and remove listeners (themselves included) or clear the list while an event is
// being delivered: one added meanwhile first hears the next event, and one removed before its turn
// is not called. A listener that throws is logged and
// the others still run, so one faulty handler cannot swallow a press.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine::ui {

class ButtonListeners {
 public:
  using Listener = std::function<void()>;
  using Id = std::uint64_t;

  ButtonListeners() = default;
  ~ButtonListeners() { *alive_ = false; }
  ButtonListeners(const ButtonListeners&) = delete;
  ButtonListeners& operator=(const ButtonListeners&) = delete;

  Id add(Listener listener);
  void remove(Id id);
  void remove_all();
  std::size_t size() const { return listeners_.size(); }
  bool empty() const { return listeners_.empty(); }

  // Calls every listener present when the event began; `source` names the button and `event` the
  // event in error lines.
  void invoke(std::string_view source, std::string_view event = "click") const;

 private:
  struct Entry {
    Id id;
    Listener fn;
  };
  bool contains(Id id) const;

  std::vector<Entry> listeners_;
  Id next_id_ = 0;
  // A listener may destroy the button, and these listeners with it, in the middle of a click.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine::ui
