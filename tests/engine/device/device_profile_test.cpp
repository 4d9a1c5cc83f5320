/*
 * Loads device profiles from JSON and checks that their values arrive in the engine's services:
 * application, clock, memory, battery and screen. A load either applies the whole file or refuses
 * it with an error that names the file and the offending part, and the refusal is logged as well.
 * The setters take the other way in: they change a service or the profile document directly and
 * report the section through the changed event. Sections without a typed reader stay in the
 * document and are read back with section(). The fixture gives each test a new engine, a log sink
 * and a folder for its files.
 */
#include "engine/device/device_profile.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/device/application.hpp"
#include "engine/device/device_readings.hpp"
#include "engine/device/wall_clock.hpp"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class DeviceProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log::add_sink(ring);
    // The process id keeps test processes that run at the same time out of each other's folder,
    // which TearDown deletes whole.
    dir = fs::temp_directory_path() / ("findables_profile_" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override {
    log::remove_sink(ring);
    fs::remove_all(dir);
  }
  std::string write(const std::string& name, const std::string& text) {
    const fs::path file = dir / name;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the caller loads the file.
    std::ofstream(file) << text;
    return file.string();
  }

  std::shared_ptr<log::RingSink> ring = std::make_shared<log::RingSink>();
  fs::path dir;
  Engine engine;
  DeviceProfile& profile = engine.service<DeviceProfile>();
};

TEST_F(DeviceProfileTest, AFullProfileReachesEveryService) {
  // The values differ from the defaults that other tests here rely on, such as the local network
  // and 2048 MB free, so a section that was skipped would show.
  const auto file = write("phone.json", R"({
    "network": "carrier",
    "clock": { "local": "2026-07-01T23:30:00", "utc_offset_minutes": 120 },
    "memory": { "free_mb": 300, "total_mb": 3000 },
    "battery": { "percent": 15, "charging": false },
    "screen": { "width": 1170, "height": 2532, "dpi": 460,
                "safe_area": { "x": 0, "y": 102, "w": 1170, "h": 2289 } },
    "application": { "platform": "Android", "version": "2.3.1" },
    "ads": { "admob": { "fill": false, "latency_seconds": 2 } },
    "consent": { "answer": "declined" }
  })");
  ASSERT_TRUE(profile.load_file(file));

  EXPECT_EQ(engine.service<Application>().internet_reachability(),
            NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_EQ(engine.service<Application>().platform, "Android");
  EXPECT_EQ(engine.service<Application>().version, "2.3.1");
  EXPECT_EQ(format_date_time(engine.service<WallClock>().now_local()), "2026-07-01T23:30:00");
  // The file gives the local time; UTC is that minus the offset: 23:30 less 120 minutes is 21:30.
  EXPECT_EQ(format_date_time(engine.service<WallClock>().now_utc()), "2026-07-01T21:30:00");
  EXPECT_EQ(engine.service<SystemMemory>().free_mb(), 300);
  EXPECT_EQ(engine.service<SystemMemory>().total_mb(), 3000);
  // The file holds a percentage while Battery reports a fraction, so 15 becomes 0.15.
  EXPECT_FLOAT_EQ(engine.service<Battery>().level(), 0.15f);
  EXPECT_EQ(engine.service<Battery>().status(), BatteryStatus::Discharging);
  EXPECT_EQ(engine.screen().width(), 1170);
  EXPECT_EQ(engine.screen().height(), 2532);
  EXPECT_EQ(engine.screen().dpi(), 460.f);
  EXPECT_EQ(engine.screen().safe_area(), (Rect{0, 102, 1170, 2289}));
  EXPECT_FALSE(profile.ad_fill("admob"));
  EXPECT_TRUE(profile.ad_fill("max")) << "networks fill unless told otherwise";
  EXPECT_EQ(profile.section("ads")["admob"]["latency_seconds"], 2) << "untyped fields stay for the stand-ins";
  EXPECT_EQ(profile.section("consent")["answer"], "declined");
  // Asking for a section the file does not have gives null, not an error.
  EXPECT_TRUE(profile.section("review").is_null());
}

TEST_F(DeviceProfileTest, BadFilesAreRefusedWithTheirNameAndChangeNothing) {
  struct Case {
    std::string name, text, says;
  };
  // Each entry pairs a file with a piece of the message it must cause. In bytes.json the lead byte
  // C3 is followed by a quote instead of a continuation byte. The brackets in deep.json are
  // balanced, so its depth alone is at fault. In large.json the filler already has the permitted
  // size, and the characters around it push the file over the limit.
  const Case cases[] = {
      {"broken.json", R"({"network": "wifi",)", "does not parse"},
      {"list.json", "[1, 2]", "must be a JSON object"},
      {"net.json", R"({"network": "5g"})", "network must be"},
      {"clock.json", R"({"clock": {"local": "2026-02-30T10:00:00"}})", "clock.local"},
      {"memory.json", R"({"memory": {"free_mb": "lots"}})", "memory.free_mb"},
      {"battery.json", R"({"battery": {"percent": 140}})", "battery.percent"},
      {"charging.json", R"({"battery": {"charging": "yes"}})", "battery.charging"},
      {"screen.json", R"({"screen": 5})", "screen must be an object"},
      {"area.json", R"({"screen": {"safe_area": {"x": 0}}})", "screen.safe_area"},
      {"ads.json", R"({"ads": []})", "ads must be an object"},
      // A later error refuses the whole file, also the good sections before it.
      {"late.json", R"({"network": "none", "memory": {"free_mb": 10}, "battery": {"percent": -1}})",
       "battery"},
      {"bytes.json", "{\"application\": {\"platform\": \"Andr\xC3\"}}", "does not parse"},
      {"deep.json", std::string(100000, '[') + std::string(100000, ']'), "nested deeper than"},
      {"large.json", "{\"pad\": \"" + std::string(DeviceProfile::largest_profile_bytes, 'x') + "\"}",
       "larger than 1024 KiB"},
  };
  for (const Case& c : cases) {
    const auto file = write(c.name, c.text);
    // Limits the log search below to lines written by this load.
    const auto mark = ring->last_seq();
    const ProfileLoad result = profile.load_file(file);
    EXPECT_FALSE(result) << c.name;
    EXPECT_NE(result.error.find(file), std::string::npos) << result.error;
    EXPECT_NE(result.error.find(c.says), std::string::npos) << result.error;
    EXPECT_TRUE(ring->contains_since(mark, file)) << "logged: " << c.name;
  }
  // late.json asked for no network and 10 MB free before its bad battery value. Both services
  // still show their defaults, so nothing from a refused file stays behind.
  EXPECT_EQ(engine.service<Application>().internet_reachability(),
            NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_EQ(engine.service<SystemMemory>().free_mb(), 2048);

  // Neither a device nor a folder is read: /dev/zero would never end.
  for (const std::string& path : {std::string("/dev/zero"), dir.string()}) {
    // Both paths exist, so the error has to come from the kind of file and not from a failed open.
    const ProfileLoad refused = profile.load_file(path);
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.error.find("not a regular file"), std::string::npos) << refused.error;
  }

  // A missing file gets its own message, different from the one for a path that is not a regular
  // file.
  const auto missing = (dir / "absent.json").string();
  const ProfileLoad result = profile.load_file(missing);
  EXPECT_FALSE(result);
  EXPECT_NE(result.error.find(missing), std::string::npos);
  EXPECT_NE(result.error.find("cannot be read"), std::string::npos);
}

TEST_F(DeviceProfileTest, AutomationSettersChangeServicesAndTheDocument) {
  std::vector<std::string> changed;
  // Collects the section names in the order they are reported, for the comparison at the end.
  profile.changed.add([&](const std::string& section) { changed.push_back(section); });
  Application& app = engine.service<Application>();

  profile.set_network(false);
  EXPECT_EQ(app.internet_reachability(), NetworkReachability::NotReachable);
  profile.set_network(true);
  EXPECT_EQ(app.internet_reachability(), NetworkReachability::ReachableViaLocalAreaNetwork);

  profile.set_clock(parse_date_time("2026-05-05T10:00:00").value());
  // 25 hours cross midnight: 10:00 on the 5th becomes 11:00 on the 6th.
  profile.advance_clock(std::chrono::hours{25});
  EXPECT_EQ(format_date_time(engine.service<WallClock>().now_local()), "2026-05-06T11:00:00");

  profile.set_free_memory_mb(120);
  EXPECT_EQ(engine.service<SystemMemory>().free_mb(), 120);
  profile.set_battery(5, true);
  EXPECT_FLOAT_EQ(engine.service<Battery>().level(), 0.05f);
  EXPECT_TRUE(engine.service<Battery>().charging());

  profile.set_ad_fill("max", false);
  EXPECT_FALSE(profile.ad_fill("max"));
  profile.set_remote_value("firebase", "interstitial_gap", 45);
  // A remote value is kept under its provider, then under "values", then under its key.
  EXPECT_EQ(profile.section("remote_config")["firebase"]["values"]["interstitial_gap"], 45);

  // One entry per setter call. The two network calls are not merged, and advancing the clock
  // reports the same section as setting it.
  EXPECT_EQ(changed, (std::vector<std::string>{"network", "network", "clock", "clock", "memory", "battery",
                                               "ads", "remote_config"}));
}

TEST_F(DeviceProfileTest, RemoteValuesThatAreNotUtf8AreRepairedSoTheDocumentStaysWritable) {
  // Both the key and the value are broken: FF never occurs in UTF-8, and C3 lacks its continuation
  // byte. Each bad byte turns into U+FFFD, written EF BF BD.
  profile.set_remote_value("firebase", "Key\xFF", std::string("Ads\xC3 on"));
  const auto& values = profile.section("remote_config")["firebase"]["values"];
  ASSERT_TRUE(values.contains("Key\xEF\xBF\xBD"));
  EXPECT_EQ(values["Key\xEF\xBF\xBD"], "Ads\xEF\xBF\xBD on");
  // With its default settings dump() throws on a string that is not UTF-8, so one unrepaired value
  // would make the whole document unwritable.
  EXPECT_NO_THROW(profile.document().dump());
}

TEST_F(DeviceProfileTest, SettersRepairUntypedSectionsOfTheWrongShape) {
  // The load succeeds because what lies inside these two sections is not checked: a number and a
  // string stand where the setters need objects. The setters must replace them, since indexing
  // into either by key would throw.
  ASSERT_TRUE(profile.load_text(R"({"ads": {"admob": 3}, "remote_config": {"bytebrew": "off"}})", "inline"));
  profile.set_ad_fill("admob", false);
  profile.set_remote_value("bytebrew", "k", "v");
  EXPECT_FALSE(profile.ad_fill("admob"));
  EXPECT_EQ(profile.section("remote_config")["bytebrew"]["values"]["k"], "v");
}

}  // namespace
