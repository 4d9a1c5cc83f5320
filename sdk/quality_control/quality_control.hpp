#pragma once
// The platform's quality-control component: the ad framework creates it and then starts it, once
// per run; from then on the platform watches the app on its own. The game calls nothing else, so
// the stand-in keeps only what it was told, for the developer tools and the tests.

namespace engine {
class Engine;
}

namespace sdk {

class QualityControl {
 public:
  explicit QualityControl(engine::Engine&) {}

  void create();
  // Starting before creation is refused, as the platform class does.
  void start();

  bool created() const { return created_; }
  bool started() const { return started_; }
  int starts() const { return starts_; }

 private:
  bool created_ = false;
  bool started_ = false;
  int starts_ = 0;
};

}  // namespace sdk
