#pragma once
// Reading a served remote value in the form the caller asks for. Each throws
// std::invalid_argument naming the value when it is not of that form.

#include <nlohmann/json.hpp>

namespace sdk {

long long value_as_long(const nlohmann::json& value);
double value_as_double(const nlohmann::json& value);
bool value_as_bool(const nlohmann::json& value);

}  // namespace sdk
