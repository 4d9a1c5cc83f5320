#pragma once
// Taps and buzzes of the phone. The desktop has no motor, so every backend just counts them;
// tests and scenarios check the counts.

namespace engine {

class Haptics {
 public:
  void light_impact() { ++light_impacts_; }
  void vibrate() { ++vibrations_; }
  int light_impacts() const { return light_impacts_; }
  int vibrations() const { return vibrations_; }

 private:
  int light_impacts_ = 0;
  int vibrations_ = 0;
};

}  // namespace engine
