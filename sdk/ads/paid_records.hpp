#pragma once
// What the two mediation SDKs hand over with a paid impression: AdMob's paid value (micros and a
// currency code) and MAX's ad info (unit, network, revenue in US dollars).

#include <cmath>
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

// What simulated AdMob hands over for an impression that earned `revenue` US dollars: whole
// micros, so a value that micros cannot hold reads as 0.
inline AdMobPaidValue simulated_admob_value(double revenue) {
  const double micros = revenue * 1000000.0;
  const bool representable = std::isfinite(micros) && std::fabs(micros) < 9e18;
  return {representable ? std::llround(micros) : 0, "USD"};
}

}  // namespace sdk
