// What survives a process that dies: each test runs the writing game in a child process and
// reads the file afterwards, as the next run of the game would.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "store_fixture.hpp"

using engine::store::SettingsStore;
using store_test::StoreTest;

namespace {

// Runs `body` in a child process; the child ends with the exit code `body` returns, unless it
// kills itself first. Returns the wait status.
int in_child(const std::function<int()>& body) {
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(body());
  int status = 0;
  ::waitpid(pid, &status, 0);
  return status;
}

bool killed(int status) { return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL; }

TEST_F(StoreTest, AKilledProcessLosesExactlyWhatWasWrittenAfterItsLastSave) {
  {
    SettingsStore earlier(file());
    earlier.set_int("deleted_unsaved", 5);
    ASSERT_TRUE(earlier.save());
  }
  const int status = in_child([&] {
    SettingsStore store(file());
    store.set_int("level", 14);
    store.set_float("volume", 0.25f);
    store.set_string("theme", "attic");
    if (!store.save()) return 1;
    store.set_int("level", 15);
    store.set_int("coins_unsaved", 300);
    store.delete_key("deleted_unsaved");
    store.delete_key("theme");
    ::raise(SIGKILL);
    return 2;
  });
  ASSERT_TRUE(killed(status)) << "child status " << status;

  SettingsStore store(file());
  EXPECT_EQ(store.get_int("level"), 14);
  EXPECT_EQ(store.get_float("volume"), 0.25f);
  EXPECT_EQ(store.get_string("theme"), "attic");
  EXPECT_EQ(store.get_int("deleted_unsaved"), 5);
  EXPECT_FALSE(store.has_key("coins_unsaved"));
  EXPECT_EQ(store.size(), 4u);
}

// The child saves the same counter under three keys, as fast as it can, until it is killed in
// the middle of whatever it is doing. A save is all or nothing, so the three always agree.
TEST_F(StoreTest, AProcessKilledWhileSavingNeverLeavesHalfASave) {
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(ready[0]);
    SettingsStore store(file());
    for (int i = 1;; ++i) {
      store.set_int("a", i);
      store.set_string("b", std::to_string(i));
      store.set_int("c", -i);
      for (int k = 0; k < 20; ++k) store.set_int("filler" + std::to_string(k), i);
      if (!store.save()) ::_exit(1);
      if (i == 50 && ::write(ready[1], "x", 1) != 1) ::_exit(1);
    }
  }
  ::close(ready[1]);
  char byte;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  ::close(ready[0]);
  ::usleep(20000);  // real time on purpose: let the child get deep into later saves
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(killed(status)) << "child status " << status;

  SettingsStore store(file());
  const int a = store.get_int("a");
  EXPECT_GE(a, 50);
  EXPECT_EQ(store.get_string("b"), std::to_string(a));
  EXPECT_EQ(store.get_int("c"), -a);
  EXPECT_EQ(store.get_int("filler19"), a);
  EXPECT_TRUE(errors().empty());
}

// A full disk, for real: the child lowers its file size limit so SQLite's writes fail, as they
// do when the disk fills, then lifts it again as space comes back.
TEST_F(StoreTest, ASaveThatFailsForLackOfSpaceKeepsItsChangesForTheNextSave) {
  const int status = in_child([&] {
    auto ring = std::make_shared<engine::log::RingSink>();
    engine::log::add_sink(ring);
    SettingsStore store(file());
    store.set_int("before", 1);
    if (!store.save()) return 10;

    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    const rlim_t unlimited = limit.rlim_cur;
    limit.rlim_cur = 64 * 1024;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 11;
    store.set_string("big", std::string(1 << 20, 'b'));
    store.set_int("small", 7);
    store.delete_key("before");
    if (store.save()) return 12;
    if (!store.has_unsaved_changes()) return 13;
    if (ring->since(0).size() != 1 || !ring->contains_since(0, "cannot save")) return 14;

    limit.rlim_cur = unlimited;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 15;
    return store.save() ? 0 : 16;
  });
  ASSERT_TRUE(WIFEXITED(status)) << "child status " << status;
  ASSERT_EQ(WEXITSTATUS(status), 0);

  SettingsStore store(file());
  EXPECT_EQ(store.get_string("big").size(), 1u << 20);
  EXPECT_EQ(store.get_int("small"), 7);
  EXPECT_FALSE(store.has_key("before"));
}

// The disk is already full when the game starts: the healthy file is kept, not set aside, each
// save fails quietly after one line, and once space comes back the player's keys are all there.
TEST_F(StoreTest, AFullDiskAtTheStartKeepsTheFileAndSavesOnceSpaceIsBack) {
  {
    SettingsStore before(file());
    before.set_int("Coins", 120);
    before.set_string("Theme", "attic");
    ASSERT_TRUE(before.save());
  }
  const int status = in_child([&] {
    auto ring = std::make_shared<engine::log::RingSink>();
    engine::log::add_sink(ring);
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    const rlim_t unlimited = limit.rlim_cur;
    limit.rlim_cur = 0;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 11;
    SettingsStore store;
    if (store.open(file(), store_test::fixed_stamp()) != engine::store::OpenOutcome::MemoryOnly) return 12;
    store.set_int("Coins", 130);
    for (int save = 0; save < 5; ++save)
      if (store.save()) return 13;
    if (ring->since(0).size() != 1) return 14;
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().string().find(".damaged") != std::string::npos) return 15;
    limit.rlim_cur = unlimited;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 16;
    return store.save() ? 0 : 17;
  });
  ASSERT_TRUE(WIFEXITED(status)) << "child status " << status;
  ASSERT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(on_disk(), (std::vector<engine::store::Entry>{{"Coins", 130}, {"Theme", std::string("attic")}}));
}

}  // namespace
