/*
 * Wraps a line of text in a colour tag and writes it to the log at info level, one entry point per
 * colour.
 */
#pragma once
// Coloured developer-console lines: the console shows the "<color=NAME>" markup as that colour.

#include <string>
#include <string_view>

#include "engine/core/log.hpp"

class myPrint {
 public:
  static void yellow(std::string_view text) { colored("yellow", text); }
  static void red(std::string_view text) { colored("red", text); }
  static void orange(std::string_view text) { colored("orange", text); }
  static void blue(std::string_view text) { colored("blue", text); }
  static void green(std::string_view text) { colored("green", text); }

 private:
  // With "red" and "Saved" the logged line is "<color=red>Saved</color>"; the text goes in as
  // given, so tags inside it are not escaped.
  static void colored(std::string_view color, std::string_view text) {
    std::string line = "<color=";
    line.append(color).append(">").append(text).append("</color>");
    engine::log::info(line);
  }
};
