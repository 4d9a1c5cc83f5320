#pragma once
// Parsing of remote values delivered as text. Each throws std::invalid_argument with a message
// naming the text when it is not a value of that kind.

#include <string>

// An optionally signed decimal integer that fits 32 bits; blanks around it are allowed.
int parse_whole_number(const std::string& text);
// "true" or "false" in any letter case; blanks around it are allowed.
bool parse_truth_value(const std::string& text);
// A plain decimal number such as "1.23" or "-4e2".
double parse_decimal_number(const std::string& text);
