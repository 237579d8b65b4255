/*
 * Writes numbers for people through std::to_chars, which gives the shortest digits that read back
 * as the same value of the given type.
 */
#include "HumanNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Commas go where the digits left before the point are a multiple of three: "-1234.5" becomes
// "-1,234.5". The test against `sign` prevents a leading comma in "123456".
std::string Grouped(const std::string& digits) {
  const std::size_t sign = digits[0] == '-' ? 1 : 0;
  const std::size_t point = std::min(digits.find('.'), digits.size());
  std::string grouped = digits.substr(0, sign);
  for (std::size_t at = sign; at < point; ++at) {
    if (at > sign && (point - at) % 3 == 0) grouped += ',';
    grouped += digits[at];
  }
  return grouped + digits.substr(point);
}

template <typename Number>
std::string Written(Number value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  // Fixed notation can be long: the largest double has 309 digits before the point.
  char buffer[400];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return Grouped(std::string(buffer, end.ptr));
}

}  // namespace

std::string HumanNumber(double value) {
  return Written(value);
}
// Kept apart from the double version because widening first would show 0.1f as
// 0.10000000149011612.
std::string HumanNumber(float value) {
  return Written(value);
}

double AsWritten(float value) {
  if (!std::isfinite(value)) return value;
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value);
  double read = value;
  std::from_chars(buffer, end.ptr, read);
  return read;
}
