/*
 * Passes the arguments and standard streams on and returns the exit code.
 */
#include <iostream>

#include "tools/levelgen/cli.hpp"

int main(int argc, char** argv) { return levelgen::run_command_line(argc, argv, std::cout, std::cerr); }
