#pragma once
// The levelgen command line:
//
//   levelgen [--content DIR] [--theme NAME]... [--check] [--picture FILE.png]
//
// Makes content/levels/<NAME>.json from content/themes/<NAME>.json for the named themes (all of
// them when none is named; then also content/items/friendly_names.json). --check compares with
// the files on disk instead of writing them; --picture draws the one named level's plan.
// Returns 0 on success and 1 with "file: reason" on the error stream otherwise.

#include <ostream>

namespace levelgen {

int run_command_line(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace levelgen
