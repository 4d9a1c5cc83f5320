// Bakes the item pictures from the vector emoji set: `artbake --icons DIR --levels DIR --out DIR`.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>

#include "tools/artbake/bake.hpp"
#include "tools/artbake/item_sizes.hpp"

namespace fs = std::filesystem;

// Measures how wide the levels draw each picture, then bakes the icon set to those widths.
// Anything thrown on the way ends as one line on the error stream and exit code 1, while emoji the
// set lacks are only listed and leave the code at 0.
int main(int argc, char** argv) {
  CLI::App app{"Rasterises the item pictures from the vector emoji set."};
  std::string icons_dir, levels_dir, out_dir;
  std::vector<std::string> zooms;
  app.add_option("--icons", icons_dir, "folder of the Iconify emoji set (icons.json, chars.json)")
      ->required();
  app.add_option("--levels", levels_dir, "folder of the level files")->required();
  app.add_option("--out", out_dir, "folder for the pictures")->required();
  app.add_option("--zoom", zooms, "LEVEL=SIZE: a deeper zoom a level may reach than its file says");
  CLI11_PARSE(app, argc, argv);
  try {
    std::vector<artbake::ZoomOverride> overrides;
    for (const auto& z : zooms) {
      const auto eq = z.find('=');
      if (eq == std::string::npos) throw std::runtime_error("--zoom wants LEVEL=SIZE, not " + z);
      // "cave=2.5" gives level "cave" and size 2.5. A size that is no number makes std::stod
      // throw, which the catch below reports.
      overrides.push_back({z.substr(0, eq), std::stod(z.substr(eq + 1))});
    }
    std::vector<fs::path> levels;
    for (const auto& f : fs::directory_iterator(levels_dir))
      if (f.path().extension() == ".json") levels.push_back(f.path());
    // Directory iteration has no fixed order; sorting makes each run read the files, and so meet
    // the first bad one, in the same order.
    std::sort(levels.begin(), levels.end());
    const auto icons = artbake::IconSet::load(icons_dir);
    const auto report =
        artbake::bake_item_art(icons, artbake::widest_pictures(levels, overrides), out_dir);
    std::cout << "artbake: " << report.files << " pictures in " << out_dir << "\n";
    for (const auto& name : report.missing) std::cout << "artbake: the icon set has no " << name << "\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "artbake: " << e.what() << "\n";
    return 1;
  }
}
