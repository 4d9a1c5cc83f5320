#include "game/modes/level_order.hpp"

std::vector<std::string> split_level_order(const std::string& order) {
  std::vector<std::string> names;
  if (order.empty()) return names;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = order.find(',', start);
    names.push_back(order.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return names;
}
