/*
 * Checks how the data folder is chosen and then made ready. The choice is tested as a table, with
 * the environment's values passed in as arguments, so no case depends on the machine's own
 * variables. Preparing is tested on real paths inside the fixture's folder.
 */
#include "engine/store/data_folder.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "store_fixture.hpp"

using engine::store::choose_data_folder;
using engine::store::prepare_data_folder;
using store_test::StoreTest;

namespace {

namespace fs = std::filesystem;

// A null xdg_data_home or home stands for an unset variable, an empty string for one set to
// nothing.
struct FolderCase {
  const char* name;
  std::optional<fs::path> override_dir;
  const char* xdg_data_home;
  const char* home;
  fs::path expected;
};

class DataFolderChoice : public ::testing::TestWithParam<FolderCase> {};

TEST_P(DataFolderChoice, FollowsTheOverrideThenXdgThenHome) {
  const FolderCase& c = GetParam();
  // The name "findables" is appended under the XDG and home folders, but an override such as
  // "saves/run1" is used as given.
  EXPECT_EQ(choose_data_folder(c.override_dir, "findables", c.xdg_data_home, c.home), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataFolderChoice,
    ::testing::Values(
        FolderCase{"OverrideWins", fs::path("saves/run1"), "/xdg", "/home/p", "saves/run1"},
        FolderCase{"XdgDataHome", std::nullopt, "/xdg", "/home/p", "/xdg/findables"},
        FolderCase{"RelativeXdgIsIgnored", std::nullopt, "xdg", "/home/p", "/home/p/.local/share/findables"},
        FolderCase{"EmptyXdgIsIgnored", std::nullopt, "", "/home/p", "/home/p/.local/share/findables"},
        FolderCase{"NoXdg", std::nullopt, nullptr, "/home/p", "/home/p/.local/share/findables"},
        FolderCase{"EmptyOverrideIsNoOverride", fs::path(), nullptr, "/home/p",
                   "/home/p/.local/share/findables"},
        FolderCase{"NoHome", std::nullopt, nullptr, nullptr, ".local/share/findables"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreTest, ThePreparedDataFolderExistsOrIsReported) {
  // Neither level exists yet, so one call has to create both.
  const fs::path nested = folder / "a" / "b";
  EXPECT_EQ(prepare_data_folder(nested), nested);
  EXPECT_TRUE(fs::is_directory(nested));

  // A plain file occupies the path, so no folder can be made there.
  std::ofstream(folder / "in-the-way") << "x";
  EXPECT_EQ(prepare_data_folder(folder / "in-the-way"), std::nullopt);
  ASSERT_EQ(errors().size(), 1u);
  EXPECT_NE(errors()[0].find("in-the-way"), std::string::npos) << errors()[0];
}

}  // namespace
