// A find's coin is paid when its picture lands; a run killed at any moment before, during or after
// that flight leaves a store whose next start pays the coin exactly once.
#include "game/core/find_coins.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "game/play/find_feedback.hpp"
#include "game/vfx/animatd_image.hpp"
#include "tests/game/support/game_fixture.hpp"

namespace game_test {
namespace {

namespace fs = std::filesystem;

class FindCoinsTest : public GameTest {
 protected:
  FindCoinsTest() {
    fs::remove_all(folder);
    fs::create_directories(folder);
    store().open(folder / "settings.db");
  }
  ~FindCoinsTest() override { fs::remove_all(folder); }

  struct Balance {
    int coins, unpaid;
  };
  // What a kill now leaves on disk, and the coins the next start then holds (started twice, to
  // show that paying the owed coins is not repeated).
  Balance on_disk() {
    const engine::store::SettingsStore disk(folder / "settings.db");
    return {disk.get_int("Coins"), disk.get_int(find_coins::unpaid_key)};
  }
  int coins_after_next_start() {
    // The database with its write-ahead log, as a kill would leave them.
    for (const char* part : {"", "-wal"}) {
      const fs::path from = folder / (std::string("settings.db") + part);
      const fs::path to = folder / (std::string("next.db") + part);
      fs::remove(to);
      if (fs::exists(from)) fs::copy_file(from, to);
    }
    for (int start = 0; start < 2; ++start) {
      engine::Engine next;
      auto& next_store = next.service<engine::store::SettingsStore>();
      next_store.open(folder / "next.db");
      find_coins::PayOwed();
    }
    const engine::store::SettingsStore after(folder / "next.db");
    EXPECT_EQ(after.get_int(find_coins::unpaid_key), 0);
    return after.get_int("Coins");
  }

  const fs::path folder = fs::temp_directory_path() / ("findables-find-coins-" + std::to_string(::getpid()));
};

TEST_F(FindCoinsTest, AKillAtAnyMomentOfAFindsFlightNeitherLosesNorRepaysItsCoin) {
  play_cutie_pie();
  store().set_int("Coins", 5);
  store().save();
  tap(item(0));
  const double flight = find_feedback::bring_into_view_wait + AnimatdImage::flight_seconds;
  bool owed_seen = false;
  for (double t = 0; t < flight + 0.3; t += 4 * frame) {
    const Balance now = on_disk();
    EXPECT_EQ(now.coins + now.unpaid, 6) << "at " << t << " s";
    owed_seen = owed_seen || now.unpaid == 1;
    EXPECT_EQ(coins_after_next_start(), 6) << "at " << t << " s";
    run(4 * frame);
  }
  EXPECT_TRUE(owed_seen);  // the coin was in the air for a while
  const Balance landed = on_disk();
  EXPECT_EQ(landed.coins, 6);
  EXPECT_EQ(landed.unpaid, 0);
}

TEST_F(FindCoinsTest, TheGameSceneStartPaysWhatTheLastRunOwed) {
  store().set_int("GameVersion1", 1);  // a returning player's store
  store().set_int("Coins", 3);
  store().set_int(find_coins::unpaid_key, 2);
  store().save();
  set_mark();
  load_game_play();
  const Balance paid = on_disk();
  EXPECT_EQ(paid.coins, 5);
  EXPECT_EQ(paid.unpaid, 0);
  EXPECT_TRUE(logged("Paying 2 coin(s)"));
  load_game_play();
  EXPECT_EQ(store().get_int("Coins"), 5);
}

}  // namespace
}  // namespace game_test
