#pragma once
// The installation's level order: level names separated by ",".

#include <string>
#include <vector>

std::vector<std::string> split_level_order(const std::string& order);
