#pragma once
// The running app as the game sees it: version and identity, network reachability, focus and
// pause, quit requests, low-memory notices and opening web pages.
//
// Nothing here ends the process: quit() raises `quitting` and sets a flag the app loop reads.
// Backends and the automation driver raise focus, pause and low-memory through the notify_/set_
// calls.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.hpp"

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

const char* reachability_name(NetworkReachability r);

class Application {
 public:
  std::string version = "1.0.0";
  std::string identifier = "com.findables.game";
  // The name the phone shows for the app, over its notifications.
  std::string product_name = "Findables";
  std::string platform = "Headless";
  // Frames per second the app loop aims for; -1 leaves it to the platform.
  int target_frame_rate = -1;

  NetworkReachability internet_reachability() const { return reachability_; }
  void set_internet_reachability(NetworkReachability r) { reachability_ = r; }

  void quit();
  bool quit_requested() const { return quit_requested_; }
  Event<> quitting;

  // Only http:// and https:// addresses are opened; anything else is refused with a log line.
  // The address goes to the opener unchanged as one argument: the desktop hands it to a browser
  // opener without a shell, so "https://x; rm -rf" stays a (bad) address and never a command.
  bool open_url(const std::string& url);
  static bool is_openable_url(std::string_view url);
  std::function<void(const std::string& url)> url_opener;
  const std::vector<std::string>& opened_urls() const { return opened_urls_; }

  void notify_low_memory() { low_memory.invoke(); }
  Event<> low_memory;

  // Raised only when the state changes.
  bool is_focused() const { return focused_; }
  void set_focused(bool focused);
  Event<bool> focus_changed;
  bool is_paused() const { return paused_; }
  void set_paused(bool paused);
  Event<bool> pause_changed;

 private:
  NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
  bool quit_requested_ = false;
  bool focused_ = true;
  bool paused_ = false;
  std::vector<std::string> opened_urls_;
};

}  // namespace engine
