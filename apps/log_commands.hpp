#pragma once
// `findables events` and `findables report`: what a run's analytics sent, read from the event
// log in a data folder without starting the game.

#include <CLI/CLI.hpp>
#include <optional>
#include <ostream>
#include <string>

namespace findables {

struct LogCommands {
  CLI::App* events = nullptr;
  CLI::App* report = nullptr;
  std::string data_dir;
  std::string service, name, from, until;
  std::size_t last = 0;
  bool json = false;
};

void add_log_commands(CLI::App& cli, LogCommands& commands);
// The exit code when one of the two commands was asked for, otherwise none.
std::optional<int> run_log_command(const LogCommands& commands, std::ostream& out, std::ostream& err);

}  // namespace findables
