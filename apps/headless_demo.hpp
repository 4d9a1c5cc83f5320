#pragma once
// The short headless run a player gets without a display: half a minute of the game, played by a
// simple demo player and told as a readable account of what happened (or a screenshot of where it
// got to, when one is asked for; the demo player stays out of that one).

#include <iosfwd>

#include "apps/desktop_host.hpp"
#include "apps/headless_host.hpp"

namespace findables {

struct DemoOptions {
  double seconds = 25;
  bool developer_log = false;  // the raw log goes to the console as well
};

// Returns the exit code.
int run_demo(HeadlessHost& host, ScreenshotHost& pictures, const DemoOptions& demo,
             const DesktopOptions& desktop, std::ostream& out);

}  // namespace findables
