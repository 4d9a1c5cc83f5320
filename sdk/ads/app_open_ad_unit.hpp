#pragma once
// The app-open unit of one simulated ad network, shaped like a real network's: load, is-ready,
// show, and events that always arrive on a later frame. A load takes the network's latency and
// fills as the device profile says ("ads": { "admob": { "fill": true, "latency_seconds": 0.5,
// "fail_show": false, "revenue": 0.002, "open_view_seconds": 5 } }). A shown ad covers the
// screen as a marked test ad with a "Continue to app" button; the simulated viewer presses it
// after its view time unless the game's driver closes the ad first.

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/handle.hpp"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace sdk {

class MainThreadQueue;

struct AppOpenShowCallbacks {
  std::function<void()> displayed;
  std::function<void(double revenue)> paid;
  std::function<void()> clicked;
  std::function<void()> closed;
  std::function<void(const std::string& reason)> failed_to_display;
};

class AppOpenAdUnit {
 public:
  enum class State { Empty, Loading, Ready, Showing };

  AppOpenAdUnit(engine::Engine& engine, std::string network, MainThreadQueue& answers);
  ~AppOpenAdUnit();
  AppOpenAdUnit(const AppOpenAdUnit&) = delete;
  AppOpenAdUnit& operator=(const AppOpenAdUnit&) = delete;

  // A second load while one runs or an ad waits is ignored, as networks do.
  void load(std::function<void()> loaded, std::function<void(const std::string& reason)> failed);
  bool is_ready() const { return state_ == State::Ready; }
  void show(AppOpenShowCallbacks callbacks);
  // The viewer leaves the ad for the app.
  void close();
  bool showing() const { return state_ == State::Showing; }

  State state() const { return state_; }
  const std::string& network() const { return network_; }
  int loads() const { return loads_; }
  nlohmann::json describe() const;

 private:
  void close_screen();

  engine::Engine& engine_;
  std::string network_;
  MainThreadQueue& answers_;
  State state_ = State::Empty;
  int loads_ = 0;
  int shows_ = 0;
  AppOpenShowCallbacks pending_;
  engine::Ref<engine::GameObject> screen_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace sdk
