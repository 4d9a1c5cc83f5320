#pragma once
// The listeners of a button's click. Listeners may add and remove listeners (themselves included)
// or clear the list while a click is being delivered: one added during a click first hears the
// next click, and one removed before its turn is not called. A listener that throws is logged and
// the others still run, so one faulty handler cannot swallow a press.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine::ui {

class ClickListeners {
 public:
  using Listener = std::function<void()>;
  using Id = std::uint64_t;

  ClickListeners() = default;
  ~ClickListeners() { *alive_ = false; }
  ClickListeners(const ClickListeners&) = delete;
  ClickListeners& operator=(const ClickListeners&) = delete;

  Id add(Listener listener);
  void remove(Id id);
  void remove_all();
  std::size_t size() const { return listeners_.size(); }
  bool empty() const { return listeners_.empty(); }

  // Calls every listener present when the click began; `source` names the button in error lines.
  void invoke(std::string_view source) const;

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
