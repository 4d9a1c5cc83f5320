#pragma once
// What the two mediation SDKs hand over with a paid impression: AdMob's paid value (micros and a
// currency code) and MAX's ad info (unit, network, revenue in US dollars).

#include <cstdint>
#include <string>

namespace sdk {

struct AdMobPaidValue {
  std::int64_t value_micros = 0;
  std::string currency_code;  // may be empty
};

struct MaxAdInfo {
  std::string ad_unit_identifier;
  std::string network_name;
  std::string ad_format;  // the SDK's own text, such as "INTER"
  double revenue = 0;     // US dollars
};

}  // namespace sdk
