// The commands that reach into the game's modules: interface widgets, world taps and the camera,
// stored values, analytics events and the device.

#include <gtest/gtest.h>

#include "engine/device/application.hpp"
#include "engine/device/device_readings.hpp"
#include "engine/device/wall_clock.hpp"
#include "fake_host.hpp"

using headless_test::FakeHost;
using headless_test::Outcome;
using headless_test::run;

namespace {

// A plain substring search, so an expected text may leave out the line number or the end of a
// message.
bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Scripts whose own checks must all pass.
void expect_passes(const char* const* scripts, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    // Runs one script on its own; the next script starts without the preferences and camera
    // position this one left behind.
    const Outcome r = run(scripts[i]);
    // Code 0 means that no check in the script failed. The run's output goes into the message
    // because its FAIL line says which check did.
    EXPECT_EQ(r.code, 0) << scripts[i] << "\n" << r.out;
  }
}

// A script that parses but holds a command or check that fails. Any fragment of the output will do
// as the message, so only some cases pin the line number.
struct Failing {
  const char* script;
  const char* message;  // what the FAIL line of the script's last line says
};

// Wants code 1, a failed check, and not 2, which a script gets when it does not parse. The message
// is compared as well, because the code alone would also accept a failure for the wrong reason.
void expect_fails(const Failing* cases, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    const Outcome r = run(cases[i].script);
    EXPECT_EQ(r.code, 1) << cases[i].script;
    EXPECT_TRUE(contains(r.out, cases[i].message)) << cases[i].script << "\n" << r.out;
  }
}

TEST(ScenarioCommandsTest, TapItemTapsTheNthActiveObjectWithAColliderWhereTheCameraShowsIt) {
  // Counting starts at 1, and a command without a number means the first. The log gives the
  // object's own position, which tells the two Teddys apart; the no-log check shows that the first
  // one was not tapped too.
  const char* const passing[] = {
      // The Teddy without a collider and the hidden one do not count.
      "tap-item Teddy\nexpect log \"picked Teddy at 1,1\"\n",
      "tap-item Teddy 2\nexpect log \"picked Teddy at -2,-3\"\nexpect no-log \"picked Teddy at 1,1\"\n",
      // The box sits beside the object's own position; the tap still lands on it.
      "tap-item Offset\nexpect log \"picked Offset at 0,5\"\n",
  };
  expect_passes(passing, std::size(passing));

  // The view is 20 units high on 1920 pixels, so one unit is 96 pixels, counted from the centre at
  // (540, 960). Far's 10140 is therefore 100 units to the right. After look-at 20 0 the camera is
  // held at x 14.375, which puts the Teddy of (1, 1) at 540 + (1 - 14.375) × 96 = -744 and 960 +
  // 96 = 1056.
  const Failing failing[] = {
      {"tap-item Teddy 3\n",
       "FAIL line 1: tap-item: wanted active object 3 called Teddy with a collider, found 2"},
      {"tap-item Nobody\n", "wanted active object 1 called Nobody with a collider, found 0"},
      {"tap-item Far\n", "Main/Far is at screen point (10140.0, 960.0), outside the 1080x1920 screen"},
      // Once the camera looks elsewhere the first Teddy is out of view.
      {"look-at 20 0\ntap-item Teddy\n",
       "FAIL line 2: tap-item: Main/Teddy is at screen point (-744.0, 1056.0)"},
  };
  expect_fails(failing, std::size(failing));
}

TEST(ScenarioCommandsTest, FindItemBringsTheNthFindableItemIntoViewAndTapsIt) {
  // The camera's centre can reach ±14.375 across and ±10 up and down. At that limit the Gem at
  // (-15, -15) is 0.625 left of the centre and 5 below it, well inside a view that reaches 5.625
  // and 10, so both Gems can be tapped.
  const char* const passing[] = {
      // The Gem already found does not count; the first one left sits out of view.
      "find-item Gem\nexpect log \"picked Gem at 15,10\"\n",
      "find-item Gem 2\nexpect log \"picked Gem at -15,-15\"\nexpect no-log \"picked Gem at 15,10\"\n",
  };
  expect_passes(passing, std::size(passing));

  const Failing failing[] = {
      {"find-item Gem 3\n", "FAIL line 1: find-item: wanted findable item 3 called Gem, found 2"},
      // Objects that merely have a collider are not findable items.
      {"find-item Teddy\n", "find-item: wanted findable item 1 called Teddy, found 0"},
      // The camera stops at its boundary, short of the item.
      {"find-item Lost\n", "find-item: Main/Lost is at screen point"},
      // The camera stays where the find took it.
      {"find-item Gem\ntap-item Teddy\n", "FAIL line 2: tap-item: Main/Teddy is at screen point"},
  };
  expect_fails(failing, std::size(failing));
}

TEST(ScenarioCommandsTest, LookAtMovesTheCameraWithinItsBoundaryAndDumpCameraShowsIt) {
  // The boundary is given as a corner and a size: x -20 and w 40 make the ±20 used below. Up and
  // down the limit is ±10, since half the view is 10 high, so y 0 stays as asked.
  const Outcome r = run("look-at 20 0\ndump camera\n");
  // A target beyond the boundary is held back, not refused: the code is 0. Neither command is a
  // check, so the last line counts none. The whole output is compared, so a field added to the
  // camera dump must be added here too.
  EXPECT_EQ(r.code, 0) << r.out;
  // Half the view is 10 × 1080 / 1920 = 5.625 units wide, so the centre stops 5.625 inside ±20.
  EXPECT_EQ(
      r.out,
      R"({"boundary":{"h":40.0,"w":40.0,"x":-20.0,"y":-20.0},"camera_controller":true,"draggable":true,)"
      R"("orthographic_size":10.0,"position":[14.375,0.0,-10.0],"touch_input":true,"zoom_max":20.0,"zoom_min":2.0})"
      "\n0 passed, 0 failed\n");
}

TEST(ScenarioCommandsTest, PressClicksOnlyButtonsThatCanBePressed) {
  const Outcome pressed = run("press Main/Canvas/Play\nexpect log \"Play pressed\"\n");
  EXPECT_EQ(pressed.code, 0) << pressed.out;

  // Each refusal has its own reason: locked, inactive, without a button, or not there at all. A
  // refused press counts as a failure of its line, like a check, which makes the code 1.
  const Failing failing[] = {
      {"press */Locked\n", "FAIL line 1: press: */Locked: button is not pressable"},
      {"press Main/Canvas/Off\n", "press: Main/Canvas/Off: button is not active in the hierarchy"},
      {"press */Label\n", "press: */Label: object has no button"},
      {"press Main/Canvas/Nope\n", "press: Main/Canvas/Nope: no such object"},
  };
  expect_fails(failing, std::size(failing));
  EXPECT_FALSE(contains(run("press */Locked\n").out, "Locked pressed"));
}

TEST(ScenarioCommandsTest, InterfaceChecksReadTextFillAndPressable) {
  // Fill is compared within 0.001 unless a second number widens it. With a fill of 0.25, 0.2505 is
  // off by 0.0005 and passes, and 0.3 is off by 0.05 and needs the 0.1 given with it. An inactive
  // button reads as not pressable, which is a valid answer.
  const char* const passing[] = {
      "expect text */Play Play\nexpect text Main/Canvas/Label \"Hello there\"\n",
      "expect fill */Play 0.25\nexpect fill */Play 0.3 0.1\nexpect fill */Play 0.2505\n",
      "expect pressable */Play true\nexpect pressable */Locked false\nexpect pressable */Off false\n",
  };
  expect_passes(passing, std::size(passing));

  // Text must match as a whole, so "Hello" does not match "Hello there". An object that is missing
  // fails the check even where false is wanted; otherwise a mistyped path would pass unnoticed.
  const Failing failing[] = {
      {"expect text */Label Hello\n", R"(FAIL line 1: expected text */Label "Hello", found "Hello there")"},
      {"expect text Main/Root x\n", R"(expected text Main/Root "x", found no text)"},
      {"expect fill */Play 0.3\n", "expected fill */Play 0.3 (within 0.001), found 0.25"},
      {"expect fill */Label 1\n", "no image at */Label"},
      {"expect pressable */Locked true\n", "expected pressable */Locked true, found false"},
      {"expect pressable */Label true\n", "no button at */Label"},
      {"expect text */Missing x\n", "no object at */Missing"},
      {"expect pressable Main/Nope false\n", "no object at Main/Nope"},
      {"expect active Main/Nope false\n", "no object at Main/Nope"},
  };
  expect_fails(failing, std::size(failing));
}

TEST(ScenarioCommandsTest, TreeLinesOfInterfaceObjectsCarryTheirReadings) {
  const Outcome r = run("dump tree Main/Canvas/Play\n");
  // The fragment spans neighbouring keys, so it also pins their order: they are sorted by name,
  // with fill right before path. The closing brace in the next check pins text as the last key.
  EXPECT_TRUE(contains(r.out, R"("fill":0.25,"path":"Main/Canvas/Play",)")) << r.out;
  EXPECT_TRUE(contains(r.out, R"("pressable":true,"self":true,"tag":"Untagged","text":"Play"})")) << r.out;
  // An object outside the interface has no such readings, and its line leaves the key out instead
  // of saying false.
  const Outcome plain = run("dump tree Main/Root/Panel\n");
  EXPECT_FALSE(contains(plain.out, "pressable")) << plain.out;
}

TEST(ScenarioCommandsTest, PrefsAreWrittenCheckedAndListedByTheirType) {
  // A value without a type is stored as an int. Numbers are compared by value, so 50.0 matches 50,
  // and floats with a little room, so 0.3000001 matches 0.3. Text keeps its leading zeros. Setting
  // a key again replaces its type as well, and deleting a key that was never set is no failure.
  const char* const passing[] = {
      "set-pref Coins 50\nexpect pref Coins 50\nexpect pref Coins 50.0\n",
      "set-pref Speed 0.1 float\nexpect pref Speed 0.1\nset-pref Speed 5 float\nexpect pref Speed 5\n",
      "set-pref Speed 0.3000001 float\nexpect pref Speed 0.3\n",
      "set-pref Name \"Big Bear\" text\nexpect pref Name \"Big Bear\"\n",
      "set-pref Code 007 text\nexpect pref Code 007\n",
      "set-pref Name x text\ndelete-pref Name\nexpect pref Name absent\ndelete-pref Never\n",
      "set-pref Coins x text\nset-pref Coins 3\nexpect pref Coins 3\n",
  };
  expect_passes(passing, std::size(passing));

  // The room for floats is narrow: 0.5001 is already too far from 0.5. The expected value is read
  // according to the stored type, which is known only while the script runs. That is why "three"
  // against an int is a failed check with code 1 and not a parse error.
  const Failing failing[] = {
      {"set-pref Coins 50\nexpect pref Coins 51\n", "FAIL line 2: expected pref Coins 51, found int 50"},
      {"set-pref Coins 50\nexpect pref Coins absent\n", "expected pref Coins absent, found int 50"},
      {"expect pref Ghost 1\n", "expected pref Ghost 1, found absent"},
      {"set-pref Speed 0.5 float\nexpect pref Speed 0.25\n", "found float 0.5"},
      {"set-pref Speed 0.5 float\nexpect pref Speed 0.5001\n", "found float 0.5"},
      {"set-pref Speed 0.5 float\nexpect pref Speed 1e300\n", "found float 0.5"},
      {"set-pref Code 007 text\nexpect pref Code 7\n", "expected pref Code 7, found text 007"},
      {"set-pref Lives 3\nexpect pref Lives three\n", "found int 3"},
  };
  expect_fails(failing, std::size(failing));

  // Written as B, A, C and listed as A, B, C: the dump sorts by key. The float must print as 0.1,
  // without the digits that its nearest stored value would add. No Coins or Speed from the scripts
  // above may show up.
  const Outcome dump = run("set-pref B 0.1 float\nset-pref A 2\nset-pref C \"x y\" text\ndump prefs\n");
  EXPECT_EQ(dump.out,
            "{\"key\":\"A\",\"type\":\"int\",\"value\":2}\n"
            "{\"key\":\"B\",\"type\":\"float\",\"value\":0.1}\n"
            "{\"key\":\"C\",\"type\":\"text\",\"value\":\"x y\"}\n"
            "0 passed, 0 failed\n");
}

TEST(ScenarioCommandsTest, EventChecksLookOnlySinceTheLastMarkAndMatchParameters) {
  const Outcome r =
      run("expect no-event button_pressed\n"
          "press */Play\n"
          "expect event button_pressed\n"
          "expect event button_pressed button=Play level=3\n"
          "expect event button_pressed level=4\n"
          "expect event level_start\n"
          "dump events\n"
          "mark\n"
          "expect no-event button_pressed\n"
          "dump events\n"
          "press */Play\n"
          "expect no-event button_pressed\n");
  EXPECT_EQ(r.code, 1);
  // Parameter values are listed as text, so the level reads "3" in quotes. A failed check shows
  // the event of that name that was found, or says that there was none.
  EXPECT_EQ(
      r.out,
      "ok line 1\nok line 3\nok line 4\n"
      "FAIL line 5: expected event button_pressed level=4 since the last mark, found firebase button_pressed "
      "button=Play level=3\n"
      "FAIL line 6: expected event level_start since the last mark, found none of that name\n"
      R"({"name":"button_pressed","params":{"button":"Play","level":"3"},"service":"firebase"})"
      "\n"
      "ok line 9\n"
      "FAIL line 12: expected no event button_pressed since the last mark, found firebase button_pressed "
      "button=Play level=3\n"
      "4 passed, 3 failed\n");
}

TEST(ScenarioCommandsTest, DeviceCommandsChangeWhatTheDeviceReports) {
  // The host is kept here, so that its services can be read after the run and the second script
  // continues with the same device.
  FakeHost host;
  const Outcome r = run(
      host,
      "net off\nclock set 2026-03-01T08:00:00\nclock +25h\nmemory 300\nbattery 15 charging\nfocus lost\n");
  // Stops here on failure, since the readings below mean nothing if a command was refused.
  ASSERT_EQ(r.code, 0) << r.out;
  engine::Engine& e = host.engine();
  EXPECT_EQ(e.service<engine::Application>().internet_reachability(),
            engine::NetworkReachability::NotReachable);
  EXPECT_FALSE(e.service<engine::Application>().is_focused());
  // 25 hours after 08:00 is 09:00 on the next day, so the step must carry into the date.
  EXPECT_EQ(engine::format_date_time(e.service<engine::WallClock>().now_local()), "2026-03-02T09:00:00");
  EXPECT_EQ(e.service<engine::SystemMemory>().free_mb(), 300);
  // The command takes percent and the device reports a fraction: 15 becomes 0.15.
  EXPECT_FLOAT_EQ(e.service<engine::Battery>().level(), 0.15f);
  EXPECT_TRUE(e.service<engine::Battery>().charging());

  ASSERT_EQ(run(host, "net on\nfocus gained\nbattery 80 discharging\nwait 1\n").code, 0);
  // Only being reachable is checked; which kind of network comes back is left open.
  EXPECT_NE(e.service<engine::Application>().internet_reachability(),
            engine::NetworkReachability::NotReachable);
  EXPECT_TRUE(e.service<engine::Application>().is_focused());
  EXPECT_EQ(e.service<engine::Battery>().status(), engine::BatteryStatus::Discharging);
  // The clock runs on with the frames.
  EXPECT_EQ(engine::format_date_time(e.service<engine::WallClock>().now_local()), "2026-03-02T09:00:01");
}

}  // namespace
