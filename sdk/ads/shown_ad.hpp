#pragma once
// A full-screen ad while it covers the game, as the test-ad cover and the automation driver see
// it, whatever its format: what to print on it, its countdown, and the viewer's two ways out.

#include <string>

namespace sdk {

class ShownAd {
 public:
  virtual ~ShownAd() = default;

  virtual bool showing() const = 0;
  virtual const std::string& network() const = 0;
  // "Interstitial", "Rewarded video", ...
  virtual std::string format_title() const = 0;
  // The placement the game asked for, as it labelled the request.
  virtual const std::string& placement() const = 0;
  // The line under the picture: the time left, then what the viewer may do.
  virtual std::string countdown_text() const = 0;
  virtual bool can_close() const = 0;
  // Real seconds of viewing; the game clock is paused while the ad shows.
  virtual void advance(double real_seconds) = 0;
  // The viewer watches to the end (earning a reward where there is one) and closes the ad.
  virtual void finish() = 0;
  // The viewer closes the ad now; a rewarded ad closed before its end forfeits the reward.
  virtual void close() = 0;
  // The viewer taps the ad itself.
  virtual void click() = 0;
};

}  // namespace sdk
