#pragma once
// A list of listeners that can be added to and removed from while it is being raised.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;
  using Id = std::uint64_t;

  Id add(Listener fn) {
    listeners_.push_back({++next_id_, std::move(fn)});
    return next_id_;
  }
  void remove(Id id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void clear() { listeners_.clear(); }
  bool empty() const { return listeners_.empty(); }
  std::size_t size() const { return listeners_.size(); }

  // Listeners added while raising are not called this time; removed ones are skipped.
  void invoke(Args... args) const {
    const auto snapshot = listeners_;
    for (const auto& e : snapshot) {
      const bool still_there =
          std::any_of(listeners_.begin(), listeners_.end(), [&](const Entry& x) { return x.id == e.id; });
      if (still_there) e.fn(args...);
    }
  }

 private:
  struct Entry {
    Id id;
    Listener fn;
  };
  std::vector<Entry> listeners_;
  Id next_id_ = 0;
};

}  // namespace engine
