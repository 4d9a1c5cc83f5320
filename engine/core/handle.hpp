#pragma once
// Liveness-tracked references. Every engine object owns a shared "alive" flag; a Ref reads as
// missing once its target has been destroyed, so game code can always ask "is it still there?".

#include <memory>

namespace engine {

class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { *alive_ = false; }

  bool alive() const { return *alive_; }
  const std::shared_ptr<bool>& alive_flag() const { return alive_; }

 protected:
  void mark_dead() { *alive_ = false; }

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (target) alive_ = target->alive_flag();
  }
  template <class U>
  Ref(const Ref<U>& other) : target_(other.get()) {
    if (target_) alive_ = target_->alive_flag();
  }

  T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

 private:
  T* target_ = nullptr;
  std::shared_ptr<bool> alive_;
};

}  // namespace engine
