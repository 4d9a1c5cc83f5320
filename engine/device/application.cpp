/*
 * Holds the app's run state and tells listeners about changes to it. Quit, focus and pause each
 * compare with the stored flag, store the new one and only then raise their event, so a handler
 * already reads the new state and a repeated call raises nothing. Web addresses pass one check
 * before they are recorded and handed to the opener.
 */
#include "engine/device/application.hpp"

#include <algorithm>
#include <cctype>

#include "engine/core/log.hpp"

namespace engine {

const char* reachability_name(NetworkReachability r) {
  switch (r) {
    case NetworkReachability::NotReachable: return "NotReachable";
    case NetworkReachability::ReachableViaCarrierDataNetwork: return "ReachableViaCarrierDataNetwork";
    case NetworkReachability::ReachableViaLocalAreaNetwork: return "ReachableViaLocalAreaNetwork";
  }
  // Reached only by a value outside the enumerators, such as a cast integer.
  return "NotReachable";
}

// Latches: the flag is never cleared here, and a handler that calls quit() again returns at the
// first line.
void Application::quit() {
  if (quit_requested_) return;
  quit_requested_ = true;
  log::info("Application quit requested");
  quitting.invoke();
}

namespace {

bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

bool Application::is_openable_url(std::string_view url) {
  std::string_view rest;
  if (starts_with_ignoring_case(url, "https://")) {
    rest = url.substr(8);
  } else if (starts_with_ignoring_case(url, "http://")) {
    rest = url.substr(7);
  } else {
    return false;
  }
  if (rest.empty() || rest.front() == '/') return false;  // no host
  // Control characters (line breaks, NUL) would let an address smuggle a second line or end the
  // argument early in whatever receives it.
  return std::none_of(url.begin(), url.end(), [](char c) {
    // Where char is signed, UTF-8 bytes from 0x80 up are negative and would count as below 0x20
    // without this cast.
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7f;
  });
}

bool Application::open_url(const std::string& url) {
  if (!is_openable_url(url)) {
    std::string shown = url;
    std::replace_if(
        shown.begin(), shown.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, '?');
    log::error("Application.open_url refused \"" + shown + "\": only http and https addresses are opened");
    return false;
  }
  // Recorded even when no opener is installed, and the call still returns true.
  opened_urls_.push_back(url);
  if (url_opener) url_opener(url);
  return true;
}

void Application::set_focused(bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  focus_changed.invoke(focused);
}

void Application::set_paused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  pause_changed.invoke(paused);
}

}  // namespace engine
