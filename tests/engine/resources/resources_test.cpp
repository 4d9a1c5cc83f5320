/*
 * Text resources are loaded from a content folder on disk, and the tests check when and with what
 * a request completes. load_async only queues: the answer, the callback and any log line come with
 * a later engine frame, so tests ask, call frame(), then look. The fixture builds a small folder
 * tree per test and a ring sink that keeps log lines; a mark taken from the sink limits a check to
 * what was logged after it.
 */
#include "engine/resources/resources.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log::add_sink(ring);
    // The process id keeps test processes that run side by side out of each other's files.
    base = fs::temp_directory_path() / ("findables_resources_" + std::to_string(::getpid()));
    content = base / "content";
    write(content / "levels/level_1.json", R"({"items": 12})");
    write(content / "texts/intro.txt", "Find them all");
    write(content / "plain", "no extension");
    write(content / "both.json", "json");
    write(content / "both.txt", "txt");
    fs::create_directories(content / "levels/folder");
    write(base / "secret.txt", "outside");
    // A link that lies inside the content folder but leads to its parent, so a check of the path's
    // text alone would not notice that it leaves.
    fs::create_symlink(base, content / "way_out");
    resources.set_root(content);
  }
  void TearDown() override {
    log::remove_sink(ring);
    fs::remove_all(base);
  }
  static void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  void frame() { engine.step(1.0 / 60); }

  std::shared_ptr<log::RingSink> ring = std::make_shared<log::RingSink>();
  fs::path base, content;
  Engine engine;
  // Must stay below engine: members are initialised in the order they are declared, and this
  // reference is taken from the engine.
  Resources& resources = engine.service<Resources>();
};

// Notes the frame on which a load it waits for completes, and what it saw.
class Loader : public Component {
 public:
  std::string path;
  // Stays -1 if the load never completes, which no frame count can equal.
  std::int64_t finished_on = -1;
  std::optional<std::string> text;

 protected:
  void on_first_frame() override { start_routine(load()); }

 private:
  Routine load() {
    auto request = engine().service<Resources>().load_async(path);
    co_await wait_loaded(request);
    finished_on = engine().time().frame_count();
    text = request->text();
  }
};

TEST_F(ResourcesTest, CompletesOnTheNextFrameNeverInTheCall) {
  int callbacks = 0;
  auto first = resources.load_async("levels/level_1", [&](const ResourceRequest& r) {
    ++callbacks;
    EXPECT_TRUE(r.done());
  });
  EXPECT_FALSE(first->done());
  EXPECT_FALSE(first->text());
  EXPECT_EQ(callbacks, 0);
  frame();
  ASSERT_TRUE(first->done());
  EXPECT_EQ(first->text(), R"({"items": 12})");
  EXPECT_EQ(callbacks, 1);

  auto again = resources.load_async("levels/level_1");
  EXPECT_FALSE(again->done()) << "a file read before still completes on a later frame";
  frame();
  EXPECT_TRUE(again->done());
  // One more frame shows that a finished request does not call its callback again.
  frame();
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(resources.pending_count(), 0u);
}

TEST_F(ResourcesTest, ARoutineWaitingForALoadResumesOnTheFrameItCompletes) {
  Loader* loader;
  {
    Engine::Batch batch(engine);
    loader = engine.create("Loader")->add_component<Loader>();
    loader->path = "texts/intro";
  }
  frame();  // first frame: the routine asks
  frame();
  // Asked on frame 1 and completed on frame 2; the routine goes on within that same frame, not one
  // later.
  EXPECT_EQ(loader->finished_on, 2);
  EXPECT_EQ(loader->text, "Find them all");
}

TEST_F(ResourcesTest, ExtensionlessPathsTryThePathThenJsonThenText) {
  struct Case {
    const char* path;
    std::optional<std::string> text;
  };
  // The plain path is tried first, then .json, then .txt, so "both" gives the JSON file. A path
  // that names its extension gets no second try: level_1.txt is not found although level_1.json
  // exists. A folder counts as not found too.
  const Case cases[] = {
      {"plain", "no extension"},
      {"both", "json"},
      {"texts/intro", "Find them all"},
      {"texts/intro.txt", "Find them all"},
      {"levels/level_1.txt", std::nullopt},
      {"levels/level_2", std::nullopt},
      {"levels/folder", std::nullopt},
  };
  std::vector<ResourceRequestPtr> requests;
  for (const Case& c : cases) requests.push_back(resources.load_async(c.path));
  const auto mark = ring->last_seq();
  frame();
  for (std::size_t i = 0; i < requests.size(); ++i) {
    EXPECT_TRUE(requests[i]->done()) << cases[i].path;
    EXPECT_EQ(requests[i]->text(), cases[i].text) << cases[i].path;
  }
  EXPECT_TRUE(ring->since(mark).empty()) << "a missing resource is an answer, not an error";
}

TEST_F(ResourcesTest, PathsLeavingTheContentFolderCompleteWithNoneAndALogLine) {
  // Climbing out directly, climbing out after entering a subfolder, an absolute path and a link
  // each reach a file that does exist, so an empty answer means it was refused, not missing. The
  // last path needs its length of 11 given, or the string would end at the zero byte and become
  // "plain", which loads.
  const std::string escapes[] = {"../secret.txt",
                                 "levels/../../secret.txt",
                                 (base / "secret.txt").string(),
                                 "way_out/secret.txt",
                                 "",
                                 std::string("plain\0.json", 11)};
  for (const std::string& path : escapes) {
    int callbacks = 0;
    auto request = resources.load_async(path, [&](const ResourceRequest&) { ++callbacks; });
    // Taken after the request was made, so the log line has to come with the frame that completes
    // it, not with the call.
    const auto mark = ring->last_seq();
    frame();
    EXPECT_TRUE(request->done()) << path;
    EXPECT_FALSE(request->text()) << path;
    EXPECT_EQ(callbacks, 1) << path;
    EXPECT_TRUE(ring->contains_since(mark, "content folder")) << path;
  }
}

// A request made while completed ones are being handed out must not join the same round, or a
// callback that keeps asking could hold up the frame without end.
TEST_F(ResourcesTest, LoadsAskedForInACallbackWaitForTheFollowingFrame) {
  ResourceRequestPtr second;
  resources.load_async("plain", [&](const ResourceRequest&) { second = resources.load_async("both"); });
  frame();
  ASSERT_TRUE(second);
  EXPECT_FALSE(second->done());
  frame();
  EXPECT_EQ(second->text(), "json");
}

TEST_F(ResourcesTest, AFailingCallbackIsLoggedAndTheOthersStillRun) {
  bool later_ran = false;
  // The throwing callback belongs to the request made first, so the second shows that the round
  // went on after the exception.
  resources.load_async("plain", [](const ResourceRequest&) { throw std::runtime_error("bad level"); });
  resources.load_async("both", [&](const ResourceRequest&) { later_ran = true; });
  const auto mark = ring->last_seq();
  frame();
  EXPECT_TRUE(later_ran);
  EXPECT_TRUE(ring->contains_since(mark, "bad level"));
}

TEST(ResourcesRoot, ComesFromTheEnvironmentUntilTheAppSetsIt) {
  ::setenv("FINDABLES_CONTENT_DIR", "packaged/content", 1);
  // The variable is set before the engine exists and removed once the service has been fetched, so
  // the root must have been read by then and kept.
  Engine e;
  Resources& resources = e.service<Resources>();
  ::unsetenv("FINDABLES_CONTENT_DIR");
  EXPECT_EQ(resources.root(), fs::path("packaged/content"));
}

}  // namespace
