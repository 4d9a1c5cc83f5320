// What one run of the game leaves in its statics is gone for the next run, however the run ended.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.hpp"
#include "game/core/run_scoped.hpp"

namespace {

struct Script {
  static inline RunScoped<Script*> instance;
  static inline RunScoped<bool> shownOnce{false};
  static inline RunScoped<std::vector<int>> heard;
};

TEST(RunScoped, NothingARunWroteSurvivesItsEnd) {
  for (const bool crashed : {false, true}) {
    SCOPED_TRACE(crashed ? "crash" : "quit");
    auto run = std::make_unique<engine::Engine>();
    Script live;
    Script::instance = &live;
    Script::shownOnce = true;
    Script::heard->push_back(7);
    EXPECT_EQ(Script::instance, &live);
    EXPECT_TRUE(Script::shownOnce);
    if (crashed) run->abandon();
    run.reset();

    engine::Engine next;
    EXPECT_EQ(Script::instance.get(), nullptr);
    EXPECT_FALSE(Script::shownOnce);
    EXPECT_TRUE(Script::heard->empty());
  }
}

TEST(RunScoped, AValueTakenOverByANestedRunIsThatRunsToReset) {
  engine::Engine outer;
  Script first;
  Script::instance = &first;
  {
    engine::Engine inner;
    EXPECT_EQ(Script::instance, &first);  // reading does not move the value into the inner run
  }
  EXPECT_EQ(Script::instance, &first);
  Script second;
  {
    engine::Engine inner;
    Script::instance = &second;
  }
  EXPECT_EQ(Script::instance.get(), nullptr);
  Script::instance = &first;  // the outer run enrols it again
  EXPECT_EQ(Script::instance, &first);
}

}  // namespace
