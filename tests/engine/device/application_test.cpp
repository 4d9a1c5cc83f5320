/*
 * Checks which addresses Application hands to url_opener, and when its quit, focus and pause
 * events fire. The fixture registers a ring sink with the log before each test and removes it
 * afterwards, so refusals can be read back as log lines. The opener and the event handlers are
 * lambdas that append to local lists or bump a counter, and the tests compare those records with
 * what was asked for.
 */
#include "engine/device/application.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.hpp"

using namespace engine;

namespace {

class ApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override { log::add_sink(ring); }
  void TearDown() override { log::remove_sink(ring); }
  std::shared_ptr<log::RingSink> ring = std::make_shared<log::RingSink>();
  Application app;
};

TEST_F(ApplicationTest, OpensOnlyWebAddressesAndPassesThemUnchanged) {
  std::vector<std::string> handed;
  app.url_opener = [&](const std::string& url) { handed.push_back(url); };
  struct Case {
    std::string url;
    bool opened;
  };
  // The last entry passes its length because a plain literal would end at the NUL and read as a
  // valid address: 19 characters, the NUL and the x make 21.
  const Case cases[] = {
      {"https://example.com/app?id=1", true},
      {"http://example.com", true},
      {"HTTPS://example.com", true},
      {"https://x; rm -rf", true},  // still one argument, never a command
      {"https://x\" && echo", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"market://details?id=1", false},
      {"", false},
      {"https://", false},
      {"https:///path", false},
      {"http:/example.com", false},
      {" https://example.com", false},
      {"https://example.com\nfile:///etc/passwd", false},
      {std::string("https://example.com\0x", 21), false},
  };
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    // Taken before the call so that a refusal logged for an earlier address does not count for
    // this one.
    const auto mark = ring->last_seq();
    EXPECT_EQ(app.open_url(c.url), c.opened) << c.url;
    EXPECT_EQ(ring->contains_since(mark, "open_url refused"), !c.opened) << c.url;
    if (c.opened) expected.push_back(c.url);
  }
  EXPECT_EQ(handed, expected);
  EXPECT_EQ(app.opened_urls(), expected);
}

TEST_F(ApplicationTest, QuitRaisesItsEventOnceAndOnlySetsAFlag) {
  int raised = 0;
  app.quitting.add([&] { ++raised; });
  EXPECT_FALSE(app.quit_requested());
  app.quit();
  app.quit();
  EXPECT_TRUE(app.quit_requested());
  EXPECT_EQ(raised, 1);
}

TEST_F(ApplicationTest, FocusAndPauseEventsFireOnChangeOnly) {
  std::vector<std::string> seen;
  app.focus_changed.add([&](bool f) { seen.push_back(f ? "focus" : "blur"); });
  app.pause_changed.add([&](bool p) { seen.push_back(p ? "pause" : "resume"); });
  app.set_focused(true);  // already focused
  app.set_focused(false);
  app.set_focused(false);
  app.set_paused(true);
  app.set_paused(false);
  app.set_focused(true);
  // Six calls give four entries: the first set_focused(true) and the second set_focused(false)
  // change nothing.
  EXPECT_EQ(seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
  EXPECT_TRUE(app.is_focused());
}

}  // namespace
